/*
 * Tests the team file format. write emits a header line, then one tab-separated line per person as
 * name, month, day and year, and parse reads that back into an equal Team. parse accepts a byte
 * order mark, CR LF, empty lines at the end and a last line without a line end. On any damage
 * parse returns no team, together with an Error, the Team::Problem for person faults, and the
 * 1-based line. describe turns that result into "Line N: " and the shared clause.
 */
#include "core/team/TeamFileFormat.h"

#include <gtest/gtest.h>

#include <string>

using TeamFileFormat::Error;

namespace {

// Arguments come as name, month, day, year, while the initializers follow PersonDetails' member
// order.
PersonDetails Person(std::string name, std::string month, std::string day, std::string year)
{
    return PersonDetails{.name = std::move(name), .day = std::move(day), .month = std::move(month), .year = std::move(year)};
}

// Commas, quotes, a non-ASCII name, a repeated name and a spaces-only name are all written as they
// are, since only tabs and line ends delimit.
Team Sample()
{
    Team team;
    team.add(Person("Ann", "March", "21", "1980"));
    team.add(Person("M\xC3\xBCller, Jo \"J\"", "February", "31", "2050"));
    team.add(Person("Ann", "December", "1", "1900"));
    team.add(Person(" ", "July", "9", "1999"));
    return team;
}

const std::string kHeader = "Corvalen team\t1\n";

} // namespace

TEST(TeamFileFormat, OneHeaderLineThenOneTabSeparatedLinePerPerson)
{
    EXPECT_EQ(TeamFileFormat::write(Sample()), kHeader
                                                    + "Ann\tMarch\t21\t1980\n"
                                                      "M\xC3\xBCller, Jo \"J\"\tFebruary\t31\t2050\n"
                                                      "Ann\tDecember\t1\t1900\n"
                                                      " \tJuly\t9\t1999\n");
    EXPECT_EQ(TeamFileFormat::write(Team()), kHeader);
}

TEST(TeamFileFormat, WrittenTeamsReadBackTheSame)
{
    // The round trip must hold for an empty team too.
    for (const Team& team : {Sample(), Team()}) {
        const TeamFileFormat::Result read = TeamFileFormat::parse(TeamFileFormat::write(team));
        EXPECT_EQ(read.error, Error::None);
        ASSERT_TRUE(read.team);
        EXPECT_EQ(*read.team, team);
    }

    // A full team of longest names must still fit under kMaxFileBytes, or parse would refuse the
    // file as too large.
    Team full;
    for (std::size_t i = 0; i < Team::kMaxPeople; ++i)
        full.add(Person(std::string(Team::kMaxNameBytes, static_cast<char>('a' + i % 26)), "May", "5", "2000"));
    const TeamFileFormat::Result read = TeamFileFormat::parse(TeamFileFormat::write(full));
    ASSERT_TRUE(read.team);
    EXPECT_EQ(*read.team, full);
}

TEST(TeamFileFormat, AcceptsCrLfAByteOrderMarkAndEmptyLinesAtTheEnd)
{
    // A byte order mark, CR LF line ends and trailing empty lines are all tolerated.
    const TeamFileFormat::Result read =
        TeamFileFormat::parse("\xEF\xBB\xBF" "Corvalen team\t1\r\nAnn\tMarch\t21\t1980\r\n\r\n\n");
    ASSERT_TRUE(read.team);
    ASSERT_EQ(read.team->size(), 1u);
    EXPECT_EQ(read.team->person(0).details, Person("Ann", "March", "21", "1980"));
    // The last line needs no line end.
    EXPECT_TRUE(TeamFileFormat::parse("Corvalen team\t1\nAnn\tMarch\t21\t1980").team);
}

// What is at fault: the file, or a person the team does not take.
struct Fault {
    // problem defaults to None, so file-level faults need only name the error.
    Error error;
    Team::Problem problem = Team::Problem::None;
};

// Builds the fault for a person line that Team::check rejects.
Fault person(Team::Problem problem)
{
    return {Error::Person, problem};
}

struct DamageCase {
    const char* label;
    std::string bytes;
    Fault fault;
    std::size_t line;
    const char* message;
};

class TeamFileDamage : public testing::TestWithParam<DamageCase> { };

TEST_P(TeamFileDamage, NamesTheLineAndLoadsNothing)
{
    const DamageCase& c = GetParam();
    const TeamFileFormat::Result read = TeamFileFormat::parse(c.bytes);
    // Damage of any kind loads no part of the team.
    EXPECT_FALSE(read.team);
    EXPECT_EQ(read.error, c.fault.error);
    EXPECT_EQ(read.problem, c.fault.problem);
    EXPECT_EQ(read.line, c.line);
    EXPECT_EQ(TeamFileFormat::describe(read), c.message);
}

