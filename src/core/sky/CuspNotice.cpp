/*
 * Decides whether a birth date needs a notice that the real sky differs from the classic sign
 * table. spanOf widens the date to every moment at which it is somebody's local date. noticeFor
 * binary-searches the ingress table for the changes that bracket that span. It reports a cusp when
 * a change falls inside the span. It reports an off-table case when the sun's single sign through
 * the span is not sunSignOf's. The text helpers turn the chosen change moment into rounded UTC
 * wording. The PersonDetails overload turns the list texts into numbers and goes through the
 * year-range check.
 */
#include "core/sky/CuspNotice.h"

#include "core/reading/ReadingInput.h"
#include "core/reading/ReadingTables.h"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace CuspNotice {

namespace {

constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerDay = 24 * kSecondsPerHour;

std::optional<int> wholeNumber(std::string_view text)
{
    int value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // Only plain digits pass: "20" gives 20, while "", "+3", " 3", "20a" and values too big for
    // int give nothing.
    if (text.empty() || text.front() < '0' || text.front() > '9' || error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

std::optional<std::chrono::year_month_day> dateOf(int year, int month, int day)
{
    // The calendar types hold only small numbers; anything larger is no date.
    if (year < -32767 || year > 32767 || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // ok() refuses days past the month's end, such as 2023-02-29 or April 31, which the range test
    // above lets through.
    if (!date.ok())
        return std::nullopt;
    return date;
}

std::string signName(SignIndex sign)
{
    // at throws for an index outside the sign names.
    return std::string(ReadingTables::SignNames.at(static_cast<std::size_t>(sign)));
}

struct CivilTime {
    std::chrono::year_month_day date;
    int hour;
    int minute;
};

// Rounded to the nearest minute, as almanacs give these moments.
CivilTime civilTime(std::int64_t utcSeconds)
{
    using namespace std::chrono;
    const sys_seconds moment{seconds{utcSeconds}};
    // Rounding before taking the day moves 23:59:40 to 00:00 of the next day, so the date and the
    // time always agree.
    const auto minute = round<minutes>(moment);
    const sys_days day = floor<days>(minute);
    const auto sinceMidnight = duration_cast<minutes>(minute - day).count();
    return {year_month_day{day}, static_cast<int>(sinceMidnight / 60), static_cast<int>(sinceMidnight % 60)};
}

std::string monthName(std::chrono::month month)
{
    // Months 1 to 12 select entries 0 to 11 of the lists' month texts.
    return ReadingInput::monthItems().at(static_cast<unsigned>(month) - 1);
}

// "March 20", with ", 2025" when the year is not the one already named.
std::string dayText(std::chrono::year_month_day date, int namedYear)
{
    std::string text = monthName(date.month()) + " " + std::to_string(static_cast<unsigned>(date.day()));
    if (static_cast<int>(date.year()) != namedYear)
        text += ", " + std::to_string(static_cast<int>(date.year()));
    return text;
}

std::string twoDigits(int value)
{
    // Hours 0 to 23 and minutes 0 to 59 thus always print as two digits, such as 03:06.
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// "March 20, 2024 at 03:06 UTC"
std::string momentText(std::int64_t utcSeconds, int namedYear)
{
    const CivilTime time = civilTime(utcSeconds);
    return dayText(time.date, namedYear) + " at " + twoDigits(time.hour) + ":" + twoDigits(time.minute) + " UTC";
}

// Short enough for the room a profile page has, and about nobody in
// particular, so that it reads the same on the user's and the coworker's page.
std::string noticeText(const Notice& notice, std::chrono::year_month_day date)
{
    // The birth date drops its year when it falls in the change's year, as in "on March 19 the sky
    // gives Pisces". momentText below gets 0, so the change moment carries its year for any year
    // other than 0.
    const int changeYear = static_cast<int>(civilTime(notice.changeUtcSeconds).date.year());
    const std::string which = notice.kind == Kind::OnCusp
        ? "the time and place of birth decide"
        : "on " + dayText(date, changeYear) + " the sky gives " + notice.skySign;
    return "The sun was in " + notice.signBefore + " until " + momentText(notice.changeUtcSeconds, 0) + ", then in "
        + notice.signAfter + ": " + which + ". This reading uses the classic dates: " + notice.tableSign + ".";
}

} // namespace

std::optional<DateSpan> spanOf(int year, int month, int day)
{
    const std::optional<std::chrono::year_month_day> date = dateOf(year, month, day);
    if (!date)
        return std::nullopt;
    const std::int64_t midnight = std::chrono::sys_days{*date}.time_since_epoch().count() * kSecondsPerDay;
    // For midnight M of the date, the span runs from M - 86400 + 36000 to M + 86400 + 43200, which
    // is 50 hours.
    return DateSpan{midnight - kSecondsPerDay + 10 * kSecondsPerHour, midnight + kSecondsPerDay + 12 * kSecondsPerHour};
}

std::optional<Notice> noticeFor(int year, int month, int day, std::span<const SunIngresses::Ingress> table)
{
    const std::optional<std::chrono::year_month_day> date = dateOf(year, month, day);
    const std::optional<DateSpan> span = spanOf(year, month, day);
    if (!date || !span)
        return std::nullopt;
    // The first ingress at or after the span's start; the table must be sorted by time for
    // lower_bound to hold.
    const auto next = std::lower_bound(
        table.begin(), table.end(), span->begin,
        [](const SunIngresses::Ingress& ingress, std::int64_t moment) { return ingress.utcSeconds < moment; });
    // Both a change before the span and one at or after its start are needed, or nothing can be
    // said.
    if (next == table.begin() || next == table.end())
        return std::nullopt;
    const auto previous = next - 1;

    Notice notice{};
    notice.tableSign =
        sunSignOf(ReadingInput::monthItems().at(static_cast<std::size_t>(month) - 1), std::to_string(day));
    // The end is exclusive: a change exactly at span->end is not a cusp.
    if (next->utcSeconds < span->end) {
        notice.kind = Kind::OnCusp;
        notice.signBefore = signName(previous->sign);
        notice.signAfter = signName(next->sign);
        notice.changeUtcSeconds = next->utcSeconds;
        notice.text = noticeText(notice, *date);
        return notice;
    }

    notice.kind = Kind::OffTable;
    notice.skySign = signName(previous->sign);
    // If the sky's sign over the whole span is the table's, the date needs no notice.
    if (notice.skySign == notice.tableSign)
        return std::nullopt;
    // The sky is a day or two behind the table (or ahead of it): the change
    // that brings them together is the nearer one.
    const bool skyBehind = next->utcSeconds - span->end <= span->begin - previous->utcSeconds;
    if (skyBehind) {
        notice.signBefore = notice.skySign;
        notice.signAfter = signName(next->sign);
        notice.changeUtcSeconds = next->utcSeconds;
    } else {
        // Adding SignCount - 1 steps back one sign without going below zero, so for Aries (0) the
        // sign before wraps to the last one.
        notice.signBefore = signName((previous->sign + ReadingTables::SignCount - 1) % ReadingTables::SignCount);
        notice.signAfter = notice.skySign;
        notice.changeUtcSeconds = previous->utcSeconds;
    }
    notice.text = noticeText(notice, *date);
    return notice;
}

std::optional<Notice> noticeFor(int year, int month, int day)
{
    // Outside these years the lookup is not tried at all.
    if (year < ReadingInput::kFirstYear || year > ReadingInput::kLastYear)
        return std::nullopt;
    return noticeFor(year, month, day, SunIngresses::table());
}

std::optional<Notice> noticeFor(const PersonDetails& person)
{
    const std::vector<std::string> months = ReadingInput::monthItems();
    const auto month = std::find(months.begin(), months.end(), person.month);
    const std::optional<int> day = wholeNumber(person.day);
    const std::optional<int> year = wholeNumber(person.year);
    if (month == months.end() || !day || !year)
        return std::nullopt;
    // The month's number is its position in the lists' month texts plus one.
    return noticeFor(*year, static_cast<int>(month - months.begin()) + 1, *day);
}

} // namespace CuspNotice
