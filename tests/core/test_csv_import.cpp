#include "core/team/CsvImport.h"
#include "core/team/Team.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using CsvImport::LineError;
using CsvImport::Problem;

namespace {

PersonDetails Person(std::string name, std::string month, std::string day, std::string year)
{
    return PersonDetails{.name = std::move(name), .day = std::move(day), .month = std::move(month), .year = std::move(year)};
}

constexpr std::size_t kRoom = Team::kMaxPeople;

// A line whose person the team does not take.
LineError person(std::size_t line, Team::Problem problem)
{
    return {line, Problem::Person, problem};
}

} // namespace

TEST(CsvImport, ReadsNamesAndIsoDatesAfterTheHeader)
{
    const CsvImport::Result result =
        CsvImport::parse("Name,Birth date\r\nAnn,1980-03-21\r\n\"Smith, Jo \"\"J\"\"\",2050-12-31\r\n"
                         "  Bo  , 1900-01-01 \r\n",
                         kRoom);
    EXPECT_FALSE(result.tooLarge);
    EXPECT_TRUE(result.errors.empty());
    EXPECT_EQ(result.people, (std::vector<PersonDetails>{Person("Ann", "March", "21", "1980"),
                                                         Person("Smith, Jo \"J\"", "December", "31", "2050"),
                                                         Person("Bo", "January", "1", "1900")}));
}

TEST(CsvImport, SemicolonsTabsByteOrderMarkAndWindows1252)
{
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
    const std::string file = "name,birth date\n"            // 1
                             "Ann,1980-03-21\n"             // 2
                             ",1980-03-21\n"                // 3
                             "Bob\n"                        // 4
                             "\n"                           // 5: skipped
                             "Cy,21.03.1980\n"              // 6
                             "Di,1980-02-30\n"              // 7
                             "Ed,1899-12-31\n"              // 8
                             "Fa,1980-13-01\n"              // 9
                             "Gus,1980-03-21,boss\n"        // 10
                             "Hal,1980-03-21,,\n"           // 11: empty columns are fine
                             "\"Ida\nMay\",2000-02-29\n"    // 12-13: a line break inside quotes
                             "Jo,1900-02-29\n"              // 14
                             "Kim,,\n"                      // 15
                             "Lu,1980-3-21\n"               // 16
                             "\"Max,1980-03-21\n";          // 17: never closed
    const CsvImport::Result result = CsvImport::parse(file, kRoom);
    EXPECT_EQ(result.people, (std::vector<PersonDetails>{Person("Ann", "March", "21", "1980"),
                                                         Person("Hal", "March", "21", "1980"),
                                                         Person("Ida May", "February", "29", "2000")}));
    EXPECT_EQ(result.errors, (std::vector<LineError>{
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
    const std::vector<std::pair<LineError, std::string>> cases = {
        {person(3, Team::Problem::NameMissing), "Line 3: the name is empty."},
        {person(4, Team::Problem::NameTooLong), "Line 4: the name is too long."},
        {{5, Problem::DateMissing}, "Line 5: there is no birth date."},
        {{6, Problem::DateNotIso}, "Line 6: the birth date is not written as YYYY-MM-DD."},
        {{7, Problem::DateNotReal}, "Line 7: the birth date is not a date of the calendar."},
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
    EXPECT_EQ(result.errors, (std::vector<LineError>{person(5, Team::Problem::TeamFull), person(6, Team::Problem::TeamFull)}));

    const std::string atLimit = std::string(CsvImport::kMaxFileBytes - 16, ' ') + "\nAnn,1980-03-21\n";
    ASSERT_EQ(atLimit.size(), CsvImport::kMaxFileBytes);
    EXPECT_EQ(CsvImport::parse(atLimit, kRoom).people.size(), 1u);
    const CsvImport::Result large = CsvImport::parse(atLimit + "\n", kRoom);
    EXPECT_TRUE(large.tooLarge);
    EXPECT_TRUE(large.people.empty());
    EXPECT_TRUE(large.errors.empty());

    std::string longName = "name,date\n" + std::string(Team::kMaxNameBytes + 1, 'n') + ",1980-03-21\n";
    EXPECT_EQ(CsvImport::parse(longName, kRoom).errors, (std::vector<LineError>{person(2, Team::Problem::NameTooLong)}));
}

TEST(CsvImport, SummaryCountsTheAddedAndListsTheFirstFailingLines)
{
    CsvImport::Result result;
    EXPECT_EQ(CsvImport::summary(result), "Nobody was added.");
    result.people.resize(1);
    EXPECT_EQ(CsvImport::summary(result), "1 person was added.");
    result.people.resize(7);
    result.errors = {{4, Problem::DateNotIso}};
    EXPECT_EQ(CsvImport::summary(result), "7 people were added.\nThis line was not added:\n"
                                          "Line 4: the birth date is not written as YYYY-MM-DD.");
    result.errors = {person(2, Team::Problem::NameMissing), person(3, Team::Problem::NameMissing),
                     person(9, Team::Problem::TeamFull), person(10, Team::Problem::TeamFull)};
    EXPECT_EQ(CsvImport::summary(result, 2), "7 people were added.\nThese lines were not added:\n"
                                             "Line 2: the name is empty.\nLine 3: the name is empty.\n"
                                             "... and 2 more lines.");
    result.tooLarge = true;
    EXPECT_EQ(CsvImport::summary(result), "The file is larger than 1 MiB. Nobody was imported.");
}
