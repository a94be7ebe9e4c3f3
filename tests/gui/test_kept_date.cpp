// The reminder's dates between Qt and the calendar days the decision counts.
#include "app/KeptDate.h"
#include "app/UpdateCheck.h"
#include "support/GuiTest.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

TEST(KeptDate, DaysRoundTripThroughQDate)
{
    // The list includes a leap day and a negative year; each must come back from fromDays as the
    // same QDate.
    for (const QDate date : {QDate(2026, 12, 13), QDate(1, 1, 1), QDate(2024, 2, 29), QDate(-400, 3, 1)}) {
        const auto days = KeptDate::toDays(date);
        ASSERT_TRUE(days) << date.toString().toStdString();
        EXPECT_EQ(KeptDate::fromDays(*days), date);
    }
}

TEST(KeptDate, DatesWithoutACalendarDayHaveNone)
{
    // A null QDate and years of ±40000 give no day count, while year -32000 in the test below
    // does.
    EXPECT_FALSE(KeptDate::toDays(QDate()));
    EXPECT_FALSE(KeptDate::toDays(QDate(40000, 1, 1)));
    EXPECT_FALSE(KeptDate::toDays(QDate(-40000, 1, 1)));
}

// Qt has no year 0 and std::chrono has: a kept "0000-02-29" is 1 BC's leap day,
// Qt's year -1, and days before 1 AD count as Qt counts them.
TEST(KeptDate, DaysBeforeOneAdAreQtsDays)
{
    struct Case {
        const char* kept;
        QDate date;
    };
    // A fixed today keeps read's result and the day differences independent of the clock.
    const QDate today(2026, 12, 13);
    for (const Case& c : {Case{"0000-02-29", QDate(-1, 2, 29)}, Case{"0000-12-31", QDate(-1, 12, 31)},
                          Case{"0001-01-01", QDate(1, 1, 1)}}) {
        // The kept ISO text is checked three ways: its day count maps to the Qt date, the Qt date
        // maps back to the same count, and read with the C locale gives the same date.
        const auto days = UpdateReminder::parseIsoDate(c.kept);
        ASSERT_TRUE(days) << c.kept;
        EXPECT_EQ(KeptDate::fromDays(*days), c.date) << c.kept;
        EXPECT_EQ(KeptDate::toDays(c.date), days) << c.kept;
        EXPECT_EQ(KeptDate::read(QString::fromLatin1(c.kept), QLocale::c(), today), c.date) << c.kept;
    }
    for (const QDate date : {QDate(-1, 12, 31), QDate(-400, 3, 1), QDate(-32000, 1, 1)}) {
        const auto days = KeptDate::toDays(date);
        ASSERT_TRUE(days) << date.toString().toStdString();
        // The day count's difference must equal QDate::daysTo. For example, QDate(-1, 12, 31) to
        // QDate(1, 1, 1) is one day in Qt, with no year 0 between them.
        EXPECT_EQ((*KeptDate::toDays(today) - *days).count(), date.daysTo(today)) << date.toString().toStdString();
    }
}

class UpdateCheckTest : public GuiTest { };

TEST_F(UpdateCheckTest, AClockWithoutADateAsksAndKeepsNothing)
{
    // A null date stands for a clock that gives no date. The reminder must then show no message,
    // write nothing to the store and open no URL.
    platform.todayDate = QDate();
    UpdateCheck::remindOfUpdate(platform);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.store.writes, 0);
    EXPECT_TRUE(platform.urls.isEmpty());
}

} // namespace
