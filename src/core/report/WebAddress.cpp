/*
 * Recognises plain http and https addresses in text. findAll scans UTF-16 text for a scheme that
 * does not follow a letter or digit, stretches it over URL characters and trims trailing
 * punctuation. It keeps the candidate only if isOpenable accepts its ASCII copy. isOpenable checks
 * the scheme, every character and the authority; hostOf runs that same check before cutting the
 * host out. The scheme test is a template, so the byte and the UTF-16 paths share it.
 */
#include "core/report/WebAddress.h"

namespace WebAddress {

namespace {

bool IsAlpha(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}

bool IsAlnum(char32_t c)
{
    return IsAlpha(c) || IsDigit(c);
}

// Unreserved, reserved and the percent sign: the characters an address may
// hold as written. Anything else (space, quotes, angle brackets, backslash,
// non-ASCII, controls) ends it.
bool IsUrlChar(char32_t c)
{
    if (IsAlnum(c))
        return true;
    constexpr std::u32string_view others = U"-._~:/?#[]@!$&'()*+,;=%";
    return others.find(c) != std::u32string_view::npos;
}

// Left out at the end of a found address: the sentence's punctuation.
bool IsTrailingPunctuation(char32_t c)
{
    constexpr std::u32string_view trailing = U".,;:!?'()[]*";
    return trailing.find(c) != std::u32string_view::npos;
}

char32_t Lower(char32_t c)
{
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

template <typename Text>
bool StartsWithNoCase(Text text, std::size_t at, std::string_view prefix)
{
    // Subtracting rather than adding keeps the test from overflowing; callers pass at no larger
    // than the text's size.
    if (text.size() - at < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Each prefix is all lowercase, so lowering only the text's character makes the match
        // case-insensitive; widening both sides to char32_t lets char and char16_t texts compare
        // alike.
        if (Lower(static_cast<char32_t>(text[at + i])) != static_cast<char32_t>(prefix[i]))
            return false;
    }
    return true;
}

// Length of "http://" or "https://" at the position, else 0.
template <typename Text>
std::size_t SchemeLength(Text text, std::size_t at)
{
    if (StartsWithNoCase(text, at, "https://"))
        return 8;
    if (StartsWithNoCase(text, at, "http://"))
        return 7;
    return 0;
}

bool IsValidHost(std::string_view authority)
{
    std::string_view host = authority;
    // Everything after the first colon must be digits, so "host:80" passes and "host:8a" fails.
    const std::size_t colon = authority.find(':');
    if (colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        for (const char c : authority.substr(colon + 1)) {
            if (!IsDigit(static_cast<unsigned char>(c)))
                return false;
        }
    }
    if (host.empty() || !IsAlnum(static_cast<unsigned char>(host.front())))
        return false;
    for (const char c : host) {
        const auto u = static_cast<unsigned char>(c);
        if (!IsAlnum(u) && c != '-' && c != '.')
            return false;
    }
    return true;
}

} // namespace

bool isOpenable(std::string_view address)
{
    const std::size_t scheme = SchemeLength(address, 0);
    if (scheme == 0)
        return false;
    // Casting through unsigned char turns bytes of 0x80 and above into 128 to 255 rather than
    // negative values, and IsUrlChar rejects those.
    for (const char c : address) {
        if (!IsUrlChar(static_cast<unsigned char>(c)))
            return false;
    }
    const std::string_view rest = address.substr(scheme);
    // With none of "/?#" present, find_first_of gives npos and the whole rest is the authority.
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // A user or password part would let a name pose as another host.
    if (authority.find('@') != std::string_view::npos)
        return false;
    return IsValidHost(authority);
}

std::string_view hostOf(std::string_view address)
{
    if (!isOpenable(address))
        return {};
    const std::string_view rest = address.substr(SchemeLength(address, 0));
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    return authority.substr(0, authority.find(':'));
}

std::vector<Range> findAll(std::u16string_view text)
{
    std::vector<Range> found;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t scheme = SchemeLength(text, pos);
        if (scheme == 0 || (pos > 0 && IsAlnum(text[pos - 1]))) {
            ++pos;
            continue;
        }
        std::size_t end = pos + scheme;
        while (end < text.size() && IsUrlChar(text[end]))
            ++end;
        std::size_t trimmed = end;
        while (trimmed > pos + scheme && IsTrailingPunctuation(text[trimmed - 1]))
            --trimmed;
        std::string address;
        address.reserve(trimmed - pos);
        for (std::size_t i = pos; i < trimmed; ++i)
            address += static_cast<char>(text[i]); // URL characters are ASCII
        if (isOpenable(address))
            found.push_back({pos, trimmed - pos});
        // Resuming at end, not at trimmed, skips the dropped punctuation and never rescans a
        // rejected candidate. Because scheme is never 0 here, each pass moves forward.
        pos = end;
    }
    return found;
}

} // namespace WebAddress
