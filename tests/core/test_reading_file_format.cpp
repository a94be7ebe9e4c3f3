/*
 * Tests the reading file format end to end. fieldsOf flattens two PersonDetails into eight fields,
 * and encode writes those fields as CRLF-terminated lines. parse reads bytes back into fields, and
 * peopleOf rebuilds the two people from them. Round trips check that parse(encode(fields)) and
 * peopleOf(fieldsOf(...)) return their input. When a name cannot be encoded or runs past
 * kMaxLineBytes, encode refuses the whole file, while parse cuts, drops or caps what it reads; the
 * path helpers decide which names count as reading files and what a save is called.
 */
#include "core/report/ReadingFileFormat.h"
#include "core/text/TextEncoding.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <string>

using ReadingFileFormat::EncodeError;
using ReadingFileFormat::Fields;

namespace {

// Both names hold a multi-byte UTF-8 sequence, and 31 February 2050 shows that neither fieldsOf
// nor encode checks that a date is real.
const PersonDetails kUser{"M\xC3\xBCller", "12", "March", "1980"};
const PersonDetails kCoworker{"Zo\xC3\xAB", "31", "February", "2050"};

// Builds the exact bytes expected for one field: encodeText, then the single-byte conversion, then
// CRLF. value() is called unchecked, so pass only text the conversion accepts.
std::string Line(const std::string& field)
{
    return TextEncoding::windows1252FromUtf8(TextEncoding::encodeText(field)).value() + "\r\n";
}

} // namespace

TEST(ReadingFileFormat, FieldsInLineOrder)
{
    const Fields fields = ReadingFileFormat::fieldsOf(kUser, kCoworker);
    // Each person gives name, month, day, year, with month before day, although PersonDetails
    // stores day before month.
    EXPECT_EQ(fields, (Fields{"M\xC3\xBCller", "March", "12", "1980", "Zo\xC3\xAB", "February", "31", "2050"}));
}

TEST(ReadingFileFormat, PeopleFromLinesPutEachFieldInItsPlace)
{
    const ReadingFileFormat::People people =
        ReadingFileFormat::peopleOf(Fields{"Ann", "June", "7", "1999", "Bob", "January", "5", "1900"});
    // peopleOf reads that same order, so "June" lands in month and "7" in day.
    EXPECT_EQ(people.user, (PersonDetails{.name = "Ann", .day = "7", .month = "June", .year = "1999"}));
    EXPECT_EQ(people.coworker, (PersonDetails{.name = "Bob", .day = "5", .month = "January", .year = "1900"}));

    // fieldsOf followed by peopleOf must return both people unchanged.
    const ReadingFileFormat::People back = ReadingFileFormat::peopleOf(ReadingFileFormat::fieldsOf(kUser, kCoworker));
    EXPECT_EQ(back.user, kUser);
    EXPECT_EQ(back.coworker, kCoworker);
}

TEST(ReadingFileFormat, EightEncodedLinesEachEndingInCrLf)
{
    const auto file = ReadingFileFormat::encode(ReadingFileFormat::fieldsOf(kUser, kCoworker));
    ASSERT_EQ(file.error, EncodeError::None);
    // Built with Line field by field, so the file must be exactly the eight encoded lines with
    // nothing before or after them.
    std::string expected;
    for (const std::string& field : ReadingFileFormat::fieldsOf(kUser, kCoworker))
        expected += Line(field);
    EXPECT_EQ(file.bytes, expected);
    int crlf = 0;
    for (std::size_t i = 0; i < file.bytes.size(); ++i) {
        // Compared as unsigned char so bytes above 127 are not read as negative.
        const auto byte = static_cast<unsigned char>(file.bytes[i]);
        if (byte == '\r') {
            // Stops the test if a CR is the last byte rather than reading past the end.
            ASSERT_LT(i + 1, file.bytes.size());
            EXPECT_EQ(file.bytes[i + 1], '\n');
            ++crlf;
            // Skips the LF so it is not held to the kEncodingOffset check below.
            ++i;
            continue;
        }
        EXPECT_GE(byte, TextEncoding::kEncodingOffset) << "at " << i;
    }
    // One CRLF for each of the eight fields.
    EXPECT_EQ(crlf, 8);
    // The umlaut is one byte, not two.
    EXPECT_EQ(file.bytes.substr(0, 8), Line("M\xC3\xBCller"));
}

TEST(ReadingFileFormat, SaveThenParseGivesTheFieldsBack)
{
    const Fields fields = ReadingFileFormat::fieldsOf(kUser, kCoworker);
    EXPECT_EQ(ReadingFileFormat::parse(ReadingFileFormat::encode(fields).bytes), fields);
}

// label names the generated test, name replaces the coworker's name, and error is what encode must
// report.
struct RefusedCase {
    const char* label;
    std::string name;
    EncodeError error;
};

class Refused : public testing::TestWithParam<RefusedCase> { };

