#pragma once

#include "app/HandOverModule.h"

#include <QObject>

// The hand-over module, libcorvalen_handover.so: HandOverServer and
// handOver() behind the HandOverModule interface.
class LocalSocketHandOver final : public QObject, public HandOverModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CORVALEN_HAND_OVER_MODULE_IID)
    Q_INTERFACES(HandOverModule)

public:
    std::unique_ptr<QObject> serve(qintptr descriptor, std::function<void(const QString& path)> onFile) override;
    bool send(const QString& socketPath, const QString& absolutePath) override;
};
