/*
 * Tests CsvImport::parse, which reads a spreadsheet export's bytes into the people the team still
 * has room for and a list of failing lines. Two texts are built from its Result: describe for one
 * LineError and summary for the whole import. A file-level problem (empty, header only, not text,
 * not CSV, too large) is set in Result::file, and each such case here comes with no people and no
 * line errors. Line numbers count physical lines from 1, header included, so a quoted line break
 * makes one record take two numbers.
 */
#include "core/team/CsvImport.h"
#include "core/team/Team.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using CsvImport::LineError;
using CsvImport::Problem;

namespace {

// Arguments come in written-date order, month before day. The designated initialisers must follow
// the struct's declared order, which puts the day first.
PersonDetails Person(std::string name, std::string month, std::string day, std::string year)
{
    return PersonDetails{
        .name = std::move(name), .day = std::move(day), .month = std::move(month), .year = std::move(year)};
}

// Room for a whole team, so TeamFull appears only where a file itself holds more people; the limit
// test passes a smaller room instead.
constexpr std::size_t kRoom = Team::kMaxPeople;

// A line whose person the team does not take.
LineError person(std::size_t line, Team::Problem problem)
{
    // The team's own reason travels as a third field beside Problem::Person. Date and layout
    // problems are written as just a line number and a CsvImport problem.
    return {line, Problem::Person, problem};
}

} // namespace

TEST(CsvImport, ReadsNamesAndIsoDatesAfterTheHeader)
{
    // The header names both columns and gives no person. CRLF ends each line. The quoted field
    // keeps its comma, and each doubled quote becomes one quote. Blanks around unquoted fields are
    // trimmed. An ISO date becomes an English month name, a day without a leading zero and the
    // year; 1900 and 2050 are both taken.
    const CsvImport::Result result =
        CsvImport::parse("Name,Birth date\r\nAnn,1980-03-21\r\n\"Smith, Jo \"\"J\"\"\",2050-12-31\r\n"
                         "  Bo  , 1900-01-01 \r\n",
                         kRoom);
    EXPECT_EQ(result.file, CsvImport::FileProblem::None);
    EXPECT_TRUE(result.errors.empty());
    EXPECT_EQ(result.people,
              (std::vector<PersonDetails>{Person("Ann", "March", "21", "1980"),
                                          Person("Smith, Jo \"J\"", "December", "31", "2050"),
                                          Person("Bo", "January", "1", "1900")}));
}

TEST(CsvImport, SemicolonsTabsByteOrderMarkAndWindows1252)
{
    // A UTF-8 byte order mark is dropped before the header is read. A semicolon or a tab separates
    // fields just as a comma does.
    EXPECT_EQ(CsvImport::parse("\xEF\xBB\xBFName;Born\nM\xC3\xBCller;1980-03-21\n", kRoom).people,
              std::vector<PersonDetails>{Person("M\xC3\xBCller", "March", "21", "1980")});
    EXPECT_EQ(CsvImport::parse("Name\tBorn\nAnn Lee\t1980-03-21\n", kRoom).people,
              std::vector<PersonDetails>{Person("Ann Lee", "March", "21", "1980")});
    // Not UTF-8: an older spreadsheet's Windows-1252.
    EXPECT_EQ(CsvImport::parse("Name,Born\nM\xFCller \x80,1980-03-21\n", kRoom).people,
              std::vector<PersonDetails>{Person("M\xC3\xBCller \xE2\x82\xAC", "March", "21", "1980")});
}

TEST(CsvImport, AFirstLineThatHoldsAPersonIsNoHeader)
{
    const CsvImport::Result result = CsvImport::parse("Ann,1980-03-21\nBob,1990-05-01", kRoom);
    EXPECT_TRUE(result.errors.empty());
    EXPECT_EQ(result.people.size(), 2u);
}

