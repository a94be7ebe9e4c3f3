#pragma once

#include "gui/widgets/Placement.h"

// Where the results window's controls stand, in twips within their parent:
// the client area, the compatibility page or the banner band. The career
// pages have a table of their own (ProfilePageLayout.h).
namespace ResultsWindowLayout {

inline constexpr TwipsSize Client{9795, 7515};

inline constexpr std::array<Placement, 11> Controls{{
    {"Label14", {202, 30, 9390, 195}},
    // The strip's header row runs from its top to the top of the pages, which
    // lie over the strip's body.
    {"Tabs", {0, 360, 9800, 6200}},
    {"pages", {0, 650, 9800, 5955}},
    {"lblCompatibilitySigns", {180, 270, 1905, 210}},
    {"lblCompatibilityDesc", {180, 720, 9375, 4815}},
    {"fraFullBrand", {0, 6650, 6585, 855}},
    {"lblCobrand", {120, 165, 6345, 615}},
    {"lblFullBrand", {120, 165, 6345, 615}},
    {"cmdPrint", {6650, 6840, 1005, 345}},
    {"cmdExit", {7700, 6840, 1005, 345}},
    {"cmdBack", {8765, 6840, 1005, 345}},
}};
static_assert(namesAreUnique(Controls));

} // namespace ResultsWindowLayout
