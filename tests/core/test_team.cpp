/*
 * Tests Team, an ordered list of at most kMaxPeople people, each stored with the sign derived from
 * the birth month and day. Team::check reports the first problem in a person's details, and add
 * and update refuse any details it faults. Team::cleanName turns a raw name into one check
 * accepts. TeamTraits counts people per trait level and lists level-3 gaps. The problem texts are
 * shared as a sentence or a line-ending clause by the team file and the CSV import.
 */
#include "core/reading/ReadingTables.h"
#include "core/team/CsvImport.h"
#include "core/team/Team.h"
#include "core/team/TeamFileFormat.h"
#include "core/team/TeamTraits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Arguments come as name, month, day, year, but the designated initializers must follow
// PersonDetails' member order, which puts day before month.
PersonDetails Person(std::string name, std::string month, std::string day, std::string year = "1980")
{
    return PersonDetails{.name = std::move(name), .day = std::move(day), .month = std::move(month), .year = std::move(year)};
}

const PersonDetails kAries = Person("Ann", "March", "21");
const PersonDetails kScorpio = Person("Sam", "October", "30", "1975");
// February 31 is accepted because check allows any day from 1 to 31 in every month; 2050 is the
// last year allowed.
const PersonDetails kPisces = Person("Pia", "February", "31", "2050");

std::vector<std::string> Names(const Team& team)
{
    std::vector<std::string> names;
    for (const Team::Person& person : team.people())
        names.push_back(person.details.name);
    return names;
}

} // namespace

TEST(Team, KeepsTheOrderOfAddingAndAllowsTheSameNameTwice)
{
    Team team;
    // add returns true on success, and the same name may appear more than once.
    EXPECT_TRUE(team.add(Person("Zoe", "January", "1")));
    EXPECT_TRUE(team.add(Person("Ann", "March", "21")));
    EXPECT_TRUE(team.add(Person("Zoe", "March", "21")));
    EXPECT_EQ(Names(team), (std::vector<std::string>{"Zoe", "Ann", "Zoe"}));
    // The sign is derived from month and day when a person is added: January 1 gives Capricorn and
    // March 21 gives Aries.
    EXPECT_EQ(team.person(0).sign, *ReadingTables::findSign("Capricorn"));
    EXPECT_EQ(team.person(1).sign, *ReadingTables::findSign("Aries"));
}

TEST(Team, UpdateAndRemoveWorkInPlace)
{
    Team team;
    team.add(kAries);
    team.add(kScorpio);
    team.add(kPisces);

    // update replaces the details and recomputes the sign from the new date.
    EXPECT_TRUE(team.update(1, Person("Sam", "May", "1")));
    EXPECT_EQ(team.person(1).details, Person("Sam", "May", "1"));
    EXPECT_EQ(team.person(1).sign, *ReadingTables::findSign("Taurus"));

    EXPECT_TRUE(team.remove(0));
    EXPECT_EQ(Names(team), (std::vector<std::string>{"Sam", "Pia"}));

    // An index past the end, or details that check rejects, must leave the team exactly as it was;
    // Team supports == for this comparison.
    const Team before = team;
    EXPECT_FALSE(team.update(2, kAries));
    EXPECT_FALSE(team.update(0, Person("", "May", "1")));
    EXPECT_FALSE(team.remove(2));
    EXPECT_EQ(team, before);
}

TEST(Team, HoldsAtMostTwoHundredPeople)
{
    Team team;
    for (std::size_t i = 0; i < Team::kMaxPeople; ++i)
        ASSERT_TRUE(team.add(Person("P" + std::to_string(i), "June", "15")));
    EXPECT_TRUE(team.full());
    EXPECT_EQ(team.room(), 0u);
    EXPECT_FALSE(team.add(kAries));
    // kMaxPeople is 200, and a refused add does not change the size.
    EXPECT_EQ(team.size(), 200u);
    // A full team can still be edited.
    EXPECT_TRUE(team.update(199, kAries));
    EXPECT_TRUE(team.remove(0));
    EXPECT_TRUE(team.add(kPisces));
}

struct CheckCase {
    const char* label;
    PersonDetails details;
    Team::Problem problem;
};

class TeamCheck : public testing::TestWithParam<CheckCase> { };

TEST_P(TeamCheck, NamesTheFirstProblem)
{
    const CheckCase& c = GetParam();
    EXPECT_EQ(Team::check(c.details), c.problem);
    Team team;
    // add succeeds exactly when check finds no problem, so both must apply the same rules.
    EXPECT_EQ(team.add(c.details), c.problem == Team::Problem::None);
}

