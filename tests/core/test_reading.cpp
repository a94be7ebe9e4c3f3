/*
 * Checks the reading lookups. It tests sunSignOf against the day on each side of every sign change
 * and against malformed month and day text, and findSign's exact-name lookup. It also checks the
 * trait level and sentence tables and the 144-slot key and text arrays behind lookUpPair. Each
 * parameterized suite carries its cases in a small struct with a PrintTo overload and a name
 * generator, so a failure names its input. The pair tests rely on slot 12*i + j holding signs i
 * and j, with one paragraph shared by both orders. The last test calls loadReadingTables twice and
 * expects the pair arrays, and the object pairKeys returns, to stay the same.
 */
#include "core/reading/ReadingTables.h"
#include "core/reading/SunSign.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace ReadingTables;

namespace {

// One sunSignOf case: the month and day as text, and the expected sign name. An empty sign is the
// expected result for a month that is not recognized.
struct SignCase {
    const char* month;
    const char* day;
    const char* sign;
};

// gtest prints a parameter through this overload when a case fails; without it, a struct with no
// stream operator is shown as raw bytes.
void PrintTo(const SignCase& c, std::ostream* os)
{
    *os << '"' << c.month << "\" \"" << c.day << "\" -> \"" << c.sign << '"';
}

class SunSignOf : public testing::TestWithParam<SignCase> { };

// Joins month and day, each passed through caseName. Within any one instantiation, no two cases
// share both month and day.
std::string signCaseName(const testing::TestParamInfo<SignCase>& info)
{
    return caseName(info.param.month) + "_" + caseName(info.param.day);
}

TEST_P(SunSignOf, GivesTheSignOfTheBoundaryTable)
{
    EXPECT_EQ(sunSignOf(GetParam().month, GetParam().day), GetParam().sign);
}

// The cases sit on both sides of each change of sign, e.g. January 19 is Capricorn and January 20
// is Aquarius. February 30 and 31 still get Pisces, so the expected results check no month
// lengths.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, SunSignOf,
    testing::Values(SignCase{"January", "1", "Capricorn"}, SignCase{"January", "19", "Capricorn"},
                    SignCase{"January", "20", "Aquarius"}, SignCase{"February", "18", "Aquarius"},
                    SignCase{"February", "19", "Pisces"}, SignCase{"February", "30", "Pisces"},
                    SignCase{"February", "31", "Pisces"}, SignCase{"March", "1", "Pisces"},
                    SignCase{"March", "20", "Pisces"}, SignCase{"March", "21", "Aries"},
                    SignCase{"March", "31", "Aries"}, SignCase{"April", "20", "Aries"},
                    SignCase{"April", "21", "Taurus"}, SignCase{"May", "20", "Taurus"}, SignCase{"May", "21", "Gemini"},
                    SignCase{"June", "20", "Gemini"}, SignCase{"June", "21", "Cancer"},
                    SignCase{"July", "20", "Cancer"}, SignCase{"July", "21", "Leo"}, SignCase{"July", "22", "Leo"},
                    SignCase{"August", "20", "Leo"}, SignCase{"August", "21", "Virgo"},
                    SignCase{"August", "22", "Virgo"}, SignCase{"September", "20", "Virgo"},
                    SignCase{"September", "21", "Libra"}, SignCase{"September", "22", "Libra"},
                    SignCase{"October", "20", "Libra"}, SignCase{"October", "21", "Scorpio"},
                    SignCase{"October", "22", "Scorpio"}, SignCase{"November", "20", "Scorpio"},
                    SignCase{"November", "21", "Sagittarius"}, SignCase{"December", "20", "Sagittarius"},
                    SignCase{"December", "21", "Capricorn"}, SignCase{"December", "31", "Capricorn"}),
    signCaseName);

// Months must match exactly: a lower-case or all-capital name, an abbreviation, the empty string,
// or a leading or trailing space all give the empty sign.
INSTANTIATE_TEST_SUITE_P(MonthsThatAreNotMonths, SunSignOf,
                         testing::Values(SignCase{"january", "5", ""}, SignCase{"Jan", "25", ""}, SignCase{"", "1", ""},
                                         SignCase{"March ", "25", ""}, SignCase{" March", "25", ""},
                                         SignCase{"MARCH", "25", ""}),
                         signCaseName);

// The window only ever hands over "1" to "31"; any other day text is read like
// a leading decimal number and never fails.
INSTANTIATE_TEST_SUITE_P(DaysThatAreNotWholeNumbers, SunSignOf,
                         testing::Values(SignCase{"January", "", "Capricorn"}, SignCase{"January", "abc", "Capricorn"},
                                         SignCase{"January", "20abc", "Aquarius"},
                                         SignCase{"January", " 25", "Aquarius"},
                                         SignCase{"January", "-25", "Capricorn"},
                                         SignCase{"January", "+25", "Aquarius"},
                                         SignCase{"January", "19.9", "Capricorn"},
                                         SignCase{"January", "99999999999999999999999999", "Aquarius"},
                                         SignCase{"January", "020", "Aquarius"}),
                         signCaseName);

