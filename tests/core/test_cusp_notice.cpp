/*
 * Tests CuspNotice, which warns when the sun changed sign near a birth date. spanOf gives the UTC
 * span in which a calendar date is current somewhere on Earth. noticeFor compares the sun's sign
 * over that span, read from a table of ingresses, with the sign the classic dates give. A change
 * inside the span gives OnCusp. A single sky sign that differs from the classic one gives OffTable
 * with skySign set. Otherwise there is no notice.
 */
#include "core/SkyTestSupport.h"
#include "core/reading/ReadingInput.h"
#include "core/reading/ReadingPresenter.h"
#include "core/reading/ReadingTables.h"
#include "core/sky/CuspNotice.h"
#include "core/sky/SunIngresses.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using CuspNotice::Kind;
using SunIngresses::Ingress;

TEST(CuspNoticeSpan, FromTenUtcTheDayBeforeToNoonUtcTheDayAfter)
{
    // For March 1, 2024 the span runs from 10:00 UTC on February 29 to 12:00 UTC on March 2. That
    // is 50 hours: from when the date starts at UTC+14 until it ends at UTC-12, crossing the leap
    // day.
    const auto span = CuspNotice::spanOf(2024, 3, 1);
    ASSERT_TRUE(span);
    EXPECT_EQ(span->begin, utcSeconds(2024, 2, 29, 10, 0));
    EXPECT_EQ(span->end, utcSeconds(2024, 3, 2, 12, 0));
    // A date that does not exist gives no span.
    EXPECT_FALSE(CuspNotice::spanOf(2023, 2, 29));
    EXPECT_FALSE(CuspNotice::spanOf(2024, 4, 31));
    EXPECT_FALSE(CuspNotice::spanOf(2024, 13, 1));
    EXPECT_FALSE(CuspNotice::spanOf(2024, 0, 1));
    EXPECT_FALSE(CuspNotice::spanOf(2024, 1, 0));
}

// The rule at the span's edges, over a table of three changes around March
// 21, 2001 (the classic table's first day of Aries): the Aries change moves.
struct EdgeCase {
    const char* label;
    std::int64_t ariesFromSpanStart; // seconds; negative before the span starts
    bool fromSpanEnd; // counted from the span's end instead
    std::optional<Kind> kind;
};

class CuspNoticeEdges : public testing::TestWithParam<EdgeCase> { };

TEST_P(CuspNoticeEdges, MomentJustInsideOrOutside)
{
    const EdgeCase& c = GetParam();
    const auto span = CuspNotice::spanOf(2001, 3, 21);
    ASSERT_TRUE(span);
    // The Pisces and Taurus entries lie 30 days either side, so only the Aries change can fall in
    // or near the span.
    const std::int64_t aries = (c.fromSpanEnd ? span->end : span->begin) + c.ariesFromSpanStart;
    const std::vector<Ingress> table{
        {aries - 30 * 86400, sign("Pisces")}, {aries, sign("Aries")}, {aries + 30 * 86400, sign("Taurus")}};
    const auto notice = CuspNotice::noticeFor(2001, 3, 21, table);
    ASSERT_EQ(notice.has_value(), c.kind.has_value());
    if (!notice)
        return;
    EXPECT_EQ(notice->kind, *c.kind);
    EXPECT_EQ(notice->tableSign, "Aries");
    EXPECT_EQ(notice->signBefore, "Pisces");
    EXPECT_EQ(notice->signAfter, "Aries");
    EXPECT_EQ(notice->changeUtcSeconds, aries);
    // skySign is filled only for OffTable, where the sky holds one sign for the whole date; on a
    // cusp it stays empty.
    EXPECT_EQ(notice->skySign, *c.kind == Kind::OffTable ? "Pisces" : "");
}

// The span's start counts as inside and its end does not. A change exactly at the start is OnCusp.
// A change exactly at the end already leaves the whole date in Pisces, which differs from the
// classic Aries, so it is OffTable.
INSTANTIATE_TEST_SUITE_P(Cases, CuspNoticeEdges,
                         testing::Values(
                             // Before the date starts anywhere: Aries all through, as the table says.
                             EdgeCase{"MinuteBeforeTheStart", -60, false, std::nullopt},
                             EdgeCase{"AtTheStart", 0, false, Kind::OnCusp},
                             EdgeCase{"MinuteAfterTheStart", 60, false, Kind::OnCusp},
                             EdgeCase{"MinuteBeforeTheEnd", -60, true, Kind::OnCusp},
                             // After the date has ended everywhere: Pisces all through it.
                             EdgeCase{"AtTheEnd", 0, true, Kind::OffTable},
                             EdgeCase{"MinuteAfterTheEnd", 60, true, Kind::OffTable}),
                         [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.label); });