TEST(CsvImport, FailingLinesAreListedByNumberAndTheGoodOnesKept)
{
    // A header that names no known column: each line holds a name and a date.
    const std::string file = "nom,date\n" // 1
                             "Ann,1980-03-21\n" // 2
                             ",1980-03-21\n" // 3
                             "Bob\n" // 4
                             "\n" // 5: skipped
                             "Cy,21.03.1980\n" // 6
                             "Di,1980-02-30\n" // 7
                             "Ed,1899-12-31\n" // 8
                             "Fa,1980-13-01\n" // 9
                             "Gus,1980-03-21,boss\n" // 10
                             "Hal,1980-03-21,,\n" // 11: empty columns are fine
                             "\"Ida\nMay\",2000-02-29\n" // 12-13: a line break inside quotes
                             "Jo,1900-02-29\n" // 14
                             "Kim,,\n" // 15
                             "Lu,1980-3-21\n" // 16
                             "\"Max,1980-03-21\n"; // 17: never closed
    const CsvImport::Result result = CsvImport::parse(file, kRoom);
    EXPECT_EQ(result.people,
              (std::vector<PersonDetails>{Person("Ann", "March", "21", "1980"), Person("Hal", "March", "21", "1980"),
                                          Person("Ida May", "February", "29", "2000")}));
    EXPECT_EQ(result.errors,
              (std::vector<LineError>{
                  person(3, Team::Problem::NameMissing),
                  {4, Problem::DateMissing},
                  {6, Problem::DateNotIso},
                  {7, Problem::DateNotReal},
                  person(8, Team::Problem::YearUnknown),
                  {9, Problem::DateNotReal},
                  {10, Problem::ExtraColumns},
                  {14, Problem::DateNotReal},
                  {15, Problem::DateMissing},
                  {16, Problem::DateNotIso},
                  {17, Problem::UnclosedQuote},
              }));
}

TEST(CsvImport, DescribesEachProblem)
{
    // The expected texts give the limits as numbers, 1900 to 2050 and 200 people, so these rows
    // depend on Team's year range and kMaxPeople.
    const std::vector<std::pair<LineError, std::string>> cases = {
        {person(3, Team::Problem::NameMissing), "Line 3: the name is empty."},
        {person(4, Team::Problem::NameTooLong), "Line 4: the name is too long."},
        {{5, Problem::DateMissing}, "Line 5: there is no birth date."},
        {{6, Problem::DateNotIso}, "Line 6: the birth date is not written as YYYY-MM-DD."},
        {{7, Problem::DateNotReal}, "Line 7: the birth date is not a date of the calendar."},
        {{7, Problem::DateOrderUnknown},
         "Line 7: the birth date could be read day first or month first; write it as YYYY-MM-DD."},
        {person(8, Team::Problem::YearUnknown), "Line 8: the birth year is not a year from 1900 to 2050."},
        {{9, Problem::ExtraColumns}, "Line 9: the line holds more than a name and a birth date."},
        {{10, Problem::UnclosedQuote}, "Line 10: a quoted field is never closed."},
        {person(11, Team::Problem::TeamFull), "Line 11: a team holds at most 200 people."},
    };
    for (const auto& [error, text] : cases)
        EXPECT_EQ(CsvImport::describe(error), text);
}

TEST(CsvImport, BoundedByTheRoomLeftAndTheFileSize)
{
    std::string file = "name,date\n";
    for (int i = 0; i < 5; ++i)
        file += "P" + std::to_string(i) + ",1980-03-21\n";
    const CsvImport::Result result = CsvImport::parse(file, 3);
    EXPECT_EQ(result.people.size(), 3u);
    EXPECT_EQ(result.errors,
              (std::vector<LineError>{person(5, Team::Problem::TeamFull), person(6, Team::Problem::TeamFull)}));

    // The tail is a newline, 14 characters and a newline, 16 bytes, so the file is exactly
    // kMaxFileBytes. Its all-blank first line is skipped rather than read as a header, and Ann is
    // still imported.
    const std::string atLimit = std::string(CsvImport::kMaxFileBytes - 16, ' ') + "\nAnn,1980-03-21\n";
    ASSERT_EQ(atLimit.size(), CsvImport::kMaxFileBytes);
    EXPECT_EQ(CsvImport::parse(atLimit, kRoom).people.size(), 1u);
    // One byte more and the whole file is refused up front: no people, no line errors, only the
    // file problem.
    const CsvImport::Result large = CsvImport::parse(atLimit + "\n", kRoom);
    EXPECT_EQ(large.file, CsvImport::FileProblem::TooLarge);
    EXPECT_TRUE(large.people.empty());
    EXPECT_TRUE(large.errors.empty());

    std::string longName = "name,date\n" + std::string(Team::kMaxNameBytes + 1, 'n') + ",1980-03-21\n";
    EXPECT_EQ(CsvImport::parse(longName, kRoom).errors,
              (std::vector<LineError>{person(2, Team::Problem::NameTooLong)}));
}