// On a hit the result compares equal to the sign's index, and on a miss it tests false. Aries 0,
// Sagittarius 8 and Pisces 11 pin down the order of SignNames. Any change of case, any added space
// or any extra text is a miss.
TEST(FindSign, FindsExactNamesOnly)
{
    EXPECT_EQ(findSign("Aries"), 0);
    EXPECT_EQ(findSign("Pisces"), 11);
    EXPECT_EQ(findSign("Sagittarius"), 8);
    for (const char* miss : {"aries", "Aries ", " Aries", "", "ARIES", "Aries-Aries"})
        EXPECT_FALSE(findSign(miss)) << '"' << miss << '"';
}

// Round-trips every name in SignNames. A duplicated name would make findSign return the earlier
// index and fail here.
TEST(FindSign, EveryNameAtItsOwnIndex)
{
    for (int s = 0; s < SignCount; ++s)
        EXPECT_EQ(findSign(SignNames[s]), s);
}

// The levels as printed per sign (the table is stored per trait), so a
// transposition slip in the stored table shows up here.
TEST(TraitLevels, MatchTheTableBySign)
{
    const int bySign[12][12] = {
        {2, 1, 2, 1, 2, 3, 1, 2, 1, 3, 1, 1}, // Aries
        {3, 2, 3, 2, 1, 3, 1, 3, 3, 1, 3, 3}, // Taurus
        {1, 1, 2, 3, 3, 1, 2, 2, 1, 3, 2, 2}, // Gemini
        {2, 2, 3, 2, 2, 3, 3, 1, 3, 1, 3, 2}, // Cancer
        {3, 1, 1, 2, 3, 3, 2, 2, 2, 3, 1, 2}, // Leo
        {2, 3, 3, 2, 1, 1, 1, 2, 3, 1, 3, 2}, // Virgo
        {1, 2, 1, 3, 3, 1, 2, 1, 2, 2, 1, 1}, // Libra
        {3, 3, 3, 1, 1, 3, 3, 3, 2, 2, 3, 3}, // Scorpio
        {1, 1, 1, 3, 2, 2, 1, 2, 1, 3, 1, 2}, // Sagittarius
        {3, 2, 3, 1, 1, 3, 1, 2, 3, 1, 3, 3}, // Capricorn
        {2, 2, 1, 2, 3, 3, 2, 2, 2, 3, 2, 3}, // Aquarius
        {1, 2, 1, 3, 3, 1, 3, 1, 1, 1, 1, 2}, // Pisces
    };
    // TraitLevels is indexed [trait][sign] while bySign is [sign][trait]. The swapped subscripts
    // are what catch a transposed table.
    for (int s = 0; s < SignCount; ++s) {
        for (int t = 0; t < TraitCount; ++t)
            EXPECT_EQ(TraitLevels[t][s], bySign[s][t]) << SignNames[s] << " " << TraitNames[t];
    }
}

// Reads two columns by index: 7 is Scorpio and 11 is Pisces in SignNames order. In bySign,
// Scorpio's row holds eight 3s (traits 0, 1, 2, 5, 6, 7, 10, 11) and Pisces' row seven 1s.
TEST(TraitLevels, ScorpioAndPiscesCounts)
{
    int scorpioHigh = 0, piscesLow = 0;
    for (int t = 0; t < TraitCount; ++t) {
        scorpioHigh += TraitLevels[t][7] == 3;
        piscesLow += TraitLevels[t][11] == 1;
    }
    EXPECT_EQ(scorpioHigh, 8);
    EXPECT_EQ(piscesLow, 7);
}

struct SentenceCase {
    const char* sign;
    const char* trait;
    const char* sentence;
};

void PrintTo(const SentenceCase& c, std::ostream* os)
{
    *os << c.sign << " " << c.trait;
}

class TraitSentenceTest : public testing::TestWithParam<SentenceCase> { };

