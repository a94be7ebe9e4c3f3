#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

// The running copy's end of the hand-over: a local socket that only this user
// can reach. Each connection may carry one bounded message, within a short
// time; anything else is dropped unread.
class HandOverServer final : public QObject {
    Q_OBJECT
public:
    explicit HandOverServer(std::function<void(const QString& path)> onFile, QObject* parent = nullptr);
    ~HandOverServer() override;

    // Listens at the path; a socket file left by a copy that crashed is
    // replaced, which is safe only while the instance lock is held.
    bool listen(const QString& socketPath);
    // Takes over a socket that is already bound and listening; connections
    // the system queued before are served first.
    bool listen(qintptr descriptor);

    static constexpr int kMaxConnections = 8;
    static constexpr int kMessageDeadlineMs = 2000;

private:
    void acceptConnections();

    std::function<void(const QString& path)> m_onFile;
    QLocalServer* m_server = nullptr;
    int m_connections = 0;
};

// A later copy's end: sends the path and waits for the running copy to take
// it. False when nothing answered in time.
bool handOver(const QString& socketPath, const QString& absolutePath);

