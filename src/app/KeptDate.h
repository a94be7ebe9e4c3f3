#pragma once

#include "core/publisher/UpdateReminder.h"

#include <QDate>
#include <QLocale>

#include <optional>

class QString;

// The reminder's date as kept in the settings, between Qt's dates and the
// reminder's calendar days.
namespace KeptDate {

// Reads a kept reminder date: ISO 8601 first, then the locale's short format
// that older versions wrote; a two-digit year is read as at most 20 years
// ahead of today.
std::optional<QDate> read(const QString& text, const QLocale& locale, const QDate& today);

// Nothing for an invalid date, which has no calendar day.
std::optional<UpdateReminder::Date> toDays(const QDate& date);
QDate fromDays(UpdateReminder::Date date);

} // namespace KeptDate
