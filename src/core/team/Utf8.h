#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Strict UTF-8, as the team's files hold it: no overlong forms, no surrogates,
// nothing above U+10FFFF.
namespace Utf8 {

// The code point at the start of the text and its length in bytes; nothing
// when the text does not start with a whole, well-formed character.
struct Character {
    char32_t code;
    std::size_t bytes;
};
std::optional<Character> first(std::string_view text);

bool isValid(std::string_view text);

// C0, DEL and C1.
constexpr bool isControl(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

void append(std::string& text, char32_t code);

} // namespace Utf8