TEST(CsvImport, SummaryCountsTheAddedAndListsTheFirstFailingLines)
{
    CsvImport::Result result;
    // A default Result has no people, no errors and no file problem.
    EXPECT_EQ(CsvImport::summary(result), "Nobody was added.");
    result.people.resize(1);
    EXPECT_EQ(CsvImport::summary(result), "1 person was added.");
    result.people.resize(7);
    result.errors = {{4, Problem::DateNotIso}};
    EXPECT_EQ(CsvImport::summary(result),
              "7 people were added.\nThis line was not added:\n"
              "Line 4: the birth date is not written as YYYY-MM-DD.");
    result.errors = {person(2, Team::Problem::NameMissing), person(3, Team::Problem::NameMissing),
                     person(9, Team::Problem::TeamFull), person(10, Team::Problem::TeamFull)};
    // The second argument caps how many failing lines are listed, and the rest are counted in a
    // closing line. With the default, the file cases below list four lines in full.
    EXPECT_EQ(CsvImport::summary(result, 2),
              "7 people were added.\nThese lines were not added:\n"
              "Line 2: the name is empty.\nLine 3: the name is empty.\n"
              "... and 2 more lines.");
    // A file problem replaces the whole summary: the 7 people and 4 errors still set in result are
    // not mentioned.
    result.file = CsvImport::FileProblem::TooLarge;
    EXPECT_EQ(CsvImport::summary(result), "The file is larger than 1 MiB. Nobody was imported.");
}

