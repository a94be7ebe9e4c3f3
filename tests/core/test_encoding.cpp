/*
 * Tests TextEncoding, which turns UTF-8 text into another UTF-8 text whose characters, read as
 * Windows-1252 bytes, are moved up by kEncodingOffset, and turns it back. Two helpers build the
 * full set of printable Windows-1252 characters and read an encoded text as its bytes. The tests
 * check round trips, that codes are unique and stay at or above the offset, which characters are
 * dropped or refused, and the code-page table underneath.
 */
#include "core/text/TextEncoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using TextEncoding::decodeText;
using TextEncoding::encodeText;
using TextEncoding::kEncodingOffset;

namespace {

// Every printable Windows-1252 character as UTF-8: 0x20-0x7E, the 27 assigned
// codes of 0x80-0x9F and 0xA0-0xFF.
std::string AllPrintableWindows1252()
{
    // Five bytes in 0x80-0x9F have no character in the code page and 0x7F is a control, so
    // skipping them leaves 95 + 27 + 96 = 218 bytes, the count asserted below.
    std::string bytes;
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        if (byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D)
            continue;
        bytes += static_cast<char>(byte);
    }
    return TextEncoding::utf8FromWindows1252(bytes);
}

// Reads an encoded text as its Windows-1252 bytes so tests can count and compare codes. A text
// that has no such bytes fails the current test and yields an empty string, so the caller's own
// checks still run.
std::string Bytes(const std::string& encoded)
{
    const auto bytes = TextEncoding::windows1252FromUtf8(encoded);
    EXPECT_TRUE(bytes.has_value()) << "an encoded text is always Windows-1252";
    return bytes.value_or(std::string());
}

} // namespace

TEST(TextEncoding, EmptyTextStaysEmpty)
{
    EXPECT_EQ(encodeText(""), "");
    EXPECT_EQ(decodeText(""), "");
}

TEST(TextEncoding, OffsetLiesInItsBounds)
{
    EXPECT_GE(kEncodingOffset, 14);
    EXPECT_LE(kEncodingOffset, 32);
}

TEST(TextEncoding, EveryPrintableCharacterComesBackAlone)
{
    // Each character is encoded on its own, so a code that depended on its neighbours, or grew
    // past one byte, would show against the single byte it came from.
    const std::string all = TextEncoding::windows1252FromUtf8(AllPrintableWindows1252()).value();
    ASSERT_EQ(all.size(), 218u);
    for (const char byte : all) {
        const std::string text = TextEncoding::utf8FromWindows1252(std::string(1, byte));
        const std::string encoded = encodeText(text);
        const std::string encodedBytes = Bytes(encoded);
        ASSERT_EQ(encodedBytes.size(), 1u) << "byte " << int(static_cast<unsigned char>(byte));
        EXPECT_GE(static_cast<unsigned char>(encodedBytes[0]), kEncodingOffset);
        EXPECT_EQ(decodeText(encoded), text) << "byte " << int(static_cast<unsigned char>(byte));
    }
}

TEST(TextEncoding, AllPrintableCharactersRoundTripInOrder)
{
    const std::string all = AllPrintableWindows1252();
    const std::string encoded = encodeText(all);
    EXPECT_EQ(Bytes(encoded).size(), 218u);
    // Requiring the output to differ means an encoder that returned its input unchanged fails
    // here, even though its round trip would pass.
    EXPECT_NE(encoded, all);
    EXPECT_EQ(decodeText(encoded), all);
}

TEST(TextEncoding, NoTwoCharactersShareACode)
{
    const std::string encoded = Bytes(encodeText(AllPrintableWindows1252()));
    // One flag per byte value; a code seen twice would make decoding ambiguous.
    std::string seen(256, '\0');
    for (const char byte : encoded) {
        const auto code = static_cast<unsigned char>(byte);
        EXPECT_EQ(seen[code], '\0') << "code " << int(code) << " used twice";
        seen[code] = 1;
    }
}

TEST(TextEncoding, EncodedBytesHoldNoLineBreakOrControl)
{
    // Every code must sit at or above kEncodingOffset, which the bounds test keeps at 14 or more,
    // so carriage return (13) and line feed (10) are ruled out twice over.
    const std::string encoded = Bytes(encodeText(AllPrintableWindows1252()));
    for (const char byte : encoded) {
        const auto code = static_cast<unsigned char>(byte);
        EXPECT_GE(code, kEncodingOffset);
        EXPECT_NE(code, '\r');
        EXPECT_NE(code, '\n');
    }
}

