#include "core/SkyTestSupport.h"
#include "core/reading/ReadingInput.h"
#include "core/reading/ReadingTables.h"
#include "core/sky/SunIngresses.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using SunIngresses::Ingress;

// The ingress into a sign within a year.
std::optional<Ingress> ingressInto(SignIndex entered, int year)
{
    for (const Ingress& ingress : SunIngresses::table()) {
        if (ingress.sign == entered && ingress.utcSeconds >= utcSeconds(year, 1, 1, 0, 0)
            && ingress.utcSeconds < utcSeconds(year + 1, 1, 1, 0, 0))
            return ingress;
    }
    return std::nullopt;
}

// An equinox or solstice as the almanac gives it, to the minute in UT.
struct AlmanacRow {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    const char* sign; // the sign the sun enters then
};

class SunIngressAlmanac : public testing::TestWithParam<AlmanacRow> { };

TEST_P(SunIngressAlmanac, TableAgreesWithinTwoMinutes)
{
    const AlmanacRow& row = GetParam();
    const std::optional<Ingress> ingress = ingressInto(sign(row.sign), row.year);
    ASSERT_TRUE(ingress);
    const std::int64_t almanac = utcSeconds(row.year, row.month, row.day, row.hour, row.minute);
    EXPECT_LE(std::abs(ingress->utcSeconds - almanac), 120)
        << "table " << ingress->utcSeconds << " almanac " << almanac;
}

// The times of the equinoxes and solstices published by the US Naval
// Observatory's Astronomical Applications Department (its Earth's Seasons
// data, UT to the minute): all four of one year in every decade from 1900 to
// 2050, and 2024.
INSTANTIATE_TEST_SUITE_P(
    UsNavalObservatory, SunIngressAlmanac,
    testing::Values(AlmanacRow{1900, 3, 21, 1, 39, "Aries"}, AlmanacRow{1900, 6, 21, 21, 40, "Cancer"},
                    AlmanacRow{1900, 9, 23, 12, 20, "Libra"}, AlmanacRow{1900, 12, 22, 6, 41, "Capricorn"},
                    AlmanacRow{1910, 3, 21, 12, 3, "Aries"}, AlmanacRow{1910, 6, 22, 7, 49, "Cancer"},
                    AlmanacRow{1910, 9, 23, 22, 31, "Libra"}, AlmanacRow{1910, 12, 22, 17, 12, "Capricorn"},
                    AlmanacRow{1920, 3, 20, 21, 59, "Aries"}, AlmanacRow{1920, 6, 21, 17, 40, "Cancer"},
                    AlmanacRow{1920, 9, 23, 8, 28, "Libra"}, AlmanacRow{1920, 12, 22, 3, 17, "Capricorn"},
                    AlmanacRow{1930, 3, 21, 8, 30, "Aries"}, AlmanacRow{1930, 6, 22, 3, 53, "Cancer"},
                    AlmanacRow{1930, 9, 23, 18, 36, "Libra"}, AlmanacRow{1930, 12, 22, 13, 40, "Capricorn"},
                    AlmanacRow{1940, 3, 20, 18, 24, "Aries"}, AlmanacRow{1940, 6, 21, 13, 36, "Cancer"},
                    AlmanacRow{1940, 9, 23, 4, 45, "Libra"}, AlmanacRow{1940, 12, 21, 23, 55, "Capricorn"},
                    AlmanacRow{1950, 3, 21, 4, 35, "Aries"}, AlmanacRow{1950, 6, 21, 23, 36, "Cancer"},
                    AlmanacRow{1950, 9, 23, 14, 43, "Libra"}, AlmanacRow{1950, 12, 22, 10, 13, "Capricorn"},
                    AlmanacRow{1960, 3, 20, 14, 43, "Aries"}, AlmanacRow{1960, 6, 21, 9, 42, "Cancer"},
                    AlmanacRow{1960, 9, 23, 0, 59, "Libra"}, AlmanacRow{1960, 12, 21, 20, 26, "Capricorn"},
                    AlmanacRow{1970, 3, 21, 0, 56, "Aries"}, AlmanacRow{1970, 6, 21, 19, 43, "Cancer"},
                    AlmanacRow{1970, 9, 23, 10, 59, "Libra"}, AlmanacRow{1970, 12, 22, 6, 36, "Capricorn"},
                    AlmanacRow{1980, 3, 20, 11, 10, "Aries"}, AlmanacRow{1980, 6, 21, 5, 47, "Cancer"},
                    AlmanacRow{1980, 9, 22, 21, 9, "Libra"}, AlmanacRow{1980, 12, 21, 16, 56, "Capricorn"},
                    AlmanacRow{1990, 3, 20, 21, 19, "Aries"}, AlmanacRow{1990, 6, 21, 15, 33, "Cancer"},
                    AlmanacRow{1990, 9, 23, 6, 56, "Libra"}, AlmanacRow{1990, 12, 22, 3, 7, "Capricorn"},
                    AlmanacRow{2000, 3, 20, 7, 35, "Aries"}, AlmanacRow{2000, 6, 21, 1, 48, "Cancer"},
                    AlmanacRow{2000, 9, 22, 17, 28, "Libra"}, AlmanacRow{2000, 12, 21, 13, 37, "Capricorn"},
                    AlmanacRow{2010, 3, 20, 17, 32, "Aries"}, AlmanacRow{2010, 6, 21, 11, 28, "Cancer"},
                    AlmanacRow{2010, 9, 23, 3, 9, "Libra"}, AlmanacRow{2010, 12, 21, 23, 38, "Capricorn"},
                    AlmanacRow{2020, 3, 20, 3, 50, "Aries"}, AlmanacRow{2020, 6, 20, 21, 44, "Cancer"},
                    AlmanacRow{2020, 9, 22, 13, 31, "Libra"}, AlmanacRow{2020, 12, 21, 10, 2, "Capricorn"},
                    AlmanacRow{2024, 3, 20, 3, 6, "Aries"}, AlmanacRow{2024, 6, 20, 20, 51, "Cancer"},
                    AlmanacRow{2024, 9, 22, 12, 44, "Libra"}, AlmanacRow{2024, 12, 21, 9, 20, "Capricorn"},
                    AlmanacRow{2030, 3, 20, 13, 52, "Aries"}, AlmanacRow{2030, 6, 21, 7, 31, "Cancer"},
                    AlmanacRow{2030, 9, 22, 23, 27, "Libra"}, AlmanacRow{2030, 12, 21, 20, 9, "Capricorn"},
                    AlmanacRow{2040, 3, 20, 0, 11, "Aries"}, AlmanacRow{2040, 6, 20, 17, 46, "Cancer"},
                    AlmanacRow{2040, 9, 22, 9, 45, "Libra"}, AlmanacRow{2040, 12, 21, 6, 33, "Capricorn"},
                    AlmanacRow{2050, 3, 20, 10, 19, "Aries"}, AlmanacRow{2050, 6, 21, 3, 33, "Cancer"},
                    AlmanacRow{2050, 9, 22, 19, 28, "Libra"}, AlmanacRow{2050, 12, 21, 16, 38, "Capricorn"}),
    [](const testing::TestParamInfo<AlmanacRow>& info) {
        return std::string(info.param.sign) + std::to_string(info.param.year);
    });

