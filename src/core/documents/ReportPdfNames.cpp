/*
 * Makes the PDF file name and document title from two UTF-8 names. The names are joined with " and
 * ", or whichever one is non-empty is used alone.
 */
#include "core/documents/ReportPdfNames.h"

namespace ReportPdfNames {

namespace {

std::string bothNames(std::string_view user, std::string_view coworker)
{
    if (user.empty() || coworker.empty())
        return std::string(user.empty() ? coworker : user);
    return std::string(user) + " and " + std::string(coworker);
}

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

// For example, "  .Ann/Bob" with an empty coworker becomes "  .Ann_Bob". Dropping the leading "
// ._" characters then gives "Ann_Bob.pdf".
std::string suggestedFileName(std::string_view user, std::string_view coworker)
{
    std::string stem;
    for (const char c : bothNames(user, coworker)) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unsafe = byte < 0x20 || byte == 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?'
            || c == '"' || c == '<' || c == '>' || c == '|';
        stem += unsafe ? '_' : c;
    }
    // No hidden file, no name of blanks.
    const std::size_t first = stem.find_first_not_of(" ._");
    stem = first == std::string::npos ? std::string() : stem.substr(first);
    if (stem.size() > kMaxStemBytes) {
        std::size_t cut = kMaxStemBytes;
        // stem[cut] is the first byte dropped. Backing off while it is a continuation byte keeps a
        // multi-byte UTF-8 character from being split, so the stem may end shorter than 120 bytes.
        while (cut > 0 && isContinuationByte(stem[cut]))
            --cut;
        stem.resize(cut);
    }
    while (!stem.empty() && stem.back() == ' ')
        stem.pop_back();
    // A stem left empty, from blank names or names made only of spaces, dots or underscores, gets
    // a fixed name.
    if (stem.empty())
        stem = "Coworker compatibility";
    return stem + ".pdf";
}

std::string documentTitle(std::string_view user, std::string_view coworker)
{
    const std::string names = bothNames(user, coworker);
    return names.empty() ? std::string("Coworker compatibility") : "Coworker compatibility of " + names;
}

} // namespace ReportPdfNames
