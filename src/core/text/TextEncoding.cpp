#include "core/text/TextEncoding.h"

#include <array>
#include <cstdint>

namespace TextEncoding {

namespace {

static_assert(kEncodingOffset >= 14 && kEncodingOffset <= 32,
              "the offset keeps line breaks out of encoded text and wraps only into control codes");

constexpr char32_t kInvalid = 0xFFFFFFFF;

// Bytes 0x80 to 0x9F; the unassigned ones keep their own value.
constexpr std::array<char32_t, 32> kHighControlsRow = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                       0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::array<char32_t, 256> MakeTable()
{
    std::array<char32_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[byte] = static_cast<char32_t>(byte);
    for (int i = 0; i < 32; ++i)
        table[0x80 + i] = kHighControlsRow[i];
    return table;
}

// Windows-1252 byte -> Unicode code point.
constexpr std::array<char32_t, 256> kWindows1252 = MakeTable();

// Unicode code point -> Windows-1252 byte, or -1.
int ByteOf(char32_t code)
{
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<int>(code);
    for (int i = 0; i < 32; ++i) {
        if (kHighControlsRow[i] == code)
            return 0x80 + i;
    }
    return -1;
}

bool IsControl(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// Reads one code point at pos and moves pos past it; malformed input gives
// kInvalid and moves one byte on.
char32_t NextCodePoint(std::string_view text, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80)
        return lead;
    int length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 1;
        code = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2;
        code = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3;
        code = lead & 0x07;
        minimum = 0x10000;
    } else {
        return kInvalid;
    }
    std::size_t next = pos;
    for (int i = 0; i < length; ++i, ++next) {
        if (next >= text.size())
            return kInvalid;
        const auto byte = static_cast<unsigned char>(text[next]);
        if ((byte & 0xC0) != 0x80)
            return kInvalid;
        code = (code << 6) | (byte & 0x3F);
    }
    pos = next;
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return kInvalid;
    return code;
}

void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

constexpr int K = kEncodingOffset;

// Printable codes lie in 32..255 (all of 0..31 are controls). Codes up to
// 255-K move up by K into 32+K..255; the top K codes wrap to K..2K-1, below
// 32+K because K <= 32, so no two printable codes meet.
int Shift(int byte)
{
    return byte + K <= 255 ? byte + K : byte + 2 * K - 256;
}

// The inverse of Shift, or -1 for a code that Shift never gives.
int Unshift(int byte)
{
    if (byte >= 32 + K)
        return byte - K;
    if (byte >= K && byte <= 2 * K - 1)
        return byte + 256 - 2 * K;
    return -1;
}

} // namespace

std::string encodeText(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t code = NextCodePoint(text, pos);
        if (code == kInvalid || IsControl(code))
            continue;
        const int byte = ByteOf(code);
        if (byte < 0)
            continue;
        AppendUtf8(result, kWindows1252[Shift(byte)]);
    }
    return result;
}

std::string decodeText(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t code = NextCodePoint(text, pos);
        if (code == kInvalid)
            continue;
        const int byte = ByteOf(code);
        if (byte < 0)
            continue;
        const int original = Unshift(byte);
        // A control would be a line break or a NUL inside a field: never let
        // one out, whatever a file or the store holds.
        if (original < 0 || IsControl(kWindows1252[original]))
            continue;
        AppendUtf8(result, kWindows1252[original]);
    }
    return result;
}

bool canEncodeText(std::string_view text)
{
    return !firstUnencodable(text);
}

std::optional<char32_t> firstUnencodable(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t code = NextCodePoint(text, pos);
        if (code == kInvalid)
            return U'\uFFFD';
        if (!IsControl(code) && ByteOf(code) < 0)
            return code;
    }
    return std::nullopt;
}

std::optional<std::string> windows1252FromUtf8(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t code = NextCodePoint(text, pos);
        const int byte = code == kInvalid ? -1 : ByteOf(code);
        if (byte < 0)
            return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string utf8FromWindows1252(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        AppendUtf8(text, kWindows1252[static_cast<unsigned char>(byte)]);
    return text;
}

} // namespace TextEncoding