TEST(SunIngressTable, TwelveChangesInOrderEveryYear)
{
    const auto table = SunIngresses::table();
    ASSERT_GE(table.size(), 2U);
    // Capricorn, entered in December, is the last change of a year.
    for (int year = ReadingInput::kFirstYear; year <= ReadingInput::kLastYear; ++year) {
        std::vector<SignIndex> signs;
        for (const Ingress& ingress : table) {
            if (ingress.utcSeconds >= utcSeconds(year, 1, 1, 0, 0)
                && ingress.utcSeconds < utcSeconds(year + 1, 1, 1, 0, 0))
                signs.push_back(ingress.sign);
        }
        EXPECT_EQ(signs, (std::vector<SignIndex>{10, 11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9})) << year;
    }
    // The span of a year's first and last dates reaches into the years around
    // it, so the table starts and ends one change beyond the lists' years.
    EXPECT_LT(table.front().utcSeconds, utcSeconds(ReadingInput::kFirstYear, 1, 1, 0, 0) - 86400);
    EXPECT_EQ(table.front().sign, sign("Capricorn"));
    EXPECT_GT(table.back().utcSeconds, utcSeconds(ReadingInput::kLastYear + 1, 1, 1, 0, 0) + 86400);
    EXPECT_EQ(table.back().sign, sign("Aquarius"));
    EXPECT_EQ(table.size(), 12U * (ReadingInput::kLastYear - ReadingInput::kFirstYear + 1) + 2);
}

TEST(SunIngressTable, ChangesComeAMonthApart)
{
    // 30 degrees of the sun's path take 29.4 days in early January, when the
    // Earth is nearest the sun and the sun moves fastest, and 31.5 in early
    // July, when it moves slowest.
    const auto table = SunIngresses::table();
    for (std::size_t i = 1; i < table.size(); ++i) {
        const double days = static_cast<double>(table[i].utcSeconds - table[i - 1].utcSeconds) / 86400.0;
        EXPECT_GE(days, 29.4) << i;
        EXPECT_LE(days, 31.5) << i;
        EXPECT_EQ(table[i].sign, (table[i - 1].sign + 1) % ReadingTables::SignCount) << i;
    }
}

} // namespace