const std::string kGood = "Ann\tMarch\t21\t1980\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, TeamFileDamage,
    testing::Values(
        DamageCase{"Empty", "", {Error::NotATeamFile}, 1, "Line 1: this is not a Corvalen team file."},
        DamageCase{"ReadingFile", "\x6d\x8e\x8b\r\n", {Error::NotATeamFile}, 1,
                   "Line 1: this is not a Corvalen team file."},
        DamageCase{"NoVersion", "Corvalen team\n" + kGood, {Error::NotATeamFile}, 1,
                   "Line 1: this is not a Corvalen team file."},
        DamageCase{"VersionZero", "Corvalen team\t0\n", {Error::NotATeamFile}, 1,
                   "Line 1: this is not a Corvalen team file."},
        DamageCase{"VersionWithSpace", "Corvalen team\t1 \n", {Error::NotATeamFile}, 1,
                   "Line 1: this is not a Corvalen team file."},
        DamageCase{"NewerVersion", "Corvalen team\t2\n" + kGood, {Error::NewerVersion}, 1,
                   "Line 1: the file was written by a newer version of Corvalen."},
        DamageCase{"HugeVersion", "Corvalen team\t99999999999999999999\n", {Error::NewerVersion}, 1,
                   "Line 1: the file was written by a newer version of Corvalen."},
        DamageCase{"EmptyLineBetween", kHeader + kGood + "\n" + kGood, {Error::EmptyLine}, 3,
                   "Line 3: the line is empty."},
        DamageCase{"ThreeFields", kHeader + kGood + "Bob\tMay\t1\n", {Error::FieldCount}, 3,
                   "Line 3: the line does not hold a name, month, day and year separated by tabs."},
        DamageCase{"FiveFields", kHeader + "Bob\tMay\t1\t1980\tx\n", {Error::FieldCount}, 2,
                   "Line 2: the line does not hold a name, month, day and year separated by tabs."},
        DamageCase{"Spaces", kHeader + "Bob May 1 1980\n", {Error::FieldCount}, 2,
                   "Line 2: the line does not hold a name, month, day and year separated by tabs."},
        DamageCase{"NoName", kHeader + kGood + kGood + "\tMay\t1\t1980\n", person(Team::Problem::NameMissing), 4,
                   "Line 4: the name is empty."},
        DamageCase{"LongName", kHeader + std::string(Team::kMaxNameBytes + 1, 'x') + "\tMay\t1\t1980\n",
                   person(Team::Problem::NameTooLong), 2, "Line 2: the name is too long."},
        DamageCase{"ControlInName", kHeader + "B\x01ob\tMay\t1\t1980\n", person(Team::Problem::NameNotText), 2,
                   "Line 2: the name holds a control character."},
        DamageCase{"Latin1Name", kHeader + "M\xFCller\tMay\t1\t1980\n", {Error::NotText}, 2,
                   "Line 2: the line is not UTF-8 text."},
        DamageCase{"DayBeforeMonth", kHeader + "Bob\t1\tMay\t1980\n", person(Team::Problem::MonthUnknown), 2,
                   "Line 2: the birth month is not a month name from January to December."},
        DamageCase{"DayWithZero", kHeader + "Bob\tMay\t01\t1980\n", person(Team::Problem::DayUnknown), 2,
                   "Line 2: the birth day is not a number from 1 to 31."},
        DamageCase{"Year2051", kHeader + "Bob\tMay\t1\t2051\n", person(Team::Problem::YearUnknown), 2,
                   "Line 2: the birth year is not a year from 1900 to 2050."},
        DamageCase{"YearWithCr", kHeader + "Bob\tMay\t1\t1980\r\r\n", person(Team::Problem::YearUnknown), 2,
                   "Line 2: the birth year is not a year from 1900 to 2050."},
        DamageCase{"TooLarge", std::string(TeamFileFormat::kMaxFileBytes + 1, 'x'), {Error::TooLarge}, 0,
                   "The file is larger than any team file can be."}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.label); });

TEST(TeamFileFormat, MoreThanTwoHundredPeopleIsDamage)
{
    std::string file = kHeader;
    for (std::size_t i = 0; i < Team::kMaxPeople; ++i)
        file += kGood;
    ASSERT_TRUE(TeamFileFormat::parse(file).team);
    file += kGood;
    const TeamFileFormat::Result read = TeamFileFormat::parse(file);
    EXPECT_FALSE(read.team);
    EXPECT_EQ(read.error, Error::Person);
    // A full team surfaces as a person fault carrying TeamFull rather than as its own Error.
    EXPECT_EQ(read.problem, Team::Problem::TeamFull);
    EXPECT_EQ(read.line, 202u);
    EXPECT_EQ(TeamFileFormat::describe(read), "Line 202: a team holds at most 200 people.");
}
