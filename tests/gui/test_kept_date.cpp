// The reminder's dates between Qt and the calendar days the decision counts.
#include "app/KeptDate.h"
#include "app/UpdateCheck.h"
#include "support/GuiTest.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

TEST(KeptDate, DaysRoundTripThroughQDate)
{
    for (const QDate date : {QDate(2026, 12, 13), QDate(1, 1, 1), QDate(2024, 2, 29), QDate(-400, 3, 1)}) {
        const auto days = KeptDate::toDays(date);
        ASSERT_TRUE(days) << date.toString().toStdString();
        EXPECT_EQ(KeptDate::fromDays(*days), date);
    }
}

TEST(KeptDate, DatesWithoutACalendarDayHaveNone)
{
    EXPECT_FALSE(KeptDate::toDays(QDate()));
    EXPECT_FALSE(KeptDate::toDays(QDate(40000, 1, 1)));
    EXPECT_FALSE(KeptDate::toDays(QDate(-40000, 1, 1)));
}

class UpdateCheckTest : public GuiTest { };

TEST_F(UpdateCheckTest, AClockWithoutADateAsksAndKeepsNothing)
{
    platform.todayDate = QDate();
    UpdateCheck::remindOfUpdate(platform);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.store.writes, 0);
    EXPECT_TRUE(platform.urls.isEmpty());
}

} // namespace