namespace {

using CsvImport::FileProblem;

// A file as a spreadsheet or another program writes it, and what the import
// makes of it: the people, the failing lines and what the user is told.
struct FileCase {
    std::string label;
    std::string bytes;
    std::vector<PersonDetails> people;
    std::vector<LineError> errors;
    std::string message;
    // Left at None by each case that gets as far as reading lines.
    FileProblem file = FileProblem::None;
};

// Every byte of the literal, NULs included.
template <std::size_t N>
std::string bytesOf(const char (&literal)[N])
{
    // N counts the literal's closing NUL, which is dropped. The length-taking constructor keeps
    // the embedded NULs, which a constructor reading up to the first NUL would cut off.
    return std::string(literal, N - 1);
}

std::string tooManyPeople()
{
    std::string file = "Name,DOB\n";
    for (std::size_t i = 0; i <= Team::kMaxPeople; ++i)
        file += "P" + std::to_string(i) + ",1980-03-21\n";
    return file;
}

std::vector<PersonDetails> firstPeople()
{
    std::vector<PersonDetails> people;
    // The people that fit, in file order: parse keeps the first ones and refuses the rest.
    for (std::size_t i = 0; i < Team::kMaxPeople; ++i)
        people.push_back(Person("P" + std::to_string(i), "March", "21", "1980"));
    return people;
}

const std::string kNotText = "This is not a CSV text file. Save the spreadsheet as CSV and import that file.";
const std::string kEmpty = "The file is empty. Nobody was imported.";

// With a recognised header, columns are found by name in any order and unknown columns are
// ignored. A row longer than the header is still read, and rows holding only separators are
// skipped without an error. Without a header a line must hold just a name and a date, so any
// further value is ExtraColumns.
std::vector<FileCase> fileCases()
{
    return {
        {"ExcelExtraColumnsAndQuotes",
         "Employee ID,Full Name,Department,Date of Birth,Email\r\n"
         "1001,\"Smith, Ann\",Sales,1980-03-21,ann@example.com\r\n"
         "1002,Bob Lee,\"R&D, \"\"Lab\"\"\",1975-05-01T00:00:00,\r\n"
         ",,,,\r\n"
         "1003,Cy Dunn,,21 March 1980,cy@example.com,more,than,the,header\r\n",
         {Person("Smith, Ann", "March", "21", "1980"), Person("Bob Lee", "May", "1", "1975"),
          Person("Cy Dunn", "March", "21", "1980")},
         {},
         "3 people were added."},
        {"SemicolonsAndByteOrderMark",
         "\xEF\xBB\xBF\"Name\";\"Birthday\";\"Team\"\r\nM\xC3\xBCller;March 21, 1980;Ops\r\nAnn;1990-12-01;Ops\r\n",
         {Person("M\xC3\xBCller", "March", "21", "1980"), Person("Ann", "December", "1", "1990")},
         {},
         "2 people were added."},
        // Windows-1252 text behind a UTF-8 mark, as some converters leave it.
        {"ByteOrderMarkOnWindows1252",
         "\xEF\xBB\xBF"
         "DOB;Name\r\n1980-03-21;M\xFCller\r\n",
         {Person("M\xC3\xBCller", "March", "21", "1980")},
         {},
         "1 person was added."},
        {"ExcelSeparatorLine",
         "sep=;\r\nName;Birth date;Note\r\nAnn;1980-03-21;x, y\r\nBo;1980-13-01;\r\n",
         {Person("Ann", "March", "21", "1980")},
         {{4, Problem::DateNotReal}},
         "1 person was added.\nThis line was not added:\nLine 4: the birth date is not a date of the calendar."},
        {"ReorderedColumns",
         "Birth Date,E-mail,NAME\n1980-03-21,ann@example.com,Ann\n1975-05-01,,Bob\n",
         {Person("Ann", "March", "21", "1980"), Person("Bob", "May", "1", "1975")},
         {},
         "2 people were added."},
        {"FirstAndLastName",
         "First name,Last name,Born\nAnn,Smith,1980-03-21\nBob,,1975-05-01\n,,1975-05-01\n",
         {Person("Ann Smith", "March", "21", "1980"), Person("Bob", "May", "1", "1975")},
         {person(4, Team::Problem::NameMissing)},
         "2 people were added.\nThis line was not added:\nLine 4: the name is empty."},
        {"SurnameFirst",
         "Surname\tFirst Name\tDOB\tDept\nSmith\tAnn\t1980-03-21\tOps\n",
         {Person("Ann Smith", "March", "21", "1980")},
         {},
         "1 person was added."},
        // A full name column wins over the parts.
        {"FullNameBesideTheParts",
         "First name,Last name,Name,Birthday\nAnn,Smith,\"Smith, Ann\",1980-03-21\n",
         {Person("Smith, Ann", "March", "21", "1980")},
         {},
         "1 person was added."},
        {"NoHeaderTwoColumns",
         "Ann,1980-03-21\nBob,1990-05-01,boss\n",
         {Person("Ann", "March", "21", "1980")},
         {{2, Problem::ExtraColumns}},
         "1 person was added.\nThis line was not added:\nLine 2: the line holds more than a name and a birth date."},
        // A name column but no date column known: the header of the two-column rule.
        {"UnknownDateHeaderTwoColumns",
         "Name,Geburtsdatum\nAnn,1980-03-21\n",
         {Person("Ann", "March", "21", "1980")},
         {},
         "1 person was added."},
        {"BadDatesAmongGoodOnes",
         "Name,Date of birth\nAnn,1980-03-21\nBob,03/04/1980\nCy,\"Mar 21, 1980\"\nDi,21/03/1980\nEd,1980-02-30\n"
         "Fay,\n",
         {Person("Ann", "March", "21", "1980"), Person("Cy", "March", "21", "1980")},
         {{3, Problem::DateOrderUnknown},
          {5, Problem::DateNotIso},
          {6, Problem::DateNotReal},
          {7, Problem::DateMissing}},
         "2 people were added.\nThese lines were not added:\n"
         "Line 3: the birth date could be read day first or month first; write it as YYYY-MM-DD.\n"
         "Line 5: the birth date is not written as YYYY-MM-DD.\n"
         "Line 6: the birth date is not a date of the calendar.\n"
         "Line 7: there is no birth date."},
        {"TooManyPeople",
         tooManyPeople(),
         firstPeople(),
         {person(Team::kMaxPeople + 2, Team::Problem::TeamFull)},
         "200 people were added.\nThis line was not added:\nLine 202: a team holds at most 200 people."},
        {"EmptyFile", "", {}, {}, kEmpty, FileProblem::Empty},
        {"OnlyByteOrderMarkAndBlanks", "\xEF\xBB\xBF \r\n\t\r\n", {}, {}, kEmpty, FileProblem::Empty},
        {"OnlyEmptyRows", ",,,\r\n,,,\r\n", {}, {}, kEmpty, FileProblem::Empty},
        {"HeaderOnly",
         "Name,Birth date\r\n",
         {},
         {},
         "The file holds only a header line. Nobody was imported.",
         FileProblem::HeaderOnly},
        {"Binary",
         bytesOf("\x7F"
                 "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0,1980-03-21\n"),
         {},
         {},
         kNotText,
         FileProblem::NotText},
        {"ZipArchive",
         bytesOf("PK\x03\x04\x14\0\x06\0\x08\0\0\0!\0[Content_Types].xml"),
         {},
         {},
         kNotText,
         FileProblem::NotText},
        // Only the signature's control characters tell.
        {"ZipSignatureBeforeText", "PK\x03\x04Name,DOB\nAnn,1980-03-21\n", {}, {}, kNotText, FileProblem::NotText},
        {"Utf16", bytesOf("\xFF\xFEN\0a\0m\0e\0"), {}, {}, kNotText, FileProblem::NotText},
        {"TextNotCsv",
         "Shopping list\n\nMilk\nBread\n",
         {},
         {},
         "This is not a CSV file: no line holds a name and a birth date separated by a comma, a semicolon or a "
         "tab.",
         FileProblem::NotCsv},
        {"TooLarge",
         std::string(CsvImport::kMaxFileBytes + 1, 'x'),
         {},
         {},
         "The file is larger than 1 MiB. Nobody was imported.",
         FileProblem::TooLarge},
    };
}

class CsvFile : public testing::TestWithParam<FileCase> { };

} // namespace

