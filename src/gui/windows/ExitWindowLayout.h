#pragma once

#include "gui/widgets/Placement.h"

// Where the exit window's controls stand, in twips within the window or the
// other-programs frame. The referral form places its own boxes
// (ReferralFormLayout.h).
namespace ExitWindowLayout {

inline constexpr TwipsSize Client{11115, 4725};

inline constexpr std::array<Placement, 9> Controls{{
    {"picNagscreen2Icon", {360, 120, 540, 540}},
    {"lblNagScreen2Caption", {1080, 240, OwnSize, OwnSize}},
    {"Label2", {120, 840, 6975, 1095}},
    {"Check1", {30, 2040, 7185, 555}},
    {"cmdClose", {6000, 2760, 1245, 375}},
    {"Frame2", {120, 3240, 7065, 1455}},
    {"Frame6", {7320, 120, 3735, 4575}},
    {"Label3", {120, 360, 3495, 3855}},
    {"lblGoToHome", {75, 4250, OwnSize, OwnSize}},
}};
static_assert(namesAreUnique(Controls));

} // namespace ExitWindowLayout
