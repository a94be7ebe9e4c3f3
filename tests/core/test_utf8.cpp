/*
 * Checks the UTF-8 decoder and encoder against each other. next reads one character from the front
 * of a byte string, append writes one code point, and isValid judges a whole string. Decoding runs
 * next until the input is used up, and the round trip through append serves as the measure of
 * validity.
 */
#include "core/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

constexpr char32_t R = Utf8::kReplacement;

// Each step must consume at least one byte, or this loop would never end. A one-byte U+FFFD marks
// a bad byte, while the three-byte encoding of U+FFFD itself still counts as well formed.
std::u32string decodeAll(std::string_view text)
{
    std::u32string codes;
    while (!text.empty()) {
        const Utf8::Character c = Utf8::next(text);
        EXPECT_GE(c.bytes, 1u);
        EXPECT_EQ(c.wellFormed, c.bytes > 1 || c.code != R);
        codes += c.code;
        text.remove_prefix(c.bytes);
    }
    return codes;
}

struct DecodeCase {
    const char* label;
    std::string bytes;
    std::u32string codes;
};

class Decoding : public testing::TestWithParam<DecodeCase> { };

} // namespace

// Every byte that does not begin a well-formed character is one U+FFFD, and
// decoding goes on at the next byte, as QString::fromUtf8 reads it.
TEST_P(Decoding, GivesOneReplacementPerBadByteAndKeepsWhatFollows)
{
    EXPECT_EQ(decodeAll(GetParam().bytes), GetParam().codes);
    // Valid exactly when nothing was replaced: the codes give the bytes back.
    std::string again;
    // A replacement re-encodes as three bytes, so any bad byte makes the round trip differ. For
    // example, "a\x80z" comes back as a, EF BF BD, z.
    for (const char32_t code : GetParam().codes)
        Utf8::append(again, code);
    EXPECT_EQ(Utf8::isValid(GetParam().bytes), again == GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Utf8, Decoding,
    testing::Values(DecodeCase{"Ascii", "Ann", U"Ann"},
                    DecodeCase{"TwoBytes", "M\xC3\xBCller", U"M\u00FCller"},
                    DecodeCase{"ThreeBytes", "\xE2\x82\xAC", U"\u20AC"},
                    DecodeCase{"FourBytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
                    DecodeCase{"Highest", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
                    DecodeCase{"ReplacementItself", "\xEF\xBF\xBD", U"\uFFFD"},
                    DecodeCase{"Nul", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
                    DecodeCase{"StrayContinuation", "a\x80z", {U'a', R, U'z'}},
                    DecodeCase{"CutShortAtTheEnd", "a\xE2\x82", {U'a', R, R}},
                    DecodeCase{"CutShortBeforeAscii", "\xE2\x82z", {R, R, U'z'}},
                    DecodeCase{"CutShortBeforeAGoodCharacter", "\xC3\xC3\xBC", {R, U'\u00FC'}},
                    DecodeCase{"OverlongTwoBytes", "\xC0\x80", {R, R}},
                    DecodeCase{"OverlongThreeBytes", "\xE0\x80\xAF", {R, R, R}},
                    DecodeCase{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", {R, R, R, R}},
                    DecodeCase{"Surrogate", "\xED\xA0\x80", {R, R, R}},
                    DecodeCase{"AboveTheLast", "\xF4\x90\x80\x80", {R, R, R, R}},
                    DecodeCase{"LeadF5", "\xF5\x80", {R, R}},
                    DecodeCase{"ByteFF", "\xFF", {R}},
                    DecodeCase{"Latin1", "M\xFCller", {U'M', R, U'l', U'l', U'e', U'r'}}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.label); });

TEST(Utf8, AppendWritesWhatNextReadsBack)
{
    // Code points at each edge where the encoded length changes, on both sides of the surrogate
    // range, and the highest code point. The byte count must equal the whole text, so append wrote
    // exactly one character.
    for (const char32_t code : {U'\0', U'A', U'\u007F', U'\u0080', U'\u07FF', U'\u0800', U'\uD7FF', U'\uE000',
                                U'\uFFFF', U'\U00010000', U'\U0010FFFF'}) {
        std::string text;
        Utf8::append(text, code);
        const Utf8::Character c = Utf8::next(text);
        EXPECT_TRUE(c.wellFormed) << static_cast<unsigned>(code);
        EXPECT_EQ(c.code, code);
        EXPECT_EQ(c.bytes, text.size());
    }
}
