#pragma once

// Shared by the fuzz targets: the check that stops a run, input splitting and
// an oracle for UTF-8 and Windows-1252 taken from Qt's own converters (ICU),
// so the targets compare the program's text handling with a second opinion.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringDecoder>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A broken promise ends the run like a crash, so libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: broken promise: %s\n", __FILE__, __LINE__, #condition);                       \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

namespace fuzz {

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// The first count-1 pieces end at a separator; the last piece takes the rest.
// Missing pieces are empty.
inline std::vector<std::string> split(std::string_view bytes, char separator, std::size_t count)
{
    std::vector<std::string> pieces;
    while (pieces.size() + 1 < count) {
        const std::size_t end = bytes.find(separator);
        if (end == std::string_view::npos)
            break;
        pieces.emplace_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
    }
    pieces.emplace_back(bytes);
    pieces.resize(count);
    return pieces;
}

inline bool isAsciiAlnum(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// C0, DEL and C1.
inline bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The code points of strict UTF-8, a leading BOM included; nothing for
// malformed text.
inline std::optional<std::u32string> codePointsOf(std::string_view utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
    if (decoder.hasError())
        return std::nullopt;
    const QList<uint> codes = text.toUcs4();
    return std::u32string(codes.begin(), codes.end());
}

inline std::string utf8Of(std::u32string_view codes)
{
    const QByteArray bytes = QString::fromUcs4(codes.data(), static_cast<qsizetype>(codes.size())).toUtf8();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Windows-1252 byte to code point, as ICU maps it.
inline const std::array<char32_t, 256>& windows1252()
{
    static const std::array<char32_t, 256> table = [] {
        std::array<char32_t, 256> codes{};
        QStringDecoder decoder("windows-1252", QStringDecoder::Flag::Stateless);
        if (!decoder.isValid()) {
            std::fprintf(stderr, "Qt has no windows-1252 converter (built without ICU?)\n");
            std::abort();
        }
        for (int byte = 0; byte < 256; ++byte) {
            const char c = static_cast<char>(byte);
            const QString decoded = decoder.decode(QByteArrayView(&c, 1));
            const QList<uint> code = decoded.toUcs4();
            if (decoder.hasError() || code.size() != 1) {
                std::fprintf(stderr, "windows-1252 byte %d has no single character\n", byte);
                std::abort();
            }
            codes[byte] = code.front();
        }
        return codes;
    }();
    return table;
}

inline std::optional<unsigned char> windows1252ByteOf(char32_t code)
{
    // Every Windows-1252 character lies below U+2200.
    static const std::vector<int> bytes = [] {
        std::vector<int> table(0x2200, -1);
        for (int byte = 0; byte < 256; ++byte) {
            const char32_t c = windows1252()[byte];
            if (c >= table.size() || table[c] >= 0) {
                std::fprintf(stderr, "windows-1252 is not one to one below U+2200\n");
                std::abort();
            }
            table[c] = byte;
        }
        return table;
    }();
    if (code >= bytes.size() || bytes[code] < 0)
        return std::nullopt;
    return static_cast<unsigned char>(bytes[code]);
}

} // namespace fuzz
