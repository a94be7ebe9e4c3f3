/*
 * Makes a path unwritable for the lifetime of the object and restores it in the destructor: the
 * constructor tries the immutable flag through the open descriptor, falling back to clearing write
 * bits, and works() tells whether either took effect.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

// Makes a folder, or a file, unwritable for real, also for root: the
// immutable flag where the file system has it, else (not root) the
// permission bits.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString& folderPath)
        : m_path(QFile::encodeName(folderPath))
    {
        // The descriptor stays open so the destructor can clear the flag through it.
        m_fd = ::open(m_path.constData(), O_RDONLY);
        int flags = 0;
        if (m_fd >= 0 && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            m_immutable = ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        struct stat status {};
        // Skipped for root, whom permission bits do not stop.
        if (!m_immutable && ::geteuid() != 0 && ::stat(m_path.constData(), &status) == 0) {
            // The mode is saved so the destructor can restore it exactly.
            m_mode = status.st_mode & 07777;
            m_readOnly = ::chmod(m_path.constData(), m_mode & ~0222) == 0;
        }
    }

    ~UnwritableFolder()
    {
        if (m_immutable) {
            int flags = 0;
            ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags);
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
        }
        if (m_readOnly)
            ::chmod(m_path.constData(), m_mode);
        if (m_fd >= 0)
            ::close(m_fd);
    }

    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    // False when neither method succeeded, so a test can skip instead of failing.
    bool works() const { return m_immutable || m_readOnly; }

private:
    QByteArray m_path;
    int m_fd = -1;
    bool m_immutable = false;
    bool m_readOnly = false;
    mode_t m_mode = 0755;
};
