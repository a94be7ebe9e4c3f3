#include "platform/Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QPluginLoader>
#include <QStringList>

#include <map>
#include <string>

namespace platform {

QObject* loadModule(const char* fileName, const QLoggingCategory& log)
{
    // Never unloaded: objects from a module may live as long as the program.
    // Qt keeps a loaded plugin, and its object, until the program ends.
    static QMutex mutex;
    static std::map<std::string, QObject*> loaded;
    const QMutexLocker lock(&mutex);
    if (const auto found = loaded.find(fileName); found != loaded.end())
        return found->second;

    const QString here = QCoreApplication::applicationDirPath();
    QStringList reasons;
    for (const QString& folder : {here, QDir(here).filePath(QStringLiteral(CORVALEN_MODULE_DIR))}) {
        const QString path = QDir::cleanPath(QDir(folder).filePath(QString::fromUtf8(fileName)));
        // QPluginLoader would try other names for a missing file and report the last.
        if (!QFileInfo::exists(path)) {
            reasons.append(path + QStringLiteral(": no such file"));
            continue;
        }
        // Unless unload() is called, the plugin stays loaded after its loader goes.
        QPluginLoader loader(path);
        if (QObject* module = loader.instance()) {
            loaded.emplace(fileName, module);
            return module;
        }
        reasons.append(loader.errorString());
    }
    qCWarning(log).noquote() << "the module" << fileName << "cannot be loaded:" << reasons.join(QStringLiteral("; "));
    return nullptr;
}

} // namespace platform
