#pragma once

#include "gui/widgets/Placement.h"

// Where the about window's controls stand, in twips within the window.
namespace AboutWindowLayout {

inline constexpr TwipsSize Client{6420, 3405};

inline constexpr std::array<Placement, 8> Controls{{
    {"picIcon", {120, 60, 480, 480}},
    {"Label2", {720, 270, OwnSize, OwnSize}},
    {"Label1", {120, 630, 6195, 900}},
    {"lblHomePage", {2265, 1530, OwnSize, OwnSize}},
    {"Label3", {120, 1920, 6195, 615}},
    {"lblCoBrand", {4020, 2535, OwnSize, OwnSize}},
    // The design's rule runs from -30 to 7080 on the line at 2910; it is two
    // pixels thick, centred on that line.
    {"Line2", {-30, 2910 - 15, 7080 + 30, 30}},
    {"cmdOK", {5055, 3000, 1260, 345}},
}};
static_assert(namesAreUnique(Controls));

} // namespace AboutWindowLayout
