#pragma once

#include <string>
#include <string_view>

// What a report saved as PDF is called: the file name the save dialog
// suggests and the title inside the document, from the two names (UTF-8).
namespace ReportPdfNames {

// "Ann and Bob.pdf": safe as a file name whatever the names hold (no
// folders, control characters or hidden-file dot), and never too long.
std::string suggestedFileName(std::string_view user, std::string_view coworker);

// "Coworker compatibility of Ann and Bob".
std::string documentTitle(std::string_view user, std::string_view coworker);

inline constexpr std::size_t kMaxStemBytes = 120;

} // namespace ReportPdfNames
