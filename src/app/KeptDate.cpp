#include "app/KeptDate.h"

#include <QString>

#include <chrono>

namespace KeptDate {

namespace {

bool hasTwoDigitYear(const QString& format)
{
    return format.contains(QLatin1String("yy")) && !format.contains(QLatin1String("yyyy"));
}

} // namespace

std::optional<UpdateReminder::Date> toDays(const QDate& date)
{
    using namespace std::chrono;
    // QDate reaches years that std::chrono::year cannot hold.
    if (!date.isValid() || date.year() < static_cast<int>(year::min()) || date.year() > static_cast<int>(year::max()))
        return std::nullopt;
    return sys_days{year_month_day{year{date.year()}, month{static_cast<unsigned>(date.month())},
                                   day{static_cast<unsigned>(date.day())}}};
}

QDate fromDays(UpdateReminder::Date date)
{
    const std::chrono::year_month_day ymd{date};
    return QDate(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                 static_cast<int>(static_cast<unsigned>(ymd.day())));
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
