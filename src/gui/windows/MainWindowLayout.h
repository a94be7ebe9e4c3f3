#pragma once

#include "gui/widgets/Placement.h"

// Where the main window's controls stand, in twips within their parent: the
// client area, a details frame or the banner band.
namespace MainWindowLayout {

inline constexpr TwipsSize Client{7185, 5910};

inline constexpr std::array<Placement, 21> Controls{{
    {"Label14", {1117, 0, 4950, 435}},         {"Label3", {0, 600, 7185, 615}},
    {"cmdOpen", {1092, 1440, 5000, 375}},      {"fraDetails1", {1092, 1935, 5000, 1150}},
    {"Label1", {600, 345, 555, 195}},          {"Label2", {300, 780, 900, 195}},
    {"txtName1", {1410, 270, 3345, 345}},      {"cboMonth1", {1410, 720, 1400, 315}},
    {"cboDate1", {2932, 720, 700, 315}},       {"cboYear1", {3755, 720, 1000, 315}},
    {"fraDetails2", {1092, 3210, 5000, 1150}}, {"Label5", {600, 345, 555, 195}},
    {"Label4", {300, 780, 900, 195}},          {"txtName2", {1410, 270, 3345, 345}},
    {"cboMonth2", {1410, 720, 1400, 315}},     {"cboDate2", {2932, 720, 700, 315}},
    {"cboYear2", {3755, 720, 1000, 315}},      {"cmdProceed", {1092, 4550, 5000, 375}},
    {"fraFullBrand", {0, 5040, 7185, 855}},    {"lblCobrand", {120, 160, 6945, 615}},
    {"lblFullBrand", {120, 165, 6945, 615}},
}};
static_assert(namesAreUnique(Controls));

} // namespace MainWindowLayout
