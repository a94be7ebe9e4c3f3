#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The program's one UTF-8 codec, strict: no overlong forms, no surrogates,
// nothing above U+10FFFF.
//
// Malformed input: every byte that does not begin a well-formed character
// reads as one U+FFFD, and decoding goes on with the next byte, as
// QString::fromUtf8 does (Qt 6.4). So a bad byte never swallows a good
// character after it, and the same bytes give the same text wherever they
// are decoded.
namespace Utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

struct Character {
    char32_t code; // kReplacement where the bytes are malformed
    std::size_t bytes; // at least 1
    bool wellFormed;
};

// The character at the start of a text that is not empty.
Character next(std::string_view text);

bool isValid(std::string_view text);

// C0, DEL and C1.
constexpr bool isControl(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// Appends the code point (at most U+10FFFF, no surrogate) as UTF-8.
void append(std::string& text, char32_t code);

} // namespace Utf8