TEST(CuspNotice, SkyAheadOfTheTableNamesTheChangeBefore)
{
    // Pisces entered before February 18 began anywhere, where the classic
    // table still gives Aquarius.
    const std::int64_t pisces = utcSeconds(2001, 2, 17, 8, 0);
    // Pisces came at 08:00 UTC on February 17, before February 18's span opens at 10:00 UTC that
    // day.
    const std::vector<Ingress> table{
        {pisces - 30 * 86400, sign("Aquarius")}, {pisces, sign("Pisces")}, {pisces + 30 * 86400, sign("Aries")}};
    const auto notice = CuspNotice::noticeFor(2001, 2, 18, table);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->kind, Kind::OffTable);
    EXPECT_EQ(notice->skySign, "Pisces");
    EXPECT_EQ(notice->tableSign, "Aquarius");
    EXPECT_EQ(notice->changeUtcSeconds, pisces);
    // The text names the sign before the change, the moment in UTC to the minute, the new sign,
    // and the classic sign the reading uses.
    EXPECT_EQ(notice->text,
              "The sun was in Aquarius until February 17, 2001 at 08:00 UTC, then in Pisces: on "
              "February 18 the sky gives Pisces. This reading uses the classic dates: Aquarius.");
}

TEST(CuspNotice, NothingWhereTheTableDoesNotReach)
{
    // The only ingress, 13:31 UTC on March 20, lies inside March 21's span, which starts at 10:00
    // UTC that day. Still no notice comes, because with no earlier entry the sign before the
    // change is unknown.
    const std::vector<Ingress> table{{utcSeconds(2001, 3, 20, 13, 31), sign("Aries")}};
    EXPECT_FALSE(CuspNotice::noticeFor(2001, 3, 21, table));
    EXPECT_FALSE(CuspNotice::noticeFor(2001, 3, 21, {}));
}

// Dates read against the built-in table.
struct DateCase {
    const char* label;
    int year;
    int month;
    int day;
    std::optional<Kind> kind;
    const char* text; // nullptr: no notice
};

class CuspNoticeDates : public testing::TestWithParam<DateCase> { };

TEST_P(CuspNoticeDates, NoticeAsShown)
{
    const DateCase& c = GetParam();
    // This overload reads the built-in ingress table.
    const auto notice = CuspNotice::noticeFor(c.year, c.month, c.day);
    ASSERT_EQ(notice.has_value(), c.kind.has_value());
    if (!notice)
        return;
    EXPECT_EQ(notice->kind, *c.kind);
    EXPECT_EQ(notice->text, c.text);
}

