#pragma once

#include <QString>

#include <functional>

class QMimeData;
class QWidget;

// Dropping a saved reading or team on a window opens it: exactly one local
// file whose name says it is a reading or a team, nothing else.
namespace ReadingDrop {

// The reading or team file the drag carries, or an empty text when it carries
// anything else (two files, a folder, text, a remote address).
QString readingFileOf(const QMimeData* data);

// Lets the window and every control on it take a dropped reading or team
// file, even a text box that would otherwise paste its name; other drops go
// on as before.
void acceptOn(QWidget* window, std::function<void(const QString& path)> onDrop);

} // namespace ReadingDrop
