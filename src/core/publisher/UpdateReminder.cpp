/*
 * Converts dates to and from yyyy-MM-dd text and decides at start-up, through the injected Steps,
 * whether to ask about an update. run parses the kept text with steps.parseDate rather than
 * parseIsoDate, compares the result with today, and writes today back before it acts on the
 * answer.
 */
#include "core/publisher/UpdateReminder.h"

#include <charconv>
#include <cstdio>

namespace UpdateReminder {

namespace {

// Every character must be a digit first, because from_chars would accept a leading minus. Empty
// text passes the loop, but from_chars then fails.
bool ParseDigits(std::string_view text, int& value)
{
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

std::string isoDate(Date date)
{
    const std::chrono::year_month_day ymd{date};
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                                     static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return length > 0 ? std::string(text, static_cast<std::size_t>(length)) : std::string();
}

std::optional<Date> parseIsoDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    int year = 0;
    int month = 0;
    int day = 0;
    if (!ParseDigits(text.substr(0, 4), year) || !ParseDigits(text.substr(5, 2), month)
        || !ParseDigits(text.substr(8, 2), day))
        return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                          std::chrono::day{static_cast<unsigned>(day)}};
    // ok() rejects days that do not exist, such as 2023-02-30, which the digit checks let through.
    if (!ymd.ok())
        return std::nullopt;
    return Date{ymd};
}

int daysFromToday(Date kept, Date today)
{
    return static_cast<int>((kept - today).count());
}

void run(Date today, const Steps& steps)
{
    const std::string kept = steps.readKeptDate();
    // A text that is no date is treated like a missing one: otherwise the
    // reminder would stay silent for ever.
    const std::optional<Date> keptDate = kept.empty() ? std::nullopt : steps.parseDate(kept);
    if (!keptDate) {
        steps.writeKeptDate(isoDate(today));
        return;
    }

    const int distance = daysFromToday(*keptDate, today);
    // The band is inclusive: a kept date 14 days before or after today stays silent, while 15 days
    // asks.
    if (distance >= -ThresholdDays && distance <= ThresholdDays)
        return;

    const bool wantsUpdate = steps.askToCheck();
    // The page opens only once the new date is kept.
    if (!steps.writeKeptDate(isoDate(today)))
        return;
    if (wantsUpdate)
        steps.openDownloadPage();
}

} // namespace UpdateReminder
