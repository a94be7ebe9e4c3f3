#pragma once

class QString;
class QWidget;

namespace platform {
class Platform;
}

namespace SaveName {

// The save dialog asks about replacing the name it returns; a name the
// program changed since (a suffix added) is asked about here. True when the
// file may be written: it does not exist, or the user says Yes.
bool mayWriteChangedName(platform::Platform& platform, QWidget* parent, const QString& path);

} // namespace SaveName