TEST_P(Refused, NothingToWrite)
{
    PersonDetails coworker = kCoworker;
    // Only the last person's name is bad, so empty bytes show that encode drops the whole file
    // rather than writing the earlier lines.
    coworker.name = GetParam().name;
    const auto file = ReadingFileFormat::encode(ReadingFileFormat::fieldsOf(kUser, coworker));
    EXPECT_EQ(file.error, GetParam().error);
    EXPECT_TRUE(file.bytes.empty());
}

// TooLong is one byte over kMaxLineBytes, and LongestNameFits covers exactly kMaxLineBytes,
// pinning the boundary from both sides.
INSTANTIATE_TEST_SUITE_P(ReadingFileFormat, Refused,
                         testing::Values(RefusedCase{"Cyrillic", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD",
                                                     EncodeError::Unencodable},
                                         RefusedCase{"Emoji", "Sam \xF0\x9F\x98\x80", EncodeError::Unencodable},
                                         RefusedCase{"Chinese", "\xE6\x9D\x8E", EncodeError::Unencodable},
                                         RefusedCase{"TooLong", std::string(ReadingFileFormat::kMaxLineBytes + 1, 'a'),
                                                     EncodeError::TooLong}),
                         [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.label); });

TEST(ReadingFileFormat, LongestNameFits)
{
    PersonDetails user = kUser;
    user.name = std::string(ReadingFileFormat::kMaxLineBytes, 'a');
    const Fields fields = ReadingFileFormat::fieldsOf(user, kCoworker);
    const auto file = ReadingFileFormat::encode(fields);
    ASSERT_EQ(file.error, EncodeError::None);
    EXPECT_EQ(ReadingFileFormat::parse(file.bytes), fields);
}

TEST(ReadingFileFormat, ControlCharactersAreLeftOutOfAName)
{
    PersonDetails user = kUser;
    user.name = "Ann\tLee";
    const auto file = ReadingFileFormat::encode(ReadingFileFormat::fieldsOf(user, kCoworker));
    ASSERT_EQ(file.error, EncodeError::None);
    // The tab is dropped rather than refused, and field 0 is the user's name.
    EXPECT_EQ(ReadingFileFormat::parse(file.bytes)[0], "AnnLee");
}

struct ParseCase {
    const char* label;
    std::string bytes;
    Fields fields;
};

class Parsing : public testing::TestWithParam<ParseCase> { };

// The result has one field per line, up to eight: Empty gives none, ShortFile gives three and
// NineLines loses the ninth.
TEST_P(Parsing, AnyBytesGiveEightFields)
{
    EXPECT_EQ(ReadingFileFormat::parse(GetParam().bytes), GetParam().fields);
}

// LfOnly shows a bare LF ends a line. MissingLastLineEnd keeps a final unterminated line. NulBytes
// turns raw a and b into AB, so bytes are not copied through unchanged, and it drops the NUL.
// BareCr drops a lone CR without ending the line. ControlBytesOnly still yields one empty field.
INSTANTIATE_TEST_SUITE_P(
    ReadingFileFormat, Parsing,
    testing::Values(ParseCase{"Empty", "", {}},
                    ParseCase{
                        "LfOnly", Line("Ann").substr(0, 3) + "\n" + Line("May").substr(0, 3) + "\n", {"Ann", "May"}},
                    ParseCase{"MissingLastLineEnd", Line("Ann") + Line("May").substr(0, 3), {"Ann", "May"}},
                    ParseCase{"ShortFile", Line("Ann") + Line("May") + Line("3"), {"Ann", "May", "3"}},
                    ParseCase{"NulBytes", std::string("a\0b", 3) + "\r\n", {"AB"}},
                    ParseCase{"BlankLines", "\r\n\r\n" + Line("Bob"), {"", "", "Bob"}},
                    ParseCase{"NineLines",
                              Line("1") + Line("2") + Line("3") + Line("4") + Line("5") + Line("6") + Line("7")
                                  + Line("8") + Line("9"),
                              {"1", "2", "3", "4", "5", "6", "7", "8"}},
                    ParseCase{"BareCrStaysInTheLine", Line("Ann").substr(0, 3) + "\r" + Line("Bob"), {"AnnBob"}},
                    ParseCase{"ControlBytesOnly", std::string("\x01\x02\x1f\0\x0b\r\n", 7), {""}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.label); });

TEST(ReadingFileFormat, BinaryJunkGivesFieldsWithoutControls)
{
    std::string junk;
    // 167 is odd, so each run of 256 values of i covers every byte value once, and 4096 gives
    // sixteen such runs.
    for (int i = 0; i < 4096; ++i)
        junk += static_cast<char>((i * 167 + 13) & 0xFF);
    const Fields fields = ReadingFileFormat::parse(junk);
    for (const std::string& field : fields) {
        for (const char c : field) {
            EXPECT_FALSE(c == '\r' || c == '\n' || c == '\0');
        }
        // Whatever parse keeps must be encodable again.
        EXPECT_TRUE(TextEncoding::canEncodeText(field));
    }
}

