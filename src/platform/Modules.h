#pragma once

#include <QLoggingCategory>
#include <QObject>

namespace platform {

// One of the program's own modules (libcorvalen_*.so), which hold what an
// ordinary start never needs. Each is a Qt plugin: QPluginLoader checks that
// it was built for this Qt and what interface it offers before anything in
// it runs. It is looked for beside the executable, as in the build tree,
// then in the installed module folder. Once loaded it stays loaded and the
// same object is returned again; a module that cannot be loaded gives null,
// with the reason logged under the caller's category, and is tried afresh
// next time.
QObject* loadModule(const char* fileName, const QLoggingCategory& log);

// The module's object as the interface the caller compiled against (declared
// with Q_DECLARE_INTERFACE); null, with the reason logged, when the module
// cannot be loaded or offers another interface, such as an older version of
// this one.
template <typename Interface>
Interface* loadModule(const char* fileName, const QLoggingCategory& log)
{
    QObject* module = loadModule(fileName, log);
    auto* offered = qobject_cast<Interface*>(module);
    if (module && !offered)
        qCWarning(log).noquote() << "the module" << fileName << "does not offer"
                                 << qobject_interface_iid<Interface*>();
    return offered;
}

} // namespace platform
