#pragma once

#include <array>
#include <string>
#include <string_view>

// The texts of the exit window.
namespace ExitWindowText {

// Appeals to take part in the publisher's discussion site; one is drawn each
// time the window opens.
extern const std::array<std::string_view, 4> Appeals;

// k = the whole part of r * 4 for the draw 0 <= r < 1.
int appealIndex(float r);

// "Click Here To Visit <site> Now".
std::string visitSiteCaption();

inline constexpr std::string_view OtherProgramsTitle = "Download Starloom";
inline constexpr std::string_view VisitOtherPrograms = "Click Here To Visit Starloom";
extern const std::string_view OtherProgramsText;

} // namespace ExitWindowText
