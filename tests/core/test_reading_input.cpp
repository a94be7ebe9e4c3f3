/*
 * Tests the input rules for a compatibility reading. checkNames reports a missing name only for
 * empty text, and the user is checked before the coworker. recordReading stores both people and
 * replaces both signs with ones worked out from each person's month and day. The list helpers
 * supply the month, day and year choices in order.
 */
#include "core/reading/ReadingInput.h"

#include <gtest/gtest.h>

#include <string>

using namespace ReadingInput;

struct NameCase {
    const char* label;
    std::string_view user;
    std::string_view coworker;
    NameCheck expected;
};

class CompatibilityNames : public testing::TestWithParam<NameCase> { };

// Only empty text counts as missing, so spaces or a tab count as a name.
TEST_P(CompatibilityNames, OnlyTheEmptyTextIsMissing)
{
    EXPECT_EQ(checkNames(GetParam().user, GetParam().coworker), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CompatibilityNames,
                         testing::Values(NameCase{"BothGiven", "Ann", "Bob", NameCheck::Ok},
                                         NameCase{"BothEmptyReportsUser", "", "", NameCheck::UserNameMissing},
                                         NameCase{"UserEmpty", "", "Bob", NameCheck::UserNameMissing},
                                         NameCase{"CoworkerEmpty", "Ann", "", NameCheck::CoworkerNameMissing},
                                         NameCase{"SpacesAreAName", " ", "   ", NameCheck::Ok},
                                         NameCase{"AnyCharacters", "Zoë & Co", "\t", NameCheck::Ok}),
                         [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.label); });

TEST(ReadingInput, MessagesReadAsDesigned)
{
    EXPECT_EQ(UserNameMissing, "Please enter your name");
    EXPECT_EQ(CoworkerNameMissing, "Please enter your co-worker's name");
}

struct SignCase {
    const char* label;
    const char* userMonth;
    const char* userDay;
    const char* coworkerMonth;
    const char* coworkerDay;
    const char* userSign;
    const char* coworkerSign;
};

class CompatibilityRecord : public testing::TestWithParam<SignCase> { };

TEST_P(CompatibilityRecord, RecordsBothPeopleAndTheirSigns)
{
    const SignCase& c = GetParam();
    // The stale sign must be overwritten, not kept.
    Reading reading;
    reading.userSign = "stale";
    const PersonDetails user{"Ann", c.userDay, c.userMonth, "1971"};
    // A name of one space is recorded as given; recordReading does not check names.
    const PersonDetails coworker{" ", c.coworkerDay, c.coworkerMonth, "2050"};
    recordReading(reading, user, coworker);
    EXPECT_EQ(reading.user, user);
    EXPECT_EQ(reading.coworker, coworker);
    EXPECT_EQ(reading.userSign, c.userSign);
    EXPECT_EQ(reading.coworkerSign, c.coworkerSign);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompatibilityRecord,
    testing::Values(SignCase{"AriesAndPisces", "March", "21", "March", "20", "Aries", "Pisces"},
                    SignCase{"FebruaryThirtyAndThirtyOne", "February", "30", "February", "31", "Pisces", "Pisces"},
                    SignCase{"FreshWindowDefaults", "January", "1", "January", "1", "Capricorn", "Capricorn"},
                    SignCase{"NotAMonth", "Janvier", "1", "December", "31", "", "Capricorn"}),
    [](const testing::TestParamInfo<SignCase>& info) { return std::string(info.param.label); });

TEST(ReadingInput, ListItemsInTheOrderTheyAreAdded)
{
    const auto months = monthItems();
    ASSERT_EQ(months.size(), 12u);
    EXPECT_EQ(months.front(), "January");
    EXPECT_EQ(months[1], "February");
    EXPECT_EQ(months.back(), "December");

    const auto days = dayItems();
    ASSERT_EQ(days.size(), 31u);
    for (int n = 1; n <= 31; ++n)
        EXPECT_EQ(days[n - 1], std::to_string(n));

    const auto years = yearItems();
    // 1900 through 2050 inclusive is 151 years, and index 100 is 2000.
    ASSERT_EQ(years.size(), 151u);
    EXPECT_EQ(years.front(), "1900");
    EXPECT_EQ(years[100], "2000");
    EXPECT_EQ(years.back(), "2050");
}
