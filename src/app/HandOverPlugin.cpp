// The hand-over module, libcorvalen_handover.so: HandOverServer and
// handOver() behind the HandOverModule interface.
#include "app/HandOver.h"
#include "app/HandOverModule.h"

#include <QObject>

#include <memory>
#include <utility>

namespace {

// Implements the module interface by delegating to HandOverServer and handOver. The plugin
// metadata ties it to the interface id that the loading side checks.
class LocalSocketHandOver final : public QObject, public HandOverModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CORVALEN_HAND_OVER_MODULE_IID)
    Q_INTERFACES(HandOverModule)

public:
    std::unique_ptr<QObject> serve(qintptr descriptor, std::function<void(const QString& path)> onFile) override
    {
        auto server = std::make_unique<HandOverServer>(std::move(onFile));
        // A descriptor the server cannot listen on gives null, and the listener then drains the
        // waiting connection itself.
        if (!server->listen(descriptor))
            return nullptr;
        return server;
    }

    bool send(const QString& socketPath, const QString& absolutePath) override
    {
        return handOver(socketPath, absolutePath);
    }
};

} // namespace

#include "HandOverPlugin.moc"
