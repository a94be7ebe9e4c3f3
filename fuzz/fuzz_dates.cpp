// The update reminder's dates: the kept text, Qt's dates and the calendar days
// the decision counts, checked against Qt's own day numbers.
#include "FuzzSupport.h"

#include "app/KeptDate.h"
#include "core/publisher/UpdateReminder.h"

#include <QDate>
#include <QLocale>

#include <chrono>
#include <cstring>

using namespace std::chrono;
using UpdateReminder::Date;

namespace {

// Qt's Julian day of 1970-01-01, the first day of sys_days.
constexpr qint64 kEpochJulianDay = 2440588;

// Locales whose short date formats differ: two- and four-digit years, every
// order, words, right-to-left marks and non-Latin digits.
const char* const kLocales[] = {"C",     "en_US", "en_GB", "de_DE", "ja_JP", "ko_KR", "hu_HU", "ar_SA",
                                "fa_IR", "he_IL", "sv_SE", "bg_BG", "my_MM", "ne_NP", "es_ES", "zh_CN"};

struct Input {
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    std::uint8_t locale = 0;
    std::uint8_t flags = 0;
    std::string text;
};

Input inputOf(std::string_view bytes)
{
    Input input;
    char head[10] = {};
    std::memcpy(head, bytes.data(), std::min(bytes.size(), sizeof head));
    std::memcpy(&input.a, head, 4);
    std::memcpy(&input.b, head + 4, 4);
    input.locale = static_cast<std::uint8_t>(head[8]);
    input.flags = static_cast<std::uint8_t>(head[9]);
    input.text = std::string(bytes.substr(std::min(bytes.size(), sizeof head)));
    return input;
}

qint64 dayNumber(Date date)
{
    return date.time_since_epoch().count();
}

bool isDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Strict yyyy-MM-dd of a real day, year 0000 included (1 BC, Qt's year -1).
void checkParseIsoDate(std::string_view text)
{
    const std::optional<Date> date = UpdateReminder::parseIsoDate(text);
    const bool shaped = text.size() == 10 && isDigits(text.substr(0, 4)) && text[4] == '-'
        && isDigits(text.substr(5, 2)) && text[7] == '-' && isDigits(text.substr(8, 2));
    if (!shaped) {
        FUZZ_CHECK(!date);
        return;
    }
    const int year = std::stoi(std::string(text.substr(0, 4)));
    const int month = std::stoi(std::string(text.substr(5, 2)));
    const int day = std::stoi(std::string(text.substr(8, 2)));
    const QDate qtDate(year == 0 ? -1 : year, month, day);
    FUZZ_CHECK(date.has_value() == qtDate.isValid());
    if (!date)
        return;
    FUZZ_CHECK(UpdateReminder::isoDate(*date) == text);
    FUZZ_CHECK(dayNumber(*date) == qtDate.toJulianDay() - kEpochJulianDay);
}

// A kept text is read back as the same day, or not at all.
void checkIsoDate(Date date)
{
    const std::string text = UpdateReminder::isoDate(date);
    const int year = static_cast<int>(year_month_day{date}.year());
    const std::optional<Date> back = UpdateReminder::parseIsoDate(text);
    if (year >= 0 && year <= 9999)
        FUZZ_CHECK(text.size() == 10 && back == date);
    else
        FUZZ_CHECK(!back);
}

void checkDayArithmetic(Date kept, Date today, int shift)
{
    FUZZ_CHECK(UpdateReminder::daysFromToday(kept, today) == dayNumber(kept) - dayNumber(today));
    FUZZ_CHECK(UpdateReminder::daysFromToday(today, kept) == -UpdateReminder::daysFromToday(kept, today));
    FUZZ_CHECK(UpdateReminder::daysFromToday(today + days{shift}, today) == shift);
}

// Between Qt's dates and calendar days: the same day, counted as Qt counts.
void checkConversions(const QDate& date)
{
    const std::optional<Date> converted = KeptDate::toDays(date);
    const bool holdable =
        date.isValid() && date.year() > static_cast<int>(year::min()) && date.year() < static_cast<int>(year::max());
    if (holdable)
        FUZZ_CHECK(converted.has_value());
    if (!converted)
        return;
    FUZZ_CHECK(date.isValid());
    FUZZ_CHECK(dayNumber(*converted) == date.toJulianDay() - kEpochJulianDay);
    FUZZ_CHECK(KeptDate::fromDays(*converted) == date);
}

// Any calendar day the reminder can meet is a valid Qt date.
void checkFromDays(Date date)
{
    const QDate back = KeptDate::fromDays(date);
    FUZZ_CHECK(back.isValid());
    FUZZ_CHECK(back.toJulianDay() - kEpochJulianDay == dayNumber(date));
    FUZZ_CHECK(KeptDate::toDays(back) == date);
}

bool hasTwoDigitYear(const QString& format)
{
    return format.contains(QLatin1String("yy")) && !format.contains(QLatin1String("yyyy"));
}

void checkRead(const QString& text, const QLocale& locale, const QDate& today)
{
    const std::optional<QDate> date = KeptDate::read(text, locale, today);
    const std::optional<Date> iso = UpdateReminder::parseIsoDate(text.toStdString());
    if (iso)
        FUZZ_CHECK(date.has_value());
    if (!date)
        return;
    // A date read is a day: it has a calendar day and a Qt day number.
    FUZZ_CHECK(date->isValid());
    const std::optional<Date> converted = KeptDate::toDays(*date);
    FUZZ_CHECK(converted.has_value());
    if (iso) {
        FUZZ_CHECK(*converted == *iso);
        return;
    }
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const QDate asQtReadsIt = locale.toDate(text, format);
    FUZZ_CHECK(date->month() == asQtReadsIt.month() && date->day() == asQtReadsIt.day());
    if (!hasTwoDigitYear(format)) {
        FUZZ_CHECK(*date == asQtReadsIt);
        return;
    }
    // A two-digit year keeps its ending and lies at most 20 years ahead and
    // less than 80 years back.
    FUZZ_CHECK((date->year() - asQtReadsIt.year()) % 100 == 0);
    if (today.year() >= 100) {
        FUZZ_CHECK(date->year() <= today.year() + 20);
        FUZZ_CHECK(date->year() > today.year() - 80);
    }
}

struct Calls {
    std::vector<std::string> writes;
    int asks = 0;
    int opens = 0;
};

// The start-up decision as the program wires it, with the kept text given.
void checkReminder(const std::string& kept, const QLocale& locale, const QDate& today, bool answer, bool storeWorks)
{
    const std::optional<Date> todayDays = KeptDate::toDays(today);
    if (!todayDays)
        return;
    Calls calls;
    UpdateReminder::Steps steps;
    steps.readKeptDate = [&kept] { return kept; };
    steps.writeKeptDate = [&calls, storeWorks](const std::string& text) {
        calls.writes.push_back(text);
        return storeWorks;
    };
    steps.parseDate = [&](const std::string& text) -> std::optional<Date> {
        const auto date = KeptDate::read(QString::fromStdString(text), locale, today);
        return date ? KeptDate::toDays(*date) : std::nullopt;
    };
    steps.askToCheck = [&calls, answer] {
        ++calls.asks;
        return answer;
    };
    steps.openDownloadPage = [&calls] { ++calls.opens; };
    UpdateReminder::run(*todayDays, steps);

    const std::optional<QDate> keptDate =
        kept.empty() ? std::nullopt : KeptDate::read(QString::fromStdString(kept), locale, today);
    const std::string todayText = UpdateReminder::isoDate(*todayDays);
    if (!keptDate || !KeptDate::toDays(*keptDate)) {
        // Nothing readable: today is kept, nobody is asked.
        FUZZ_CHECK(calls.writes == std::vector<std::string>{todayText});
        FUZZ_CHECK(calls.asks == 0 && calls.opens == 0);
        return;
    }
    const qint64 distance = today.daysTo(*keptDate);
    if (distance >= -UpdateReminder::ThresholdDays && distance <= UpdateReminder::ThresholdDays) {
        FUZZ_CHECK(calls.writes.empty() && calls.asks == 0 && calls.opens == 0);
        return;
    }
    FUZZ_CHECK(calls.asks == 1);
    FUZZ_CHECK(calls.writes == std::vector<std::string>{todayText});
    FUZZ_CHECK(calls.opens == (answer && storeWorks ? 1 : 0));
    // What was kept reads back as today.
    FUZZ_CHECK(KeptDate::read(QString::fromStdString(todayText), locale, today) == std::optional<QDate>(today));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Input input = inputOf(fuzz::bytesOf(data, size));

    checkParseIsoDate(input.text);

    // Calendar days across the whole range of std::chrono::year, and Qt dates
    // beyond it.
    constexpr std::int64_t kChronoDays = 2 * 32767LL * 366;
    const Date date{days{static_cast<std::int64_t>(input.a % kChronoDays) - kChronoDays / 2}};
    const Date first = sys_days{year_month_day{year::min(), January, day{1}}};
    const Date last = sys_days{year_month_day{year::max(), December, day{31}}};
    const Date inRange = date < first ? first : (date > last ? last : date);
    checkIsoDate(inRange);
    checkFromDays(inRange);
    checkDayArithmetic(inRange, sys_days{days{static_cast<std::int32_t>(input.b) % 4000000}},
                       static_cast<std::int16_t>(input.b >> 16));
    checkConversions(QDate::fromJulianDay(static_cast<std::int32_t>(input.a) * 8LL));
    checkConversions(QDate::fromJulianDay(kEpochJulianDay + dayNumber(inRange)));

    // A clock somewhere in years 1 to 9999, mostly near now.
    const QDate today = input.flags & 1 ? QDate(1, 1, 1).addDays(input.b % (9998LL * 365))
                                        : QDate(1970, 1, 1).addDays(input.b % (200LL * 365));
    const QLocale locale{QString::fromLatin1(kLocales[input.locale % std::size(kLocales)])};
    const QString text = QString::fromStdString(input.text);
    checkRead(text, locale, today);
    checkReminder(input.text, locale, today, input.flags & 2, input.flags & 4);
    return 0;
}
