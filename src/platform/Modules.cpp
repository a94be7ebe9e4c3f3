#include "platform/Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <map>
#include <string>

namespace platform {

QLibrary* loadModule(const char* fileName, const QLoggingCategory& log)
{
    // Never unloaded: objects and functions from a module may live as long as
    // the program. Nor is the list destroyed at exit, which would leave the
    // modules held by nothing, and the leak checker would say so.
    static QMutex mutex;
    static auto* const loaded = new std::map<std::string, QLibrary*>;
    const QMutexLocker lock(&mutex);
    if (const auto found = loaded->find(fileName); found != loaded->end())
        return found->second;

    const QString here = QCoreApplication::applicationDirPath();
    QStringList reasons;
    for (const QString& folder : {here, QDir(here).filePath(QStringLiteral(CORVALEN_MODULE_DIR))}) {
        const QString path = QDir::cleanPath(QDir(folder).filePath(QString::fromUtf8(fileName)));
        // QLibrary would try other names for a missing file and report the last.
        if (!QFileInfo::exists(path)) {
            reasons.append(path + QStringLiteral(": no such file"));
            continue;
        }
        auto* library = new QLibrary(path);
        if (library->load()) {
            loaded->emplace(fileName, library);
            return library;
        }
        reasons.append(library->errorString());
        delete library;
    }
    qCWarning(log).noquote() << "the module" << fileName << "cannot be loaded:" << reasons.join(QStringLiteral("; "));
    return nullptr;
}

} // namespace platform
