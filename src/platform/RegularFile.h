#pragma once

#include <QByteArray>
#include <QString>

// Reading a file the user named, which may turn out to be a FIFO, a device or
// a folder, or be swapped for one while it is opened.
namespace platform::RegularFile {

enum class Status {
    Read,
    // A folder, FIFO, device or socket: never read, so nothing can hang.
    NotRegular,
    // Missing, or refused by the system.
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

} // namespace platform::RegularFile
