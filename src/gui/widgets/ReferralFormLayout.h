#pragma once

#include "gui/widgets/Placement.h"

// Where the referral form's boxes stand, in twips within the form. The
// message box lies outside the form, as designed: it is clipped away yet
// keeps its text.
namespace ReferralFormLayout {

inline constexpr std::array<Placement, 6> Controls{{
    {"txtName", {85, 360, 3375, 285}},
    {"txtEmail", {3600, 360, 3375, 285}},
    {"txtFriendName", {85, 720, 3375, 285}},
    {"txtFriendEmail", {3600, 720, 3375, 285}},
    {"cmdSubmit", {1920, 1080, 3375, 285}},
    {"txtMessage", {4800, 3600, 1815, 495}},
}};
static_assert(namesAreUnique(Controls));

} // namespace ReferralFormLayout