// The empty-everything case shows the name is checked first. The name limit counts bytes and is
// inclusive. A spaces-only name passes. Tabs, line breaks, C1 controls, invalid UTF-8 and encoded
// surrogates give NameNotText. Months must be full, capitalized names. Days must be 1 to 31 with
// no leading zero. Years must be exactly the digits of 1900 to 2050, with no space.
INSTANTIATE_TEST_SUITE_P(
    Cases, TeamCheck,
    testing::Values(
        CheckCase{"Plain", Person("Ann", "March", "21"), Team::Problem::None},
        CheckCase{"Spaces", Person("  ", "March", "21"), Team::Problem::None},
        CheckCase{"Umlaut", Person("M\xC3\xBCller", "March", "21"), Team::Problem::None},
        CheckCase{"Emoji", Person("\xF0\x9F\x98\x80", "March", "21"), Team::Problem::None},
        CheckCase{"FebruaryThirtyFirst", Person("Ann", "February", "31"), Team::Problem::None},
        CheckCase{"LongestName", Person(std::string(Team::kMaxNameBytes, 'a'), "May", "1"), Team::Problem::None},
        CheckCase{"EmptyName", Person("", "March", "21"), Team::Problem::NameMissing},
        CheckCase{"EmptyNameAndMonth", Person("", "", ""), Team::Problem::NameMissing},
        CheckCase{"NameTooLong", Person(std::string(Team::kMaxNameBytes + 1, 'a'), "May", "1"),
                  Team::Problem::NameTooLong},
        CheckCase{"Tab", Person("A\tB", "May", "1"), Team::Problem::NameNotText},
        CheckCase{"LineBreak", Person("A\nB", "May", "1"), Team::Problem::NameNotText},
        CheckCase{"C1Control", Person("A\xC2\x85", "May", "1"), Team::Problem::NameNotText},
        CheckCase{"NotUtf8", Person("M\xFCller", "May", "1"), Team::Problem::NameNotText},
        CheckCase{"Surrogate", Person("\xED\xA0\x80", "May", "1"), Team::Problem::NameNotText},
        CheckCase{"LowerCaseMonth", Person("Ann", "march", "21"), Team::Problem::MonthUnknown},
        CheckCase{"NoMonth", Person("Ann", "", "21"), Team::Problem::MonthUnknown},
        CheckCase{"LeadingZeroDay", Person("Ann", "March", "01"), Team::Problem::DayUnknown},
        CheckCase{"DayThirtyTwo", Person("Ann", "March", "32"), Team::Problem::DayUnknown},
        CheckCase{"DayZero", Person("Ann", "March", "0"), Team::Problem::DayUnknown},
        CheckCase{"Year1899", Person("Ann", "March", "21", "1899"), Team::Problem::YearUnknown},
        CheckCase{"Year2051", Person("Ann", "March", "21", "2051"), Team::Problem::YearUnknown},
        CheckCase{"YearWithSpace", Person("Ann", "March", "21", "1980 "), Team::Problem::YearUnknown}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.label); });

TEST(Team, CleanNameTurnsControlsIntoSpacesAndKeepsTheRest)
{
    // Each control character becomes one space, so CR LF gives two spaces. Valid multi-byte
    // characters are kept.
    EXPECT_EQ(Team::cleanName("Ann\tLee\r\nSmith"), "Ann Lee  Smith");
    EXPECT_EQ(Team::cleanName("M\xC3\xBCller \xF0\x9F\x98\x80"), "M\xC3\xBCller \xF0\x9F\x98\x80");
    // C1 controls and DEL count as controls too.
    EXPECT_EQ(Team::cleanName("A\xC2\x85" "B\x7F"), "A B ");
    // An invalid byte is replaced by a three-byte UTF-8 sequence.
    EXPECT_EQ(Team::cleanName("M\xFCller"), "M\xEF\xBF\xBDller");
    // Stray and truncated bytes, once cleaned, yield a name that check accepts.
    EXPECT_EQ(Team::check(Person(Team::cleanName("a\x01\xFF\xC3"), "May", "1")), Team::Problem::None);
}

TEST(TeamTraits, CountsEachPersonOnceAtTheirLevelOfEveryTrait)
{
    Team team;
    team.add(kAries);
    team.add(kScorpio);
    team.add(Person("Sam again", "October", "21"));
    // Counts holds one row per trait, and each row counts people at levels 1, 2 and 3.
    const TeamTraits::Counts counts = TeamTraits::countLevels(team);
    // Aries: Motivation 2, Friendliness 1, Planning 1; Scorpio: 3, 1 and 3.
    EXPECT_EQ(counts[0], (std::array<int, 3>{0, 1, 2}));
    EXPECT_EQ(counts[3], (std::array<int, 3>{3, 0, 0}));
    EXPECT_EQ(counts[11], (std::array<int, 3>{1, 0, 2}));
    // Each person is counted once per trait, so every row sums to the team size, here 3.
    for (TraitIndex trait = 0; trait < ReadingTables::TraitCount; ++trait) {
        const auto& row = counts[static_cast<std::size_t>(trait)];
        EXPECT_EQ(row[0] + row[1] + row[2], 3) << ReadingTables::TraitNames[static_cast<std::size_t>(trait)];
    }
    // An empty team gives all-zero counts.
    EXPECT_EQ(TeamTraits::countLevels(Team()), TeamTraits::Counts{});
}

