#include "platform/RegularFile.h"

#include "platform/Log.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::RegularFile {

Prefix readPrefix(const QString& path, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return {Status::NotRegular, {}, QStringLiteral("not a regular file")};
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return {error == ENOENT || error == ENOTDIR ? Status::Missing : Status::CannotOpen, {},
                QString::fromLocal8Bit(std::strerror(error))};
    }
    struct stat status { };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return {Status::NotRegular, {}, QStringLiteral("not a regular file")};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {Status::CannotOpen, {}, file.errorString()};
    }
    QByteArray bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError)
        return {Status::CannotOpen, {}, file.errorString()};
    return {Status::Read, bytes, {}};
}

namespace {

bool writeThroughTemporaryFile(const QString& path, QByteArrayView bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcFiles) << "cannot write" << path << "through a temporary file:" << file.errorString();
        return false;
    }
    // Qt 6.4: QSaveFile misses an error that only shows when its buffer is
    // written out at commit(): a short write on a full disk would replace the
    // old file with the part that fitted. Flushing first reports it.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush()) {
        qCWarning(lcFiles) << "writing" << path << "failed:" << file.errorString();
        file.cancelWriting();
        file.commit(); // drops the temporary file
        return false;
    }
    if (!file.commit()) {
        qCWarning(lcFiles) << "replacing" << path << "failed:" << file.errorString();
        return false;
    }
    return true;
}

// QSaveFile's own direct-write fallback would leave a half-written file on a
// failure; this one puts the old bytes back.
bool writeInPlace(const QString& path, QByteArrayView bytes)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        qCWarning(lcFiles) << "cannot write" << path << "in place:" << file.errorString();
        return false;
    }
    if (file.size() > kMaxInPlaceBytes) {
        qCWarning(lcFiles) << "not writing" << path << "in place: it is too large to put back";
        return false;
    }
    const QByteArray old = file.readAll();
    if (old.size() != file.size())
        return false;
    if (file.seek(0) && file.write(bytes.data(), bytes.size()) == bytes.size() && file.resize(bytes.size())
        && file.flush())
        return true;
    qCWarning(lcFiles) << "writing" << path << "in place failed, putting the old bytes back:" << file.errorString();
    file.seek(0);
    file.write(old);
    file.resize(old.size());
    return false;
}

} // namespace

bool write(const QString& path, QByteArrayView bytes)
{
    // A link is followed to what it names; anything else that is not a
    // regular file (a FIFO, a device, a socket, a folder) stays untouched.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        qCWarning(lcFiles) << "not replacing" << path << ": it is not a regular file";
        return false;
    }
    if (writeThroughTemporaryFile(path, bytes))
        return true;
    // The folder may refuse the temporary file while the file itself is
    // writable: then the user can save, so write in place. A link's file
    // lies in its own folder.
    const QFileInfo folder(QFileInfo(target.canonicalFilePath()).absolutePath());
    if (target.isFile() && !QFileInfo(folder.absoluteFilePath() + QStringLiteral("/.")).isWritable())
        return writeInPlace(path, bytes);
    return false;
}

} // namespace platform::RegularFile
