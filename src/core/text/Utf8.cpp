/*
 * Decodes one UTF-8 character from the front of a view, checks a whole text by stepping through
 * it, and encodes a code point back into UTF-8. isValid walks the text with next, moving on by
 * each character's byte count, so a single malformed byte makes it fail. A malformed read always
 * spans one byte, so decoding can resume at the very next byte.
 */
#include "core/text/Utf8.h"

namespace Utf8 {

Character next(std::string_view text)
{
    constexpr Character malformed{kReplacement, 1, false};
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return Character{lead, 1, true};
    std::size_t length = 0;
    char32_t code = 0;
    char32_t smallest = 0;
    // Lead bytes 0xC0 and 0xC1 fall through to malformed because they could only start overlong
    // two-byte forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1Fu, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0Fu, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07u, smallest = 0x10000;
    } else {
        return malformed;
    }
    if (text.size() < length)
        return malformed;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0u) != 0x80u)
            return malformed;
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        code = (code << 6) | (byte & 0x3Fu);
    }
    // This rejects overlong forms such as E0 80 80 (code 0, below 0x800), values that a 0xF4 lead
    // can push past U+10FFFF, and surrogates.
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return malformed;
    return Character{code, length, true};
}

bool isValid(std::string_view text)
{
    while (!text.empty()) {
        const Character c = next(text);
        if (!c.wellFormed)
            return false;
        text.remove_prefix(c.bytes);
    }
    return true;
}

void append(std::string& text, char32_t code)
{
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace Utf8