TEST(TextEncoding, ShiftsByTheOffsetAndWrapsTheTopCodes)
{
    // 'A' moves up by the offset; the top code 0xFF wraps to 2K-1.
    EXPECT_EQ(Bytes(encodeText("A")), std::string(1, static_cast<char>('A' + kEncodingOffset)));
    // 0xFF is the top code; instead of running past 0xFF it wraps to 2 * kEncodingOffset - 1 and
    // still takes one byte.
    EXPECT_EQ(Bytes(encodeText("\xC3\xBF")), std::string(1, static_cast<char>(2 * kEncodingOffset - 1)));
    EXPECT_EQ(Bytes(encodeText("\xC3\xBF")).size(), 1u);
}

struct NameCase {
    const char* label;
    const char* text;
};

class NamesRoundTrip : public testing::TestWithParam<NameCase> { };

TEST_P(NamesRoundTrip, ComeBackWhole)
{
    const std::string text = GetParam().text;
    EXPECT_TRUE(TextEncoding::canEncodeText(text));
    EXPECT_EQ(decodeText(encodeText(text)), text);
}

// The Euro, Quotes and Ligatures cases use characters from the 0x80-0x9F range, where Windows-1252
// and Latin-1 differ.
INSTANTIATE_TEST_SUITE_P(TextEncoding, NamesRoundTrip,
                         testing::Values(NameCase{"Ascii", "Mary Smith"}, NameCase{"Umlaut", "M\xC3\xBCller"},
                                         NameCase{"Diaeresis", "Zo\xC3\xAB"}, NameCase{"Euro", "\xE2\x82\xAC 100"},
                                         NameCase{"Quotes",
                                                  "\xE2\x80\x9C"
                                                  "Bob\xE2\x80\x9D O\xE2\x80\x99Neil"},
                                         NameCase{"Ligatures", "\xC5\x92uvre \xC5\x93 \xC5\xA0ime \xC5\xB8"},
                                         NameCase{"Punctuation", "a~b!c@d#e$f%g^h&i*j(k)l_m+n=o{p}q|r\\s\"t'u<v>w?x/y"},
                                         NameCase{"NoBreakSpace",
                                                  "A\xC2\xA0"
                                                  "B"},
                                         NameCase{"Dates", "February"}, NameCase{"Digits", "2050"}),
                         [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.label); });

// A text, what must survive an encode and decode of it, and whether canEncodeText accepts it.
struct LossCase {
    const char* label;
    std::string text;
    const char* kept;
    bool encodable;
};

class CharactersLeftOut : public testing::TestWithParam<LossCase> { };

TEST_P(CharactersLeftOut, EncodeKeepsTheRestInOrder)
{
    const LossCase& c = GetParam();
    EXPECT_EQ(TextEncoding::canEncodeText(c.text), c.encodable);
    EXPECT_EQ(decodeText(encodeText(c.text)), c.kept);
}

