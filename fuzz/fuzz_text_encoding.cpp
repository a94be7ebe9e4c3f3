// The text encoding in both directions, checked against ICU's Windows-1252 and
// Qt's strict UTF-8 decoder.
#include "FuzzSupport.h"

#include "core/text/TextEncoding.h"
#include "core/text/Utf8.h"

#include <QList>
#include <QString>
#include <QStringDecoder>

#include <set>

using namespace TextEncoding;

namespace {

bool isPrintable1252(char32_t c)
{
    return !fuzz::isControl(c) && fuzz::windows1252ByteOf(c).has_value();
}

// Valid UTF-8 whose every character has a Windows-1252 byte; with printableOnly,
// no control characters either.
bool isWindows1252Text(std::string_view text, bool printableOnly)
{
    const auto codes = fuzz::codePointsOf(text);
    if (!codes)
        return false;
    for (const char32_t c : *codes) {
        if (!fuzz::windows1252ByteOf(c) || (printableOnly && fuzz::isControl(c)))
            return false;
    }
    return true;
}

// Every one of the 256 characters, once: the shift is a bijection of the
// printable characters onto codes of at least kEncodingOffset, and only those
// codes decode.
void checkEveryCharacter()
{
    std::set<std::string> encodedCodes;
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t c = fuzz::windows1252()[byte];
        const std::string one = fuzz::utf8Of(std::u32string(1, c));
        const std::string encoded = encodeText(one);
        FUZZ_CHECK(canEncodeText(one));
        if (fuzz::isControl(c)) {
            FUZZ_CHECK(encoded.empty());
            continue;
        }
        const auto codes = fuzz::codePointsOf(encoded);
        FUZZ_CHECK(codes && codes->size() == 1);
        const auto code = fuzz::windows1252ByteOf(codes->front());
        FUZZ_CHECK(code && *code >= kEncodingOffset);
        FUZZ_CHECK(decodeText(encoded) == one);
        encodedCodes.insert(encoded);
    }
    int printable = 0;
    for (int byte = 0; byte < 256; ++byte)
        printable += fuzz::isControl(fuzz::windows1252()[byte]) ? 0 : 1;
    FUZZ_CHECK(static_cast<int>(encodedCodes.size()) == printable);
    for (int byte = 0; byte < 256; ++byte) {
        const std::string code = fuzz::utf8Of(std::u32string(1, fuzz::windows1252()[byte]));
        const std::string decoded = decodeText(code);
        FUZZ_CHECK(decoded.empty() == (encodedCodes.count(code) == 0));
        FUZZ_CHECK(byte >= kEncodingOffset || decoded.empty());
    }
}

void checkEncodeText(std::string_view text, const std::optional<std::u32string>& codes)
{
    const std::string encoded = encodeText(text);
    // The encoded text is printable Windows-1252 of codes >= K: it has file bytes.
    FUZZ_CHECK(isWindows1252Text(encoded, false));
    const auto bytes = windows1252FromUtf8(encoded);
    FUZZ_CHECK(bytes.has_value());
    for (const char byte : *bytes)
        FUZZ_CHECK(static_cast<unsigned char>(byte) >= kEncodingOffset);

    const std::string decoded = decodeText(encoded);
    FUZZ_CHECK(isWindows1252Text(decoded, true));
    // What encoding kept comes back whole.
    FUZZ_CHECK(encodeText(decoded) == encoded);

    // Controls without a byte (U+0080) do not count: encoding leaves them out.
    bool encodable = codes.has_value();
    for (const char32_t c : codes.value_or(std::u32string()))
        encodable = encodable && (fuzz::isControl(c) || fuzz::windows1252ByteOf(c));
    FUZZ_CHECK(canEncodeText(text) == encodable);
    if (!codes)
        return;
    // Only controls and characters outside Windows-1252 are left out, one
    // encoded character for each kept one, in order.
    std::u32string kept;
    for (const char32_t c : *codes) {
        if (isPrintable1252(c))
            kept += c;
    }
    FUZZ_CHECK(decoded == fuzz::utf8Of(kept));
    const auto encodedCodes = fuzz::codePointsOf(encoded);
    FUZZ_CHECK(encodedCodes && encodedCodes->size() == kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i)
        FUZZ_CHECK(encodeText(fuzz::utf8Of(kept.substr(i, 1))) == fuzz::utf8Of(encodedCodes->substr(i, 1)));
}

void checkDecodeText(std::string_view text, const std::optional<std::u32string>& codes)
{
    // Whatever a file or the settings hold, no control character comes out.
    const std::string decoded = decodeText(text);
    FUZZ_CHECK(isWindows1252Text(decoded, true));
    if (!codes)
        return;
    // Character by character: each code decodes on its own or is left out.
    std::string joined;
    std::u32string decodable;
    for (const char32_t c : *codes) {
        const std::string one = decodeText(fuzz::utf8Of(std::u32string(1, c)));
        if (!one.empty())
            decodable += c;
        joined += one;
    }
    FUZZ_CHECK(decoded == joined);
    FUZZ_CHECK(encodeText(decoded) == fuzz::utf8Of(decodable));
}

void checkByteConversions(std::string_view text, const std::optional<std::u32string>& codes)
{
    // Bytes to text: every byte has its ICU character, and the text goes back.
    const std::string fromBytes = utf8FromWindows1252(text);
    const auto fromBytesCodes = fuzz::codePointsOf(fromBytes);
    FUZZ_CHECK(fromBytesCodes && fromBytesCodes->size() == text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        FUZZ_CHECK((*fromBytesCodes)[i] == fuzz::windows1252()[static_cast<unsigned char>(text[i])]);
    FUZZ_CHECK(windows1252FromUtf8(fromBytes) == std::optional<std::string>(text));

    // Text to bytes: nothing unless every character has a byte.
    const auto bytes = windows1252FromUtf8(text);
    FUZZ_CHECK(bytes.has_value() == (codes && isWindows1252Text(text, false)));
    if (!bytes)
        return;
    FUZZ_CHECK(bytes->size() == codes->size());
    for (std::size_t i = 0; i < codes->size(); ++i)
        FUZZ_CHECK(fuzz::windows1252ByteOf((*codes)[i]) == static_cast<unsigned char>((*bytes)[i]));
    FUZZ_CHECK(utf8FromWindows1252(*bytes) == text);
}

} // namespace

// The program's one UTF-8 decoder reads any bytes as Qt's decoder does:
// each byte that begins no well-formed character is one U+FFFD.
void checkUtf8(std::string_view text, const std::optional<std::u32string>& codes)
{
    std::u32string ours;
    for (std::string_view rest = text; !rest.empty();) {
        const Utf8::Character c = Utf8::next(rest);
        FUZZ_CHECK(c.bytes >= 1 && c.bytes <= rest.size());
        ours += c.code;
        rest.remove_prefix(c.bytes);
    }
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QList<uint> qt = QString(decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size()))))
                               .toUcs4();
    FUZZ_CHECK(ours == std::u32string(qt.begin(), qt.end()));
    FUZZ_CHECK(Utf8::isValid(text) == codes.has_value());
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    checkEveryCharacter();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzz::bytesOf(data, size);
    const auto codes = fuzz::codePointsOf(text);
    checkEncodeText(text, codes);
    checkDecodeText(text, codes);
    checkByteConversions(text, codes);
    checkUtf8(text, codes);
    return 0;
}
