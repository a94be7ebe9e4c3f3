/*
 * Keeps a Unix stream socket listening for later copies of the program, but loads the hand-over
 * module only when one of them connects. listen binds and listens with plain system calls and arms
 * a QSocketNotifier. The first readable event calls takeOver, which loads the module and hands it
 * the descriptor, so the module's server owns the socket from then on. If the module cannot take
 * it, each waiting connection is accepted and dropped, and the notifier is armed again. The
 * destructor removes the socket file, and closes the descriptor itself only when no server took
 * it.
 */
#include "app/HandOverListener.h"

#include "app/HandOverModule.h"
#include "platform/Log.h"
#include "platform/Modules.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

HandOverModule* handOverModule()
{
    return platform::loadModule<HandOverModule>("libcorvalen_handover.so", lcStartup());
}

} // namespace

HandOverListener::HandOverListener(std::function<void(const QString& path)> onFile, QObject* parent)
    : QObject(parent)
    , m_onFile(std::move(onFile))
{
}

HandOverListener::~HandOverListener()
{
    // The server owns the socket it took over.
    const bool served = m_server != nullptr;
    // Reset only after served was recorded, because afterwards m_server is null and could no
    // longer tell whether the descriptor was handed on.
    m_server.reset();
    if (m_descriptor >= 0 && !served)
        ::close(m_descriptor);
    if (!m_path.isEmpty())
        ::unlink(QFile::encodeName(m_path).constData());
}

bool HandOverListener::listen(const QString& socketPath)
{
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path needs room for the terminating zero that the zero-initialised address supplies. On
    // Linux, where sun_path holds 108 bytes, a 107-byte path is the longest accepted.
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) {
        qCWarning(lcStartup) << "files from later copies cannot be taken: the socket path is too long";
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    // Non-blocking, so the accept in takeOver returns at once if the queued connection is already
    // gone. Close-on-exec keeps the socket out of child processes.
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (descriptor < 0)
        return false;
    ::unlink(path.constData());
    // Only this user may connect: the socket is made without any other
    // permission, not changed afterwards.
    const mode_t before = ::umask(0077);
    const bool bound = ::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(before);
    // A backlog of 8: later copies that connect before the module takes over wait in the system's
    // queue.
    if (!bound || ::listen(descriptor, 8) != 0) {
        qCWarning(lcStartup) << "files from later copies cannot be taken:" << std::strerror(errno);
        ::close(descriptor);
        return false;
    }
    m_descriptor = descriptor;
    m_path = socketPath;
    // On a listening socket, read activity means a connection is waiting to be accepted.
    m_notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &HandOverListener::takeOver);
    return true;
}

void HandOverListener::takeOver()
{
    // Disabled first, so the still-pending connection does not fire activated again while the
    // module loads or the connection is drained.
    m_notifier->setEnabled(false);
    if (HandOverModule* module = handOverModule())
        m_server = module->serve(m_descriptor, m_onFile);
    if (m_server)
        return;
    // Without the module nobody answers: later copies then show their box.
    // The waiting connection is accepted and closed, so it is not left hanging.
    const int waiting = ::accept(m_descriptor, nullptr, nullptr);
    if (waiting >= 0)
        ::close(waiting);
    // Armed again, so the next later copy is drained the same way.
    m_notifier->setEnabled(true);
}

bool handOverToRunningCopy(const QString& socketPath, const QString& absolutePath)
{
    HandOverModule* module = handOverModule();
    // When the module cannot be loaded, this returns false without sending anything.
    return module && module->send(socketPath, absolutePath);
}
