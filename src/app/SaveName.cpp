#include "app/SaveName.h"

#include "platform/Platform.h"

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

} // namespace SaveName
