#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Reading and writing a file the user named, which may turn out to be a FIFO,
// a device or a folder, or be swapped for one while it is opened.
namespace platform::RegularFile {

enum class Status {
    Read,
    // A folder, FIFO, device or socket: never read, so nothing can hang.
    NotRegular,
    // No such file (or a folder on its path is missing).
    Missing,
    // Refused by the system: no permission, an I/O error.
    CannotOpen,
};

struct Prefix {
    Status status = Status::CannotOpen;
    QByteArray bytes; // at most the bytes asked for; empty unless Read
    QString reason; // the system's word on a failure, for the log
};

// The first maxBytes bytes of a regular file. It is opened without blocking
// and checked again once open, so a FIFO put in its place meanwhile cannot
// hang the program.
Prefix readPrefix(const QString& path, qint64 maxBytes);

// Writes the whole file or nothing, through a temporary file beside it
// (QSaveFile), so a failure (a full disk, a refused folder) leaves any earlier
// file as it was. Only a regular file is ever replaced; a link is followed to
// the file it names. In a folder that takes no temporary file, an existing
// file the user may write is written in place, and put back when that fails.
// False, with the reason logged, when nothing was written.
bool write(const QString& path, QByteArrayView bytes);

// The largest existing file write() replaces in place: it holds the old bytes
// to put them back. Far above any file the program writes.
inline constexpr qint64 kMaxInPlaceBytes = qint64{16} * 1024 * 1024;

} // namespace platform::RegularFile
