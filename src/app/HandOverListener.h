#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QSocketNotifier;

// The running copy listens for files from later copies from start-up on, but
// loads the hand-over module (and with it QtNetwork) only when a later copy
// actually connects: the socket is bound here with the system's own calls and
// handed to the module's QLocalServer then. The system queues a connection
// meanwhile, so none is lost.
class HandOverListener final : public QObject {
    Q_OBJECT
public:
    explicit HandOverListener(std::function<void(const QString& path)> onFile, QObject* parent = nullptr);
    ~HandOverListener() override;

    // Binds a socket at the path that only this user can reach. A socket file
    // left by a copy that crashed is replaced, which is safe only while the
    // instance lock is held.
    bool listen(const QString& socketPath);

    // Whether the module has taken over (a later copy has connected).
    bool isServing() const { return m_server != nullptr; }

private:
    void takeOver();

    std::function<void(const QString& path)> m_onFile;
    QString m_path;
    int m_descriptor = -1;
    QSocketNotifier* m_notifier = nullptr;
    std::unique_ptr<QObject> m_server;
};

// A later copy's end, through the module: false when the module cannot be
// loaded or the running copy did not take the file.
bool handOverToRunningCopy(const QString& socketPath, const QString& absolutePath);
