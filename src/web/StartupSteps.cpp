/*
 * Runs two start-up steps. The update reminder's logic lives in UpdateReminder, which is handed
 * callbacks that read and write the kept date in the settings, parse it, ask the user and open the
 * download page. Dates cross between QDate and UpdateReminder::Date through chrono year_month_day.
 * The banner draw stores a random draw on Application and raises one banner label of the main
 * window.
 */
#include "web/StartupSteps.h"

#include "app/Application.h"
#include "app/frmMain.h"
#include "app/LinkLabel.h"
#include "platform/Platform.h"
#include "web/CoBrand.h"
#include "web/SettingsAccess.h"
#include "web/UpdateReminder.h"
#include "web/modHelp.h"

#include <QString>

#include <chrono>

namespace {

UpdateReminder::Date ToDays(const QDate& date)
{
    using namespace std::chrono;
    // Goes through year_month_day to sys_days, the day count that UpdateReminder::Date is built
    // from.
    return sys_days{year_month_day{year{date.year()}, month{static_cast<unsigned>(date.month())},
                                   day{static_cast<unsigned>(date.day())}}};
}

QDate FromDays(UpdateReminder::Date date)
{
    const std::chrono::year_month_day ymd{date};
    return QDate(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                 static_cast<int>(static_cast<unsigned>(ymd.day())));
}

bool HasTwoDigitYear(const QString& format)
{
    // "dd/MM/yy" counts as two-digit, while "dd/MM/yyyy" does not, because it also contains
    // "yyyy".
    return format.contains(QLatin1String("yy")) && !format.contains(QLatin1String("yyyy"));
}

} // namespace

std::optional<QDate> ReadKeptDate(const QString& text, const QLocale& locale, const QDate& today)
{
    // ISO is tried first, so dates written in that form never depend on the current locale.
    if (const auto iso = UpdateReminder::ParseIsoDate(text.toStdString()))
        return FromDays(*iso);

    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const QDate date = locale.toDate(text, format);
    // toDate gives an invalid date when the text does not match the format, and that reads as no
    // date.
    if (!date.isValid())
        return std::nullopt;
    if (!HasTwoDigitYear(format))
        return date;

    // Qt reads "yy" as 19yy. A kept date lies in the past, or a little ahead
    // when the clock was set back: take the year with that ending between 80
    // years before and 20 years after today.
    int year = today.year() - today.year() % 100 + date.year() % 100;
    // With today in 2025, "30" gives 2000 + 30 = 2030, which is kept; "99" gives 2099, which is
    // above 2045 and so becomes 1999.
    if (year > today.year() + 20)
        year -= 100;
    else if (year <= today.year() - 80)
        year += 100;
    const QDate shifted(year, date.month(), date.day());
    // The shifted year may lack the day, such as 29 February in a non-leap year, and then the text
    // reads as no date.
    return shifted.isValid() ? std::optional<QDate>(shifted) : std::nullopt;
}

void CheckUpdateReminder(Application& app)
{
    platform::Platform& platform = app.platform();
    const QDate today = platform.today();

    UpdateReminder::Steps steps;
    // Every step captures locals by reference, so the steps are only valid during the
    // CheckUpdateReminder call below.
    steps.readKeptDate = [&platform] { return modHelp::ReadSetting(platform, UpdateReminder::SettingKey); };
    steps.writeKeptDate = [&platform](const std::string& date) {
        return modHelp::WriteSetting(platform, UpdateReminder::SettingKey, date);
    };
    steps.parseDate = [&today](const std::string& text) -> std::optional<UpdateReminder::Date> {
        // Older entries are read with the system locale's short format, the one ReadKeptDate falls
        // back to.
        const auto date = ReadKeptDate(QString::fromStdString(text), QLocale::system(), today);
        if (!date)
            return std::nullopt;
        return ToDays(*date);
    };
    steps.askToCheck = [&platform] {
        const QString prompt = QString::fromUtf8(UpdateReminder::Prompt.data(),
                                                 static_cast<qsizetype>(UpdateReminder::Prompt.size()));
        return platform.messageBox(nullptr, prompt, platform::Icon::Information, platform::Buttons::YesNo)
            == platform::Answer::Yes;
    };
    steps.openDownloadPage = [&platform] { modHelp::OpenDownloadPage(platform); };

    UpdateReminder::CheckUpdateReminder(ToDays(today), steps);
}

void CoBrand_Randomize(Application& app)
{
    // The draw is stored even when there is no main window to update.
    const std::int16_t draw = CoBrand::Draw(app.platform().nextRandom());
    app.intCoBrandRandomNumber = draw;

    frmMain* window = app.mainWindow();
    if (!window)
        return;
    // For example, r = 0.4 gives 3.4, which rounds to 3, an odd number, so the cobrand label goes
    // in front; r = 0.25 gives 2.5, which rounds half to even as 2, so the full-brand label goes
    // in front; a draw of 7 leaves the order as it is.
    switch (CoBrand::BannerFor(draw)) {
    case CoBrand::InFront::CoBrand:
        if (window->lblCobrand)
            window->lblCobrand->raise();
        break;
    case CoBrand::InFront::FullBrand:
        if (window->lblFullBrand)
            window->lblFullBrand->raise();
        break;
    case CoBrand::InFront::Unchanged:
        break;
    }
}