// Finds the sign by name and the trait by a linear scan of TraitNames. A misspelt case then stops
// at its ASSERT instead of indexing past the tables.
TEST_P(TraitSentenceTest, PicksTheSentenceOfTheSignsLevel)
{
    const auto s = findSign(GetParam().sign);
    ASSERT_TRUE(s);
    int t = 0;
    while (t < TraitCount && TraitNames[t] != GetParam().trait)
        ++t;
    ASSERT_LT(t, TraitCount);
    EXPECT_EQ(traitSentence(*s, t), GetParam().sentence);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, TraitSentenceTest,
    testing::Values(SentenceCase{"Aries", "Motivation", "You will be motivated only if you know it is feasible."},
                    SentenceCase{"Aries", "Logic", "You make decisions from your heart."},
                    SentenceCase{"Aries", "Determination", "You are highly determined."},
                    SentenceCase{"Taurus", "Motivation", "You can go to any extent to realize your dreams."},
                    SentenceCase{"Taurus", "Planning", "You are good at planning and organization."},
                    SentenceCase{"Pisces", "Logic", "You have moderate logical thinking ability."},
                    SentenceCase{"Pisces", "Planning", "You are not very good with planning."},
                    SentenceCase{"Gemini", "Energy Level", "You have a very high energy level."},
                    SentenceCase{"Libra", "Friendliness", "You get along well with people."},
                    SentenceCase{"Scorpio", "Friendliness", "You may not get along well with people."}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in a test name, so the space in a
        // trait such as "Energy Level" becomes an underscore: Gemini_Energy_Level.
        std::string name = std::string(info.param.sign) + "_" + info.param.trait;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// The set drops duplicates, so a sentence repeated for another trait or level makes the count fall
// below 36. Every sentence must also open with "You ".
TEST(TraitSentences, EveryTraitHasThreeDistinctSentences)
{
    std::set<std::string_view> all;
    for (const auto& level : TraitSentences) {
        for (std::string_view sentence : level) {
            EXPECT_TRUE(sentence.starts_with("You ")) << sentence;
            all.insert(sentence);
        }
    }
    EXPECT_EQ(all.size(), 36u);
}

// Keys run in rows by the first sign: slot 12*i + j. Worked: Sagittarius is 8 and Capricorn 9, so
// Sagittarius-Sagittarius is 12*8 + 8 = 104 and Capricorn-Sagittarius is 12*9 + 8 = 116.
TEST(PairKeys, EveryOrderedPairAtTwelveIPlusJ)
{
    const auto& keys = pairKeys();
    std::set<std::string> distinct(keys.begin(), keys.end());
    EXPECT_EQ(distinct.size(), 144u);
    for (int i = 0; i < SignCount; ++i) {
        for (int j = 0; j < SignCount; ++j)
            EXPECT_EQ(keys[12 * i + j], std::string(SignNames[i]) + "-" + std::string(SignNames[j]));
    }
    EXPECT_EQ(keys[0], "Aries-Aries");
    EXPECT_EQ(keys[104], "Sagittarius-Sagittarius");
    EXPECT_EQ(keys[105], "Sagittarius-Capricorn");
    EXPECT_EQ(keys[116], "Capricorn-Sagittarius");
    EXPECT_EQ(keys[143], "Pisces-Pisces");
}

// Each slot 12*i + j must be non-empty and equal to slot 12*j + i. The 12 same-sign pairs plus 66
// unordered mixed pairs give the 78 distinct paragraphs.
TEST(PairTexts, SymmetricWithSeventyEightDistinctParagraphs)
{
    const auto& texts = pairTexts();
    std::set<std::string_view> distinct;
    for (int i = 0; i < SignCount; ++i) {
        for (int j = 0; j < SignCount; ++j) {
            EXPECT_FALSE(texts[12 * i + j].empty());
            EXPECT_EQ(texts[12 * i + j], texts[12 * j + i]);
            distinct.insert(texts[12 * i + j]);
        }
    }
    EXPECT_EQ(distinct.size(), 78u);
}

// The key follows the argument order, while the text is shared by both orders. Aries-Taurus sits
// in slot 12*0 + 1 = 1 of pairTexts.
TEST(LookUpPair, KeepsTheOrderOfThePeopleAndSharesTheParagraph)
{
    const auto ab = lookUpPair("Aries", "Taurus");
    const auto ba = lookUpPair("Taurus", "Aries");
    ASSERT_TRUE(ab && ba);
    EXPECT_EQ(ab->key, "Aries-Taurus");
    EXPECT_EQ(ba->key, "Taurus-Aries");
    EXPECT_EQ(ab->text, ba->text);
    EXPECT_EQ(ab->text, pairTexts()[1]);

    const auto sc = lookUpPair("Sagittarius", "Capricorn");
    const auto ss = lookUpPair("Sagittarius", "Sagittarius");
    ASSERT_TRUE(sc && ss);
    EXPECT_EQ(sc->text, lookUpPair("Capricorn", "Sagittarius")->text);
    EXPECT_NE(sc->text, ss->text);
    EXPECT_EQ(lookUpPair("Pisces", "Pisces")->key, "Pisces-Pisces");
}

// Both arguments must be exact sign names. A whole key passed as one name, or an empty name on
// either side, is not found.
TEST(LookUpPair, KeysOutsideTheTableAreNotFound)
{
    const std::pair<const char*, const char*> misses[] = {
        {"aries", "Taurus"}, {"Aries ", "Taurus"}, {"Aries", " Taurus"}, {"", "Leo"}, {"Leo", ""}, {"", ""},
        {"Aries-Taurus", ""}};
    for (const auto& [a, b] : misses)
        EXPECT_FALSE(lookUpPair(a, b)) << '"' << a << "\" \"" << b << '"';
}

// Copies taken after the first call are compared after the second, so reloading must neither add
// nor change entries. The address check requires pairKeys to keep returning the same object.
TEST(LoadReadingTables, CallingItAgainChangesNothing)
{
    loadReadingTables();
    const auto keys = pairKeys();
    const auto texts = pairTexts();
    const auto* keysAt = &pairKeys();
    loadReadingTables();
    EXPECT_EQ(pairKeys(), keys);
    EXPECT_EQ(pairTexts(), texts);
    EXPECT_EQ(&pairKeys(), keysAt);
}

} // namespace