// Controls such as tab, line breaks, NUL, DEL and a C1 code are dropped, yet the text still counts
// as encodable. Characters outside the code page and a broken UTF-8 byte are dropped too, but they
// make canEncodeText false. In every case the remaining characters keep their order.
INSTANTIATE_TEST_SUITE_P(TextEncoding, CharactersLeftOut,
                         testing::Values(LossCase{"Tab", "a\tb", "ab", true},
                                         LossCase{"LineBreaks", "a\r\nb", "ab", true},
                                         LossCase{"Nul", std::string("a\0b", 3), "ab", true},
                                         LossCase{"Delete",
                                                  "a\x7f"
                                                  "b",
                                                  "ab", true},
                                         LossCase{"C1Control",
                                                  "a\xC2\x81"
                                                  "b",
                                                  "ab", true},
                                         LossCase{"Cyrillic", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD Ivan", " Ivan", false},
                                         LossCase{"Emoji", "Sam \xF0\x9F\x98\x80", "Sam ", false},
                                         LossCase{"BrokenUtf8",
                                                  "a\xC3"
                                                  "b",
                                                  "ab", false}),
                         [](const testing::TestParamInfo<LossCase>& info) { return std::string(info.param.label); });

struct FirstCase {
    const char* label;
    std::string text;
    // The code point firstUnencodable must report, or nullopt when the text is accepted.
    std::optional<char32_t> first;
};

class FirstUnencodable : public testing::TestWithParam<FirstCase> { };

TEST_P(FirstUnencodable, IsTheCharacterThatRefusesTheText)
{
    EXPECT_EQ(TextEncoding::firstUnencodable(GetParam().text), GetParam().first);
    // canEncodeText must be false exactly when firstUnencodable finds a character.
    EXPECT_EQ(TextEncoding::canEncodeText(GetParam().text), !GetParam().first);
}

// Only the first refused character is reported. A combining mark is reported on its own, not
// merged with its base letter, and controls are never reported. A broken UTF-8 sequence is
// reported as U+FFFD.
INSTANTIATE_TEST_SUITE_P(TextEncoding, FirstUnencodable,
                         testing::Values(FirstCase{"Encodable", "M\xC3\xBCller \xE2\x82\xAC", std::nullopt},
                                         FirstCase{"ControlsAreLeftOutNotRefused", "a\tb\x7f", std::nullopt},
                                         FirstCase{"Cyrillic", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD Ivan", U'\u0418'},
                                         FirstCase{"EmojiAfterText", "Sam \xF0\x9F\x98\x80", U'\U0001F600'},
                                         FirstCase{"FirstOfTwo", "Zo\xC3\xAB \xCE\xA3 \xD0\x98", U'\u03A3'},
                                         FirstCase{"CombiningMark", "Jose\xCC\x81", U'\u0301'},
                                         FirstCase{"BrokenUtf8",
                                                   "a\xC3"
                                                   "b\xCE\xA3",
                                                   U'\uFFFD'}),
                         [](const testing::TestParamInfo<FirstCase>& info) { return std::string(info.param.label); });

TEST(TextEncoding, DecodeNeverGivesAControlCharacter)
{
    // Whatever a file or the store holds: every byte value decoded alone.
    for (int byte = 0; byte < 256; ++byte) {
        // Each byte is first mapped through the code-page table, so unassigned bytes arrive as
        // code points of the same number and controls arrive unchanged. decodeText must leave none
        // of them in its result.
        const std::string decoded =
            decodeText(TextEncoding::utf8FromWindows1252(std::string(1, static_cast<char>(byte))));
        const std::string bytes = TextEncoding::windows1252FromUtf8(decoded).value_or("?");
        for (const char c : bytes) {
            const auto code = static_cast<unsigned char>(c);
            // The forbidden set is the C0 controls, DEL, and the five unassigned bytes, which are
            // what windows1252FromUtf8 gives back for their C1 code points.
            EXPECT_FALSE(code < 0x20 || code == 0x7F || code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90
                         || code == 0x9D)
                << "byte " << byte << " decoded to control " << int(code);
        }
    }
}

TEST(Windows1252, TableFollowsTheCodePageNotLatin1)
{
    // Bytes 0x80-0x9F follow Windows-1252 rather than Latin-1, while an unassigned byte maps to
    // the code point of the same number. The reverse direction refuses U+0080, because byte 0x80
    // already stands for another character.
    EXPECT_EQ(TextEncoding::utf8FromWindows1252("\x80"), "\xE2\x82\xAC"); // euro sign
    EXPECT_EQ(TextEncoding::utf8FromWindows1252("\x9F"), "\xC5\xB8"); // Y with diaeresis
    EXPECT_EQ(TextEncoding::utf8FromWindows1252("\x8D"), "\xC2\x8D"); // unassigned: itself
    EXPECT_EQ(TextEncoding::utf8FromWindows1252("\xE9"), "\xC3\xA9"); // e acute
    EXPECT_EQ(TextEncoding::windows1252FromUtf8("\xE2\x84\xA2"), "\x99"); // trade mark
    EXPECT_EQ(TextEncoding::windows1252FromUtf8("\xC2\x80"), std::nullopt); // U+0080 has no byte
    EXPECT_EQ(TextEncoding::windows1252FromUtf8("\xD0\x98"), std::nullopt); // Cyrillic
}

TEST(Windows1252, EveryByteRoundTrips)
{
    // All 256 bytes, controls and unassigned ones included, must survive both directions, so the
    // table loses no byte.
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(TextEncoding::windows1252FromUtf8(TextEncoding::utf8FromWindows1252(all)), all);
}
