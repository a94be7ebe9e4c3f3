#include "platform/RegularFile.h"

#include <QFile>
#include <QFileInfo>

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
    if (fd < 0)
        return {Status::CannotOpen, {}, QString::fromLocal8Bit(std::strerror(errno))};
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

} // namespace platform::RegularFile
