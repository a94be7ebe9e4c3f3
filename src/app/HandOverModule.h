#pragma once

#include <QObject>
#include <QString>
#include <QtPlugin>

#include <functional>
#include <memory>

// The hand-over lives in the module libcorvalen_handover.so, which the
// program loads only when a hand-over happens, so that QtNetwork stays out of
// every ordinary start. The module is a Qt plugin offering this interface;
// both sides compile against this header, and QPluginLoader checks the
// module's Qt version and interface id before the program calls it.
class HandOverModule {
public:
    virtual ~HandOverModule() = default;

    // The running copy's end: serves a socket that is bound and listening
    // already, calling onFile with each path a later copy hands over; null
    // when it cannot. Connections the system queued before are served first.
    virtual std::unique_ptr<QObject> serve(qintptr descriptor, std::function<void(const QString& path)> onFile) = 0;

    // A later copy's end: sends the path and waits for the running copy to
    // take it. False when nothing answered in time.
    virtual bool send(const QString& socketPath, const QString& absolutePath) = 0;
};

// A change to the interface above changes this id, so an old module is
// refused instead of called.
#define CORVALEN_HAND_OVER_MODULE_IID "example.starloom.Corvalen.HandOverModule/1"
Q_DECLARE_INTERFACE(HandOverModule, CORVALEN_HAND_OVER_MODULE_IID)
