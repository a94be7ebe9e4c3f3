#pragma once

#include "gui/widgets/Placement.h"

// Where the report window's controls stand, in twips within the window or
// the banner band.
namespace ReportWindowLayout {

inline constexpr TwipsSize Client{7725, 7935};

inline constexpr std::array<Placement, 7> Controls{{
    {"Label14", {1387, 0, 4950, 435}},
    {"RTB", {30, 480, 7665, 6135}},
    {"cmdSave", {5400, 6660, 1125, 345}},
    {"cmdPrint", {6555, 6660, 1125, 345}},
    {"fraFullBrand", {30, 7080, 7665, 855}},
    {"lblCobrand", {120, 165, 7425, 615}},
    {"lblFullBrand", {120, 165, 7425, 615}},
}};
static_assert(namesAreUnique(Controls));

} // namespace ReportWindowLayout
