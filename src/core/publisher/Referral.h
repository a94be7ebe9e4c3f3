#pragma once

#include <string>
#include <string_view>

// The refer-a-friend form's rules: placeholders, the checks in their order and
// the address of the refer-a-friend page.
namespace Referral {

namespace Placeholder {
inline constexpr std::string_view Name = "Your Name";
inline constexpr std::string_view Email = "Your Email Address";
inline constexpr std::string_view Message = "Your Message";
inline constexpr std::string_view FriendName = "Friend's Name";
inline constexpr std::string_view FriendEmail = "Friend's Email Address";
} // namespace Placeholder

// The message box starts with a line break after its placeholder.
inline constexpr std::string_view InitialMessage = "Your Message\r\n";

inline constexpr std::string_view SpaceInEmailMessage = "Email Address Cannot Contain Space";

// The five texts as the boxes hold them (line breaks as CR LF).
struct ReferralValues {
    std::string name;
    std::string email;
    std::string message;
    std::string friendName;
    std::string friendEmail;
};

// What a click on the submit button leads to: either a message for the user or
// the page to open.
struct Submission {
    std::string message;
    std::string url;
};

// Removes leading and trailing space characters only; line breaks stay.
std::string trimSpaces(std::string_view text);

// Entering a box that shows its placeholder empties it; leaving an empty box
// puts the placeholder back.
bool clearsOnFocusIn(std::string_view text, std::string_view placeholder);
bool restoresOnFocusOut(std::string_view text);

// Line breaks of a multi-line box as CR LF, whatever the widget keeps.
std::string withCrLf(std::string_view text);

// Query-component encoding: everything but unreserved characters becomes
// %XX of its UTF-8 bytes, so the page gets back exactly what was typed.
std::string percentEncode(std::string_view text);

// The refer-a-friend page with the five (trimmed) values and the product's
// folder on the site.
std::string referralUrl(const ReferralValues& trimmed);

// The submit button: trims the texts, runs the e-mail checks and then the
// empty-or-placeholder checks, first failure winning.
Submission submitReferral(const ReferralValues& typed);

} // namespace Referral