TEST(ReadingFileFormat, EndlessLineIsCutAndTheRestIgnored)
{
    // A line twice kMaxReadBytes long is cut to kMaxLineBytes, and Bob, lying past the read limit,
    // never appears; fields 1 to 7 come back empty.
    std::string bytes(ReadingFileFormat::kMaxReadBytes * 2, 'a');
    bytes += "\r\n" + Line("Bob");
    const Fields fields = ReadingFileFormat::parse(bytes);
    EXPECT_EQ(fields[0].size(), ReadingFileFormat::kMaxLineBytes);
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(fields[i], "") << i;
}

TEST(ReadingFileFormat, OverlongLineSkipsToTheNextLine)
{
    // Ten bytes over the limit are skipped up to the CRLF, so the next line is still read as field
    // 1.
    const std::string bytes = std::string(ReadingFileFormat::kMaxLineBytes + 10, 'a') + "\r\n" + Line("Bob");
    const Fields fields = ReadingFileFormat::parse(bytes);
    EXPECT_EQ(fields[0].size(), ReadingFileFormat::kMaxLineBytes);
    EXPECT_EQ(fields[1], "Bob");
}

TEST(ReadingFileFormat, AnUnencodableNameIsNamedWithItsFirstSuchCharacter)
{
    const PersonDetails user{"Ann", "1", "July", "1990"};
    // The coworker's name holds two refused characters, and the report must name the earlier one,
    // U+1F600.
    const PersonDetails coworker{"Sam \xF0\x9F\x98\x80 \xD0\x98", "2", "October", "1991"};
    const ReadingFileFormat::EncodedFile file = ReadingFileFormat::encode(ReadingFileFormat::fieldsOf(user, coworker));
    EXPECT_EQ(file.error, ReadingFileFormat::EncodeError::Unencodable);
    EXPECT_TRUE(file.bytes.empty());
    // field tells which of the eight fields failed, here the coworker's name.
    EXPECT_EQ(file.field, ReadingFileFormat::CoworkerName);
    EXPECT_EQ(file.character, U'\U0001F600');
}

struct ExtensionCase {
    const char* path;
    bool accepted;
};

class Extension : public testing::TestWithParam<ExtensionCase> { };

// The check is case-sensitive on the last three characters and needs no dot: readingcwc and cwc
// pass, while wc and the empty path fail.
TEST_P(Extension, LastThreeCharactersExactly)
{
    EXPECT_EQ(ReadingFileFormat::hasReadingExtension(GetParam().path), GetParam().accepted) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(
    ReadingFileFormat, Extension,
    testing::Values(ExtensionCase{"/home/a/reading.cwc", true}, ExtensionCase{"/home/a/reading.CWC", false},
                    ExtensionCase{"/home/a/reading.Cwc", false}, ExtensionCase{"/home/a/reading.cwC", false},
                    ExtensionCase{"/home/a/reading.txt", false}, ExtensionCase{"/home/a/readingcwc", true},
                    ExtensionCase{"cwc", true}, ExtensionCase{"wc", false}, ExtensionCase{"", false}),
    [](const testing::TestParamInfo<ExtensionCase>& info) { return caseName(info.param.path); });

struct SavedPathCase {
    const char* chosen;
    const char* saved;
};

class SavedPath : public testing::TestWithParam<SavedPathCase> { };

TEST_P(SavedPath, EndsInTheExtensionThatOpeningTakes)
{
    const std::string saved = ReadingFileFormat::savedPath(GetParam().chosen);
    EXPECT_EQ(saved, GetParam().saved);
    EXPECT_TRUE(ReadingFileFormat::hasReadingExtension(saved));
}

// Upper-case or mixed-case extensions and a trailing dot are kept, and .cwc is appended after
// them.
INSTANTIATE_TEST_SUITE_P(ReadingFileFormat, SavedPath,
                         testing::Values(SavedPathCase{"/home/a/reading.cwc", "/home/a/reading.cwc"},
                                         SavedPathCase{"/home/a/reading.txt", "/home/a/reading.txt.cwc"},
                                         SavedPathCase{"/home/a/reading.CWC", "/home/a/reading.CWC.cwc"},
                                         SavedPathCase{"/home/a/reading.Cwc", "/home/a/reading.Cwc.cwc"},
                                         SavedPathCase{"/home/a/reading", "/home/a/reading.cwc"},
                                         SavedPathCase{"/home/a/readingcwc", "/home/a/readingcwc.cwc"},
                                         SavedPathCase{"/home/a/reading.", "/home/a/reading..cwc"},
                                         SavedPathCase{"/home/a/.cwc", "/home/a/.cwc"}),
                         [](const testing::TestParamInfo<SavedPathCase>& info) { return caseName(info.param.chosen); });
