/*
 * Drives UpdateReminder::run through fake steps and checks which of asking, writing and opening
 * happen, and in what order. ReminderRun stands in for the store, the prompt and the browser. Each
 * lambda it hands to run appends to one shared log, and the write also updates the kept entry
 * unless told to fail. The table cases cover missing, empty, unreadable and out-of-range dates and
 * a failing write. The other tests chain runs on one store, check day counting and the prompt
 * text, and check that parseIsoDate accepts only real dates in strict form.
 */
#include "core/publisher/UpdateReminder.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;
using UpdateReminder::Date;

// Fixed day for every case, so KeptDaysFromToday(-15) is always 2026-11-28; TodayIso below must
// spell this same date.
const Date Today = sys_days{2026y / December / 13};

// A store, a prompt and a browser that write down what happened, in order.
struct ReminderRun {
    // readKeptDate turns both nullopt and an empty string into an empty string, which is why
    // EmptyEntryCountsAsMissing behaves like the first run.
    std::optional<std::string> kept; // nothing: the entry is missing
    bool answerYes = false;
    bool writeFails = false;

    std::vector<std::string> log;

    // Each call is one run against the current kept entry, so calling twice on one object shows
    // what a later run sees after an earlier run's write.
    void operator()(Date today = Today)
    {
        UpdateReminder::Steps steps;
        steps.readKeptDate = [this] { return kept.value_or(std::string()); };
        steps.writeKeptDate = [this](const std::string& date) {
            // Logged before the failure check, so a failed write still appears in the log while
            // kept stays as it was.
            log.push_back("write " + date);
            if (writeFails)
                return false;
            kept = date;
            return true;
        };
        steps.parseDate = [](const std::string& text) { return UpdateReminder::parseIsoDate(text); };
        steps.askToCheck = [this] {
            log.push_back("ask");
            return answerYes;
        };
        steps.openDownloadPage = [this] { log.push_back("open"); };
        UpdateReminder::run(today, steps);
    }
};

// Turns a day offset from Today into the stored text; for example -14 gives 2026-11-29.
std::string KeptDaysFromToday(int days)
{
    return UpdateReminder::isoDate(Today + sys_days::duration{days});
}

struct ReminderCase {
    const char* name;
    std::optional<std::string> kept;
    bool answerYes;
    bool writeFails;
    std::vector<std::string> expectedLog;
    std::optional<std::string> expectedKept;
};

class ReminderTable : public testing::TestWithParam<ReminderCase> { };

TEST_P(ReminderTable, AsksWritesAndOpensInOrder)
{
    const ReminderCase& c = GetParam();
    ReminderRun run{c.kept, c.answerYes, c.writeFails, {}};
    run();
    EXPECT_EQ(run.log, c.expectedLog);
    EXPECT_EQ(run.kept, c.expectedKept);
}

const std::string TodayIso = "2026-12-13";

// Taken together, the rows set the window: up to 14 days either side of Today is quiet and 15
// asks, in the past or the future. A quiet run leaves the entry untouched. After asking, today is
// written whatever the answer, and the page opens only after a Yes whose write succeeded.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReminderTable,
    testing::Values(
        ReminderCase{"FirstRunWritesTodayAndAsksNothing", std::nullopt, true, false, {"write " + TodayIso}, TodayIso},
        ReminderCase{"EmptyEntryCountsAsMissing", std::string(), true, false, {"write " + TodayIso}, TodayIso},
        ReminderCase{
            "FifteenDaysAgoAsks", KeptDaysFromToday(-15), false, false, {"ask", "write " + TodayIso}, TodayIso},
        ReminderCase{"FourteenDaysAgoIsQuiet", KeptDaysFromToday(-14), true, false, {}, KeptDaysFromToday(-14)},
        ReminderCase{"TenDaysAheadIsQuietAndStaysAhead", KeptDaysFromToday(10), true, false, {}, KeptDaysFromToday(10)},
        ReminderCase{"FourteenDaysAheadIsQuiet", KeptDaysFromToday(14), true, false, {}, KeptDaysFromToday(14)},
        ReminderCase{"FifteenDaysAheadAsksAndKeepsToday",
                     KeptDaysFromToday(15),
                     false,
                     false,
                     {"ask", "write " + TodayIso},
                     TodayIso},
        ReminderCase{"YesOpensTheDownloadPageAfterWriting",
                     KeptDaysFromToday(-40),
                     true,
                     false,
                     {"ask", "write " + TodayIso, "open"},
                     TodayIso},
        ReminderCase{"NoOpensNothing", KeptDaysFromToday(-40), false, false, {"ask", "write " + TodayIso}, TodayIso},
        ReminderCase{"WriteFailureOnYesOpensNothing",
                     KeptDaysFromToday(-40),
                     true,
                     true,
                     {"ask", "write " + TodayIso},
                     KeptDaysFromToday(-40)},
        ReminderCase{"UnreadableTextIsReplacedByToday",
                     std::string("next Tuesday"),
                     true,
                     false,
                     {"write " + TodayIso},
                     TodayIso},
        ReminderCase{
            "ImpossibleDateIsReplacedByToday", std::string("2026-02-30"), true, false, {"write " + TodayIso}, TodayIso},
        ReminderCase{"FailedFirstWriteAsksNothing", std::nullopt, true, true, {"write " + TodayIso}, std::nullopt}),
    [](const testing::TestParamInfo<ReminderCase>& info) { return std::string(info.param.name); });

