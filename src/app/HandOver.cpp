/*
 * Carries a file path from a later copy of the program to the running one over a local socket. The
 * server accepts at most kMaxConnections at a time and collects each connection's bytes until
 * HandOverMessage::parse reports a whole message. It then answers with kAccepted, drops the
 * connection and only then passes the decoded path to the callback. The sending side encodes the
 * path, writes it and blocks until the exact kAccepted bytes come back or a time limit passes.
 */
#include "app/HandOver.h"

#include "core/documents/HandOverMessage.h"
#include "platform/Log.h"

#include <QByteArray>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <memory>
#include <string_view>
#include <utility>

namespace {

// A view over the array's bytes without a copy; it is valid only while that array lives unchanged.
std::string_view viewOf(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Used both for connecting and for writing the message.
constexpr int kConnectMs = 1000;
// The running copy may be busy drawing a window when the file comes.
constexpr int kAnswerMs = 3000;

} // namespace

HandOverServer::HandOverServer(std::function<void(const QString& path)> onFile, QObject* parent)
    : QObject(parent)
    , m_onFile(std::move(onFile))
    , m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Bounds how many connections wait in the queue before acceptConnections takes them.
    m_server->setMaxPendingConnections(kMaxConnections);
    connect(m_server, &QLocalServer::newConnection, this, &HandOverServer::acceptConnections);
}

HandOverServer::~HandOverServer() = default;

bool HandOverServer::listen(const QString& socketPath)
{
    if (m_server->listen(socketPath))
        return true;
    // An address in use can be a socket file left behind; it is removed and listening is tried
    // once more.
    if (m_server->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(socketPath);
        if (m_server->listen(socketPath))
            return true;
    }
    qCWarning(lcStartup) << "files from later copies cannot be taken:" << m_server->errorString();
    return false;
}

bool HandOverServer::listen(qintptr descriptor)
{
    if (m_server->listen(descriptor))
        return true;
    qCWarning(lcStartup) << "files from later copies cannot be taken:" << m_server->errorString();
    return false;
}

void HandOverServer::acceptConnections()
{
    // Takes every queued socket each time newConnection fires; those beyond the limit are aborted
    // at once.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (m_connections >= kMaxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_connections;
        // What one connection has sent so far; it goes with the socket.
        auto received = std::make_shared<QByteArray>();
        // Parented to the socket, so the timer goes away when the socket is deleted.
        auto* deadline = new QTimer(socket);
        deadline->setSingleShot(true);
        // Once per connection: the socket may still report its end after it
        // was dropped.
        auto dropped = std::make_shared<bool>(false);
        // The deadline, a disconnect and the message handler all end here; the shared flag keeps
        // the count from dropping twice.
        const auto drop = [this, socket, dropped] {
            if (std::exchange(*dropped, true))
                return;
            --m_connections;
            socket->abort();
            socket->deleteLater();
        };
        connect(deadline, &QTimer::timeout, socket, drop);
        connect(socket, &QLocalSocket::disconnected, socket, drop);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket, received, dropped, drop] {
            if (*dropped)
                return;
            // Never more than a message can be: the rest stays unread.
            const qint64 room = static_cast<qint64>(HandOverMessage::kMaxMessageBytes) + 1 - received->size();
            received->append(socket->read(room));
            const HandOverMessage::Parsed parsed = HandOverMessage::parse(viewOf(*received));
            // Waits for more bytes; the deadline ends a connection that never completes.
            if (parsed.status == HandOverMessage::Status::Incomplete)
                return;
            if (parsed.status == HandOverMessage::Status::Invalid) {
                qCWarning(lcStartup) << "dropped a malformed hand-over message";
                drop();
                return;
            }
            // decodeName reverses the encodeName that handOver applies to the path.
            const QString path = QFile::decodeName(QByteArray::fromStdString(parsed.path));
            socket->write(HandOverMessage::kAccepted.data(), static_cast<qint64>(HandOverMessage::kAccepted.size()));
            socket->flush();
            socket->disconnectFromServer();
            // The connection is released before the callback runs, so a slow callback keeps no
            // slot taken.
            drop();
            m_onFile(path);
        });
        deadline->start(kMessageDeadlineMs);
    }
}

bool handOver(const QString& socketPath, const QString& absolutePath)
{
    const std::string message = HandOverMessage::encode(QFile::encodeName(absolutePath).toStdString());
    // An empty encoding means the path cannot be carried, so nothing is sent.
    if (message.empty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(kConnectMs))
        return false;
    socket.write(message.data(), static_cast<qint64>(message.size()));
    if (!socket.waitForBytesWritten(kConnectMs))
        return false;
    QByteArray answer;
    // The answer may arrive in pieces; reading stops at kAccepted's length or when nothing comes
    // within kAnswerMs.
    while (answer.size() < static_cast<qsizetype>(HandOverMessage::kAccepted.size())) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(kAnswerMs))
            break;
        answer.append(socket.read(static_cast<qint64>(HandOverMessage::kAccepted.size()) - answer.size()));
    }
    // A short or different answer counts as not taken.
    const bool taken = viewOf(answer) == HandOverMessage::kAccepted;
    if (!taken)
        qCWarning(lcStartup) << "the running copy did not take" << absolutePath;
    return taken;
}

