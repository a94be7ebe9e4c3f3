/*
 * Trims, checks and percent-encodes the five refer-a-friend fields into a page address, or returns
 * the first message to show. The focus helpers decide when a box's placeholder is cleared or
 * brought back.
 */
#include "core/publisher/Referral.h"

#include "core/publisher/PageUrl.h"

#include <array>
#include <tuple>
#include <utility>

namespace Referral {

namespace {

bool EmptyOrPlaceholder(const std::string& trimmed, std::string_view placeholder)
{
    return trimmed.empty() || trimmed == placeholder;
}

bool LooksLikeAddress(const std::string& address)
{
    return address.find('@') != std::string::npos && address.find('.') != std::string::npos;
}

} // namespace

// Only spaces are trimmed, not tabs or line breaks. Text made only of spaces gives an empty
// string.
std::string trimSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// The placeholder is cleared only when the trimmed text equals it exactly, so any typed text
// stays.
bool clearsOnFocusIn(std::string_view text, std::string_view placeholder)
{
    return trimSpaces(text) == placeholder;
}

// The placeholder comes back only when nothing but spaces is left.
bool restoresOnFocusOut(std::string_view text)
{
    return trimSpaces(text).empty();
}

// For example, "a\rb\nc\r\n" becomes "a\r\nb\r\nc\r\n". An existing CR LF pair stays a single
// pair.
std::string withCrLf(std::string_view text)
{
    std::string result;
    result.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            result += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            result += "\r\n";
        } else {
            result += c;
        }
    }
    return result;
}

// Only the RFC 3986 unreserved characters pass through; each other byte becomes %XX. So "a b"
// becomes "a%20b" and the two UTF-8 bytes of "é" become "%C3%A9".
std::string percentEncode(std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(text.size() * 3);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')
            || (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (unreserved) {
            result += c;
        } else {
            result += '%';
            result += hex[byte >> 4];
            result += hex[byte & 0x0F];
        }
    }
    return result;
}

// Each value is encoded and appended after its key in a fixed order. The site's program folder
// always goes last, as taf6.
std::string referralUrl(const ReferralValues& trimmed)
{
    const std::string folder = std::string(Publisher::siteRoot()) + "/corvalen/";
    const std::array<std::pair<const char*, const std::string*>, 6> fields{{
        {"&taf1=", &trimmed.name},
        {"&taf2=", &trimmed.email},
        {"&taf3=", &trimmed.message},
        {"&taf4=", &trimmed.friendName},
        {"&taf5=", &trimmed.friendEmail},
        {"&taf6=", &folder},
    }};
    std::string url = Publisher::pageUrl(Publisher::PageKey::ReferAFriend);
    for (const auto& [key, value] : fields)
        url.append(key).append(percentEncode(*value));
    return url;
}

// The two address checks come before the required-field checks. So when both emails are empty they
// compare equal and the distinct-address message is returned. The equality test is exact and
// case-sensitive.
Submission submitReferral(const ReferralValues& typed)
{
    const ReferralValues values{trimSpaces(typed.name), trimSpaces(typed.email), trimSpaces(typed.message),
                                trimSpaces(typed.friendName), trimSpaces(typed.friendEmail)};

    if (values.email == values.friendEmail)
        return {"Please Enter Distinct Email Addresses", {}};
    if (!LooksLikeAddress(values.email) || !LooksLikeAddress(values.friendEmail))
        return {"Please Enter Proper Email Address", {}};

    const std::array<std::tuple<const std::string*, std::string_view, const char*>, 5> required{{
        {&values.name, Placeholder::Name, "Please Enter Your Name"},
        {&values.email, Placeholder::Email, "Please Enter Your Email"},
        {&values.message, Placeholder::Message, "Please Enter Your Message"},
        {&values.friendName, Placeholder::FriendName, "Please Enter Your Friend's Name"},
        {&values.friendEmail, Placeholder::FriendEmail, "Please Enter Your Friend's Email"},
    }};
    // The fields are checked in form order, and the first that is empty or still shows its
    // placeholder gives its message.
    for (const auto& [value, placeholder, message] : required) {
        if (EmptyOrPlaceholder(*value, placeholder))
            return {message, {}};
    }
    // On success the message is empty and the address is set.
    return {{}, referralUrl(values)};
}

} // namespace Referral
