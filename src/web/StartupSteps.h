#pragma once

#include <QDate>
#include <QLocale>

#include <optional>

class Application;
class QString;

// Start-up steps of the web subsystem.
// Asks about an update when the last reminder lies more than 14 days away.
void CheckUpdateReminder(Application& app);
// Draws which banner offer the main window shows in front.
void CoBrand_Randomize(Application& app);

// Reads a kept reminder date: ISO 8601 first, then the locale's short format
// that older versions wrote; a two-digit year is read as at most 20 years ahead of today.
std::optional<QDate> ReadKeptDate(const QString& text, const QLocale& locale, const QDate& today);
