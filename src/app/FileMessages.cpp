/*
 * Turns a file's read status into the message the user sees, with the path in the platform's own
 * separators; any status without its own wording gets the general could-not-be-read sentence.
 */
#include "app/FileMessages.h"

#include <QDir>

namespace FileMessages {

QString notRead(const QString& path, platform::RegularFile::Status status)
{
    const QString shown = QDir::toNativeSeparators(path);
    switch (status) {
    case platform::RegularFile::Status::Missing:
        return QStringLiteral("There is no file \"%1\".").arg(shown);
    case platform::RegularFile::Status::NotRegular:
        return QStringLiteral("\"%1\" is not a file.").arg(shown);
    case platform::RegularFile::Status::Read:
    case platform::RegularFile::Status::CannotOpen:
        break;
    }
    return QStringLiteral("The file \"%1\" could not be read.").arg(shown);
}

} // namespace FileMessages