// The first run writes Today, so the second finds a distance of zero and stays quiet; the log
// holds one question only.
TEST(UpdateReminder, SameDayTwiceAsksOnce)
{
    ReminderRun run{KeptDaysFromToday(-30), true, false, {}};
    run();
    run();
    EXPECT_EQ(run.log, (std::vector<std::string>{"ask", "write " + TodayIso, "open"}));
}

// After a No, today is stored, so counting restarts from that day. Fourteen days later is quiet;
// fifteen days later asks again and writes that later day.
TEST(UpdateReminder, AfterNoTheNextQuestionComesFifteenDaysLater)
{
    ReminderRun run{KeptDaysFromToday(-30), false, false, {}};
    run();
    run.log.clear();
    run(Today + days{14});
    EXPECT_TRUE(run.log.empty());
    run(Today + days{15});
    EXPECT_EQ(run.log, (std::vector<std::string>{"ask", "write " + UpdateReminder::isoDate(Today + days{15})}));
}

// Gives the first date minus the second in calendar days. From 1 March back to 28 February 2024
// crosses 29 February, so the result is -2; 1 January 2027 is one day after 31 December 2026.
TEST(UpdateReminder, DistanceCountsCalendarDaysAcrossYearsAndLeapDays)
{
    EXPECT_EQ(UpdateReminder::daysFromToday(sys_days{2024y / February / 28}, sys_days{2024y / March / 1}), -2);
    EXPECT_EQ(UpdateReminder::daysFromToday(sys_days{2027y / January / 1}, sys_days{2026y / December / 31}), 1);
}

TEST(UpdateReminder, PromptSeparatesItsSentencesWithALoneCarriageReturn)
{
    EXPECT_EQ(UpdateReminder::Prompt,
              "There maybe an update to this software available\rDo you want to check for an update?");
}

struct IsoCase {
    const char* text;
    bool valid;
};

class IsoDates : public testing::TestWithParam<IsoCase> { };

// Every accepted text must print back unchanged through isoDate, so only zero-padded YYYY-MM-DD
// passes, with years below 1000 written with four digits. A trailing space, a sign, a one-digit
// month, another layout or empty text is refused, and so are 29 February in a common year and
// months 0 and 13.
TEST_P(IsoDates, OnlyRealDaysInStrictForm)
{
    const auto date = UpdateReminder::parseIsoDate(GetParam().text);
    EXPECT_EQ(date.has_value(), GetParam().valid) << GetParam().text;
    if (date) {
        EXPECT_EQ(UpdateReminder::isoDate(*date), GetParam().text);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, IsoDates,
                         testing::Values(IsoCase{"2026-12-13", true}, IsoCase{"2024-02-29", true},
                                         IsoCase{"0999-01-01", true}, IsoCase{"2023-02-29", false},
                                         IsoCase{"2026-13-01", false}, IsoCase{"2026-00-10", false},
                                         IsoCase{"2026-1-13", false}, IsoCase{"13/12/2026", false},
                                         IsoCase{"2026-12-13 ", false}, IsoCase{"+026-12-13", false},
                                         IsoCase{"", false}),
                         [](const testing::TestParamInfo<IsoCase>& info) { return caseName(info.param.text); });

} // namespace
