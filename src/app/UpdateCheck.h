#pragma once

#include <QDate>
#include <QLocale>

#include <optional>

class QString;

namespace platform {
class Platform;
}

namespace UpdateCheck {

// Asks about an update when the last reminder lies more than 14 days away,
// and opens the download page on Yes.
void remindOfUpdate(platform::Platform& platform);

// Reads a kept reminder date: ISO 8601 first, then the locale's short format
// that older versions wrote; a two-digit year is read as at most 20 years
// ahead of today.
std::optional<QDate> readKeptDate(const QString& text, const QLocale& locale, const QDate& today);

} // namespace UpdateCheck
