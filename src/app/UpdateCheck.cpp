#include "app/UpdateCheck.h"

#include "app/Settings.h"
#include "core/publisher/UpdateReminder.h"
#include "gui/widgets/PublisherPages.h"
#include "platform/Platform.h"

#include <QString>

#include <chrono>

namespace UpdateCheck {

namespace {

UpdateReminder::Date toDays(const QDate& date)
{
    using namespace std::chrono;
    return sys_days{year_month_day{year{date.year()}, month{static_cast<unsigned>(date.month())},
                                   day{static_cast<unsigned>(date.day())}}};
}

QDate fromDays(UpdateReminder::Date date)
{
    const std::chrono::year_month_day ymd{date};
    return QDate(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                 static_cast<int>(static_cast<unsigned>(ymd.day())));
}

bool hasTwoDigitYear(const QString& format)
{
    return format.contains(QLatin1String("yy")) && !format.contains(QLatin1String("yyyy"));
}

} // namespace

std::optional<QDate> readKeptDate(const QString& text, const QLocale& locale, const QDate& today)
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

void remindOfUpdate(platform::Platform& platform)
{
    const QDate today = platform.today();

    UpdateReminder::Steps steps;
    steps.readKeptDate = [&platform] { return Settings::read(platform, UpdateReminder::SettingKey); };
    steps.writeKeptDate = [&platform](const std::string& date) {
        return Settings::write(platform, UpdateReminder::SettingKey, date);
    };
    steps.parseDate = [&today](const std::string& text) -> std::optional<UpdateReminder::Date> {
        const auto date = readKeptDate(QString::fromStdString(text), QLocale::system(), today);
        if (!date)
            return std::nullopt;
        return toDays(*date);
    };
    steps.askToCheck = [&platform] {
        return platform.messageBox(nullptr, QString::fromUtf8(UpdateReminder::Prompt), platform::Icon::Information,
                                   platform::Buttons::YesNo)
            == platform::Answer::Yes;
    };
    steps.openDownloadPage = [&platform] { PublisherPages::openDownloadPage(platform); };

    UpdateReminder::run(toDays(today), steps);
}

} // namespace UpdateCheck