// Both OffTable rows have the sky still in the earlier sign for the whole date while the classic
// table already gives the later one. Years outside 1900 to 2050 and dates that do not exist give
// no notice, rather than an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, CuspNoticeDates,
    testing::Values(
        // The sun entered Aries at 03:06 UTC on March 20, 2024: Pisces by the table.
        DateCase{"Aries2024", 2024, 3, 20, Kind::OnCusp,
                 "The sun was in Pisces until March 20, 2024 at 03:06 UTC, then in Aries: the time and place of "
                 "birth decide. This reading uses the classic dates: Pisces."},
        // March 21, 2024 began at 10:00 UTC on March 20 at the earliest, after the change.
        DateCase{"AriesAllDay2024", 2024, 3, 21, std::nullopt, nullptr},
        // Leo came at 02:22 UTC on July 23, 1990, after July 21 had ended everywhere.
        DateCase{"CancerAllDay1990", 1990, 7, 21, Kind::OffTable,
                 "The sun was in Cancer until July 23, 1990 at 02:22 UTC, then in Leo: on July 21 the sky gives "
                 "Cancer. This reading uses the classic dates: Leo."},
        DateCase{"HighSummer", 2024, 7, 4, std::nullopt, nullptr},
        // The first year: Aquarius came at 11:32 UTC on January 20, 1900,
        // within January 19 (until 12:00 UTC on the 20th) and January 21
        // (from 10:00 UTC on the 20th), but not January 18 or 22.
        DateCase{"FirstYearBeforeTheSpan", 1900, 1, 18, std::nullopt, nullptr},
        DateCase{"FirstYearJustInsideTheEnd", 1900, 1, 19, Kind::OnCusp,
                 "The sun was in Capricorn until January 20, 1900 at 11:32 UTC, then in Aquarius: the time and "
                 "place of birth decide. This reading uses the classic dates: Capricorn."},
        DateCase{"FirstYearJustInsideTheStart", 1900, 1, 21, Kind::OnCusp,
                 "The sun was in Capricorn until January 20, 1900 at 11:32 UTC, then in Aquarius: the time and "
                 "place of birth decide. This reading uses the classic dates: Aquarius."},
        DateCase{"FirstYearAfterTheSpan", 1900, 1, 22, std::nullopt, nullptr},
        DateCase{"FirstDay", 1900, 1, 1, std::nullopt, nullptr},
        // The last year: Capricorn came at 16:38 UTC on December 21, 2050.
        DateCase{"LastYearCapricorn", 2050, 12, 22, Kind::OnCusp,
                 "The sun was in Sagittarius until December 21, 2050 at 16:38 UTC, then in Capricorn: the time and "
                 "place of birth decide. This reading uses the classic dates: Capricorn."},
        DateCase{"LastYearLibraOffTable", 2050, 9, 21, Kind::OffTable,
                 "The sun was in Virgo until September 22, 2050 at 19:28 UTC, then in Libra: on September 21 the "
                 "sky gives Virgo. This reading uses the classic dates: Libra."},
        DateCase{"LastDay", 2050, 12, 31, std::nullopt, nullptr},
        // Only the years the lists offer, and only real dates.
        DateCase{"BeforeTheFirstYear", 1899, 12, 22, std::nullopt, nullptr},
        DateCase{"AfterTheLastYear", 2051, 1, 20, std::nullopt, nullptr},
        DateCase{"FebruaryThirty", 2024, 2, 30, std::nullopt, nullptr},
        DateCase{"NoLeapDay", 1900, 2, 29, std::nullopt, nullptr}),
    [](const testing::TestParamInfo<DateCase>& info) { return std::string(info.param.label); });

// The details as the main window's lists hold them.
struct DetailsCase {
    const char* label;
    PersonDetails person;
    bool notice;
};

class CuspNoticeDetails : public testing::TestWithParam<DetailsCase> { };

TEST_P(CuspNoticeDetails, ReadFromTheListsTexts)
{
    const DetailsCase& c = GetParam();
    EXPECT_EQ(CuspNotice::noticeFor(c.person).has_value(), c.notice);
}

// The day must be digits only and the month spelled exactly as in the list, so "march", "+20" and
// "20th" give nothing, as do an empty year and February 31. The aggregate order is name, day,
// month, year.
INSTANTIATE_TEST_SUITE_P(Cases, CuspNoticeDetails,
                         testing::Values(DetailsCase{"Cusp", {"Ann", "20", "March", "2024"}, true},
                                         DetailsCase{"Unflagged", {"Ann", "4", "July", "2024"}, false},
                                         DetailsCase{"MonthNotInTheList", {"Ann", "20", "march", "2024"}, false},
                                         DetailsCase{"DayWithASign", {"Ann", "+20", "March", "2024"}, false},
                                         DetailsCase{"DayWithText", {"Ann", "20th", "March", "2024"}, false},
                                         DetailsCase{"EmptyYear", {"Ann", "20", "March", ""}, false},
                                         DetailsCase{"FebruaryThirtyOne", {"Ann", "31", "February", "2024"}, false}),
                         [](const testing::TestParamInfo<DetailsCase>& info) { return std::string(info.param.label); });

TEST(CuspNotice, PresenterGivesEachPersonTheirOwnNotice)
{
    Reading reading;
    // Ann on March 20, 2024 is the Aries cusp from the date cases; Bob on July 4 has no change
    // near.
    ReadingInput::recordReading(reading, {"Ann", "20", "March", "2024"}, {"Bob", "4", "July", "2024"});
    const ReadingPresenter::Presentation presentation = ReadingPresenter::presentReading(reading);
    ASSERT_TRUE(presentation.notices[0]);
    // The notice's classic sign must match the sign the reading recorded for the first person.
    EXPECT_EQ(presentation.notices[0]->tableSign, reading.userSign);
    EXPECT_FALSE(presentation.notices[1]);
    ASSERT_TRUE(presentation.profiles[0] && presentation.profiles[1]);
    EXPECT_EQ(presentation.profiles[0]->signName, "Pisces");
    // The key joins the two profile signs, first person first: Pisces for Ann, Cancer for Bob.
    EXPECT_EQ(presentation.pair->key, "Pisces-Cancer");
}

} // namespace
