#include "core/text/TextEncoding.h"

#include "core/text/Utf8.h"

#include <array>
#include <cstdint>

namespace TextEncoding {

namespace {

static_assert(kEncodingOffset >= 14 && kEncodingOffset <= 32,
              "the offset keeps line breaks out of encoded text and wraps only into control codes");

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

// Calls visit(code) for each character of the text in turn; a malformed byte
// is U+FFFD, which has no Windows-1252 byte, so every transform leaves it out.
template <typename Visit>
void forEachCharacter(std::string_view text, Visit visit)
{
    while (!text.empty()) {
        const Utf8::Character c = Utf8::next(text);
        text.remove_prefix(c.bytes);
        if (!visit(c.code))
            return;
    }
}

} // namespace

std::string encodeText(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    forEachCharacter(text, [&result](char32_t code) {
        const int byte = Utf8::isControl(code) ? -1 : ByteOf(code);
        if (byte >= 0)
            Utf8::append(result, kWindows1252[Shift(byte)]);
        return true;
    });
    return result;
}

std::string decodeText(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    forEachCharacter(text, [&result](char32_t code) {
        const int byte = ByteOf(code);
        const int original = byte < 0 ? -1 : Unshift(byte);
        // A control would be a line break or a NUL inside a field: never let
        // one out, whatever a file or the store holds.
        if (original >= 0 && !Utf8::isControl(kWindows1252[original]))
            Utf8::append(result, kWindows1252[original]);
        return true;
    });
    return result;
}

bool canEncodeText(std::string_view text)
{
    return !firstUnencodable(text);
}

std::optional<char32_t> firstUnencodable(std::string_view text)
{
    std::optional<char32_t> first;
    forEachCharacter(text, [&first](char32_t code) {
        if (!Utf8::isControl(code) && ByteOf(code) < 0)
            first = code;
        return !first;
    });
    return first;
}

std::optional<std::string> windows1252FromUtf8(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    bool complete = true;
    forEachCharacter(text, [&bytes, &complete](char32_t code) {
        const int byte = ByteOf(code);
        complete = byte >= 0;
        if (complete)
            bytes += static_cast<char>(byte);
        return complete;
    });
    if (!complete)
        return std::nullopt;
    return bytes;
}

std::string utf8FromWindows1252(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        Utf8::append(text, kWindows1252[static_cast<unsigned char>(byte)]);
    return text;
}

} // namespace TextEncoding
