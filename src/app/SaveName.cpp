/*
 * Turns the name a save dialog returned into the path to write. savedPath adds the kind's
 * extension, and when that changes the name, a file already there under the new name is replaced
 * only after the user answers Yes.
 */
#include "app/SaveName.h"

#include "platform/Platform.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

namespace SaveName {

bool mayWriteChangedName(platform::Platform& platform, QWidget* parent, const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    const QString question =
        QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName());
    return platform.messageBox(parent, question, platform::Icon::Information, platform::Buttons::YesNo)
        == platform::Answer::Yes;
}

QString finalPath(platform::Platform& platform, QWidget* parent, const QString& chosen, DocumentKind kind)
{
    const std::string saved = savedPath(QFile::encodeName(chosen).toStdString(), kind);
    QString path = QFile::decodeName(QByteArray::fromStdString(saved));
    // The dialog asked about replacing the name it returned, not this one.
    if (path != chosen && !mayWriteChangedName(platform, parent, path))
        return {};
    return path;
}

} // namespace SaveName
