#include "app/KeptDate.h"

#include <QString>

#include <chrono>

namespace KeptDate {

namespace {

// Qt's day number of 1970-01-01, where calendar days count from. Qt's own
// QDate::toStdSysDays is declared only when the standard library reports full
// C++20 chrono, which GCC 12's does not.
constexpr qint64 kEpochJulianDay = 2440588;

bool hasTwoDigitYear(const QString& format)
{
    return format.contains(QLatin1String("yy")) && !format.contains(QLatin1String("yyyy"));
}

} // namespace

std::optional<UpdateReminder::Date> toDays(const QDate& date)
{
    using namespace std::chrono;
    if (!date.isValid())
        return std::nullopt;
    // By day number: Qt has no year 0 and std::chrono has, so before 1 AD the
    // same year, month and day are different days.
    const sys_days counted{days{date.toJulianDay() - kEpochJulianDay}};
    // QDate reaches years that std::chrono::year cannot hold.
    if (counted < sys_days{year::min() / January / 1} || counted > sys_days{year::max() / December / 31})
        return std::nullopt;
    return counted;
}

QDate fromDays(UpdateReminder::Date date)
{
    return QDate::fromJulianDay(date.time_since_epoch().count() + kEpochJulianDay);
}

std::optional<QDate> read(const QString& text, const QLocale& locale, const QDate& today)
{
    if (const auto iso = UpdateReminder::parseIsoDate(text.toStdString()))
        return fromDays(*iso);

    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const QDate date = locale.toDate(text, format);
    if (!date.isValid())
        return std::nullopt;
    if (!hasTwoDigitYear(format))
        return date;

    // Qt reads "yy" as 19yy. A kept date lies in the past, or a little ahead
    // when the clock was set back: take the year with that ending between 80
    // years before and 20 years after today.
    int year = today.year() - today.year() % 100 + date.year() % 100;
    if (year > today.year() + 20)
        year -= 100;
    else if (year <= today.year() - 80)
        year += 100;
    const QDate shifted(year, date.month(), date.day());
    return shifted.isValid() ? std::optional<QDate>(shifted) : std::nullopt;
}

} // namespace KeptDate