TEST(TeamTraits, GapsNameEveryTraitNobodyHasAtLevelThreeInReportOrder)
{
    Team team;
    team.add(kAries);
    team.add(kScorpio);
    // One sentence per trait nobody holds at level 3, in trait order.
    EXPECT_EQ(TeamTraits::gaps(team), (std::vector<std::string>{
                                          "Nobody on this team is at level 3 for Friendliness.",
                                          "Nobody on this team is at level 3 for Originality.",
                                          "Nobody on this team is at level 3 for Consistency.",
                                      }));

    // Pisces is high only in Friendliness, Originality and Instincts.
    Team pisces;
    pisces.add(kPisces);
    const std::vector<std::string> lines = TeamTraits::gaps(pisces);
    // A lone Pisces lacks level 3 in nine traits; the first and last lines fix the order at both
    // ends.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines.front(), "Nobody on this team is at level 3 for Motivation.");
    EXPECT_EQ(lines.back(), "Nobody on this team is at level 3 for Planning.");
    EXPECT_EQ(lines[6], "Nobody on this team is at level 3 for Energy Level.");

    // Scorpio, Gemini and Taurus between them cover every trait.
    team.add(Person("Gil", "June", "1"));
    team.add(Person("Tom", "May", "1"));
    EXPECT_TRUE(TeamTraits::gaps(team).empty());
    // An empty team reports no gaps rather than every trait.
    EXPECT_TRUE(TeamTraits::gaps(Team()).empty());
}

namespace {

struct ProblemText {
    const char* label;
    Team::Problem problem;
    const char* message;
};

class ProblemTexts : public testing::TestWithParam<ProblemText> { };

} // namespace

TEST_P(ProblemTexts, AreOneSentenceOrTheEndOfALine)
{
    std::string clause = GetParam().message;
    // describe yields the message with its first letter lowercased, for use after "Line N: ". This
    // conversion assumes the message starts with an uppercase ASCII letter.
    clause[0] = static_cast<char>(clause[0] - 'A' + 'a');
    EXPECT_EQ(Team::message(GetParam().problem), GetParam().message);
    EXPECT_EQ(Team::describe(GetParam().problem), clause);
}

INSTANTIATE_TEST_SUITE_P(
    Team, ProblemTexts,
    testing::Values(ProblemText{"NameMissing", Team::Problem::NameMissing, "The name is empty."},
                    ProblemText{"NameTooLong", Team::Problem::NameTooLong, "The name is too long."},
                    ProblemText{"NameNotText", Team::Problem::NameNotText, "The name holds a control character."},
                    ProblemText{"MonthUnknown", Team::Problem::MonthUnknown,
                                "The birth month is not a month name from January to December."},
                    ProblemText{"DayUnknown", Team::Problem::DayUnknown, "The birth day is not a number from 1 to 31."},
                    ProblemText{"YearUnknown", Team::Problem::YearUnknown, "The birth year is not a year from 1900 to 2050."},
                    ProblemText{"TeamFull", Team::Problem::TeamFull, "A team holds at most 200 people."}),
    [](const testing::TestParamInfo<ProblemText>& info) { return std::string(info.param.label); });

// The team file and the CSV import tell of the same person in the same words.
TEST(Team, TheFileAndTheImportDescribeAPersonAlike)
{
    const TeamFileFormat::Result file = TeamFileFormat::parse("Corvalen team\t1\nAnn\tMarch\t21\t1899\n");
    const CsvImport::Result csv = CsvImport::parse("Name,Birth date\nAnn,1899-03-21\n", Team::kMaxPeople);
    ASSERT_EQ(file.problem, Team::Problem::YearUnknown);
    ASSERT_EQ(csv.errors.size(), 1u);
    EXPECT_EQ(csv.errors.front().person, Team::Problem::YearUnknown);
    const std::string said = "Line 2: " + Team::describe(Team::Problem::YearUnknown);
    EXPECT_EQ(TeamFileFormat::describe(file), said);
    EXPECT_EQ(CsvImport::describe(csv.errors.front()), said);
    // No problem describes as an empty string.
    EXPECT_EQ(Team::describe(Team::Problem::None), "");
}