TEST_P(CsvFile, GivesItsPeopleAndMessage)
{
    const FileCase& c = GetParam();
    // Each file gets room for a full team, so only TooManyPeople reaches TeamFull.
    const CsvImport::Result result = CsvImport::parse(c.bytes, kRoom);
    EXPECT_EQ(result.file, c.file);
    EXPECT_EQ(result.people, c.people);
    EXPECT_EQ(result.errors, c.errors);
    EXPECT_EQ(CsvImport::summary(result), c.message);
}

INSTANTIATE_TEST_SUITE_P(Files, CsvFile, testing::ValuesIn(fileCases()),
                         [](const testing::TestParamInfo<FileCase>& info) { return info.param.label; });

namespace {

struct HeaderCase {
    std::string label;
    std::string header;
    std::string name;
};

// googletest finds this through argument-dependent lookup and prints only the header line when a
// row fails, instead of the struct's raw bytes.
void PrintTo(const HeaderCase& c, std::ostream* out)
{
    *out << c.header;
}

// The birth-date column first: only a header that is recognised reads it.
class CsvHeader : public testing::TestWithParam<HeaderCase> { };

} // namespace

TEST_P(CsvHeader, NamesTheColumns)
{
    // The date comes first and the name third, with Lee in a fourth column, so the line fits no
    // two-column layout. It imports only through a recognised header, and Lee joins the name only
    // where a last-name column is named.
    const CsvImport::Result result = CsvImport::parse(GetParam().header + "\n1980-03-21,x,Ann,Lee\n", kRoom);
    EXPECT_TRUE(result.errors.empty());
    EXPECT_EQ(result.people, std::vector<PersonDetails>{Person(GetParam().name, "March", "21", "1980")});
}

// The spellings cover ignored case, blanks and quotes, underscores read as blanks, a format note
// in parentheses, and several words for the name column and its parts.
INSTANTIATE_TEST_SUITE_P(Headers, CsvHeader,
                         testing::Values(HeaderCase{"BirthDateName", "Birth date,x,Name", "Ann"},
                                         HeaderCase{"BirthdateFullName", "Birthdate,x,Full name", "Ann"},
                                         HeaderCase{"CapitalLetters", "DATE OF BIRTH,x,FULL NAME", "Ann"},
                                         HeaderCase{"DobEmployee", "DOB,x,Employee", "Ann"},
                                         HeaderCase{"BirthdayEmployeeName", "Birthday,x,Employee name", "Ann"},
                                         HeaderCase{"BornPerson", "Born,x,Person", "Ann"},
                                         HeaderCase{"QuotedWithBlanks", "\" Date of Birth \",x,\"Name\"", "Ann"},
                                         HeaderCase{"Underscores", "date_of_birth,x,full_name", "Ann"},
                                         HeaderCase{"FormatInParentheses", "Date of birth (YYYY-MM-DD),x,Name", "Ann"},
                                         HeaderCase{"FirstAndLastName", "Birthday,x,First name,Last name", "Ann Lee"},
                                         HeaderCase{"GivenNameAndSurname", "Birthday,x,Given name,Surname", "Ann Lee"}),
                         [](const testing::TestParamInfo<HeaderCase>& info) { return info.param.label; });

namespace {

struct DateCase {
    std::string label;
    std::string text;
    std::optional<PersonDetails> person; // or the problem
    // Rejected rows that leave this out expect DateNotIso.
    Problem problem = Problem::DateNotIso;
};

class CsvDate : public testing::TestWithParam<DateCase> { };

} // namespace

