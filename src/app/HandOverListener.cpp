#include "app/HandOverListener.h"

#include "app/HandOver.h"
#include "platform/Log.h"
#include "platform/Modules.h"

#include <QFile>
#include <QLibrary>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QLibrary* handOverModule()
{
    return platform::loadModule("libcorvalen_handover.so", lcStartup());
}

} // namespace

HandOverListener::HandOverListener(std::function<void(const QString& path)> onFile, QObject* parent)
    : QObject(parent)
    , m_onFile(std::move(onFile))
{
}

HandOverListener::~HandOverListener()
{
    delete m_server;
    if (m_descriptor >= 0 && !m_server)
        ::close(m_descriptor);
    if (!m_path.isEmpty())
        ::unlink(QFile::encodeName(m_path).constData());
}

bool HandOverListener::listen(const QString& socketPath)
{
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) {
        qCWarning(lcStartup) << "files from later copies cannot be taken: the socket path is too long";
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (descriptor < 0)
        return false;
    ::unlink(path.constData());
    // Only this user may connect: the socket is made without any other
    // permission, not changed afterwards.
    const mode_t before = ::umask(0077);
    const bool bound = ::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(before);
    if (!bound || ::listen(descriptor, 8) != 0) {
        qCWarning(lcStartup) << "files from later copies cannot be taken:" << std::strerror(errno);
        ::close(descriptor);
        return false;
    }
    m_descriptor = descriptor;
    m_path = socketPath;
    m_notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &HandOverListener::takeOver);
    return true;
}

void HandOverListener::takeOver()
{
    m_notifier->setEnabled(false);
    QLibrary* module = handOverModule();
    const auto serve = module ? reinterpret_cast<HandOverServe>(module->resolve("corvalenHandOverServe")) : nullptr;
    m_server = serve ? serve(m_descriptor, &m_onFile) : nullptr;
    if (m_server)
        return;
    // Without the module nobody answers: later copies then show their box.
    // The waiting connection is accepted and closed, so it is not left hanging.
    const int waiting = ::accept(m_descriptor, nullptr, nullptr);
    if (waiting >= 0)
        ::close(waiting);
    m_notifier->setEnabled(true);
}

bool handOverToRunningCopy(const QString& socketPath, const QString& absolutePath)
{
    QLibrary* module = handOverModule();
    const auto send = module ? reinterpret_cast<HandOverSend>(module->resolve("corvalenHandOverSend")) : nullptr;
    return send && send(&socketPath, &absolutePath);
}
