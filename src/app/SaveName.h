#pragma once

#include "core/documents/DocumentKind.h"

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

// The path to write for the one a save dialog returned: with the kind's
// extension added where it lacks one (savedPath), so the file opens again,
// after asking before that changed name replaces a file. Empty when the user
// keeps the existing file.
QString finalPath(platform::Platform& platform, QWidget* parent, const QString& chosen, DocumentKind kind);

} // namespace SaveName