TEST_P(CsvDate, IsReadOnlyWhenItsOrderIsPlain)
{
    const DateCase& c = GetParam();
    const CsvImport::Result result = CsvImport::parse("Name,Birth date\nAnn,\"" + c.text + "\"\n", kRoom);
    if (c.person) {
        EXPECT_TRUE(result.errors.empty());
        EXPECT_EQ(result.people, std::vector<PersonDetails>{*c.person});
    } else {
        EXPECT_TRUE(result.people.empty());
        EXPECT_EQ(result.errors, (std::vector<LineError>{LineError{2, c.problem}}));
    }
}

namespace {

const PersonDetails kMarch21 = Person("Ann", "March", "21", "1980");

} // namespace

// Accepted: ISO dates with an optional time after T or a blank, with seconds, fractions, Z or an
// offset; year-first slashes; and named months in several orders, with a weekday, an ordinal or
// SEPT. All-number dates whose parts are both 12 or less give DateOrderUnknown, even when both
// parts are equal. Dates that parse but do not exist give DateNotReal. The other forms give
// DateNotIso.
INSTANTIATE_TEST_SUITE_P(
    Dates, CsvDate,
    testing::Values(
        DateCase{"Iso", "1980-03-21", kMarch21}, DateCase{"IsoWithTime", "1980-03-21T00:00:00", kMarch21},
        DateCase{"IsoWithBlankAndTime", "1980-03-21 00:00:00", kMarch21},
        DateCase{"IsoWithMinutes", "1980-03-21 23:59", kMarch21},
        DateCase{"IsoUtc", "1980-03-21T13:45:30.123Z", kMarch21},
        DateCase{"IsoWithOffset", "1980-03-21T00:00:00+01:00", kMarch21},
        DateCase{"YearFirstSlashes", "1980/03/21", kMarch21}, DateCase{"DayMonthYear", "21 March 1980", kMarch21},
        DateCase{"MonthDayYear", "March 21, 1980", kMarch21},
        DateCase{"WithWeekday", "Friday, March 21, 1980", kMarch21}, DateCase{"ExcelShort", "21-Mar-1980", kMarch21},
        DateCase{"Ordinal", "Mar 21st 1980", kMarch21},
        DateCase{"Sept", "SEPT 1, 1980", Person("Ann", "September", "1", "1980")},
        DateCase{"NumbersDayOrMonth", "03/04/1980", std::nullopt, Problem::DateOrderUnknown},
        DateCase{"NumbersShort", "4/3/1980", std::nullopt, Problem::DateOrderUnknown},
        DateCase{"NumbersDots", "03.04.80", std::nullopt, Problem::DateOrderUnknown},
        DateCase{"NumbersSameDayAndMonth", "03/03/1980", std::nullopt, Problem::DateOrderUnknown},
        DateCase{"NumbersDayFirst", "21/03/1980", std::nullopt},
        DateCase{"NumbersMonthFirst", "3/21/1980", std::nullopt}, DateCase{"TwoDigitYear", "21-Mar-80", std::nullopt},
        DateCase{"IsoShortMonth", "1980-3-21", std::nullopt}, DateCase{"IsoBadTime", "1980-03-21T25:00", std::nullopt},
        DateCase{"IsoEmptyTime", "1980-03-21T", std::nullopt},
        DateCase{"SlashesWithTime", "1980/03/21T00:00", std::nullopt}, DateCase{"NoDay", "March 1980", std::nullopt},
        DateCase{"SpreadsheetSerial", "29301", std::nullopt},
        // Numbers too long for any date part (once an overflow).
        DateCase{"LongNumbers", "13333333333/1/1980", std::nullopt},
        DateCase{"LongYear", "1/2/13333333333", std::nullopt},
        DateCase{"MonthTwice", "21 March 1980 March", std::nullopt},
        DateCase{"NoMonthName", "Monday 21 Marc 1980", std::nullopt},
        DateCase{"NamedNotReal", "31 April 1980", std::nullopt, Problem::DateNotReal},
        DateCase{"DayZero", "0 March 1980", std::nullopt, Problem::DateNotReal},
        DateCase{"YearFirstNotReal", "1980/02/30", std::nullopt, Problem::DateNotReal}),
    [](const testing::TestParamInfo<DateCase>& info) { return info.param.label; });
