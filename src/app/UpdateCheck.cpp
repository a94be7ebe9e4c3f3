/*
 * Wires the update reminder to this program. UpdateReminder::run gets today's day number and a set
 * of steps. Through them it reads and writes the kept date in the settings, parses that date
 * against today, asks a Yes/No question and opens the download page. The steps capture platform
 * and today by reference, so they hold only while this call runs.
 */
#include "app/UpdateCheck.h"

#include "app/KeptDate.h"
#include "app/Settings.h"
#include "core/publisher/UpdateReminder.h"
#include "gui/widgets/PublisherPages.h"
#include "platform/Platform.h"

#include <QString>

namespace UpdateCheck {

void remindOfUpdate(platform::Platform& platform)
{
    const QDate today = platform.today();

    UpdateReminder::Steps steps;
    steps.readKeptDate = [&platform] { return Settings::read(platform, UpdateReminder::SettingKey); };
    steps.writeKeptDate = [&platform](const std::string& date) {
        return Settings::write(platform, UpdateReminder::SettingKey, date);
    };
    // Kept text is read with the system locale and today's date. Text that KeptDate::read rejects,
    // or whose day count fails, gives nullopt instead of a date.
    steps.parseDate = [&today](const std::string& text) -> std::optional<UpdateReminder::Date> {
        const auto date = KeptDate::read(QString::fromStdString(text), QLocale::system(), today);
        if (!date)
            return std::nullopt;
        return KeptDate::toDays(*date);
    };
    steps.askToCheck = [&platform] {
        return platform.messageBox(nullptr, QString::fromUtf8(UpdateReminder::Prompt), platform::Icon::Information,
                                   platform::Buttons::YesNo)
            == platform::Answer::Yes;
    };
    steps.openDownloadPage = [&platform] { PublisherPages::openDownloadPage(platform); };

    const std::optional<UpdateReminder::Date> days = KeptDate::toDays(today);
    if (!days)
        return; // a clock without a date cannot tell how long it has been
    UpdateReminder::run(*days, steps);
}

} // namespace UpdateCheck
