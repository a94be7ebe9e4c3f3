#include "app/Application.h"
#include "core/ProgramInfo.h"
#include "gui/widgets/WindowRoles.h"
#include "platform/QtPlatform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication qtApp(argc, argv);
    // The program ends only through Application::quit(), never because the
    // last window happened to close (a message box during start-up, say).
    QApplication::setQuitOnLastWindowClosed(false);
    WindowRoles::publish();

    platform::QtPlatform platform(QString::fromUtf8(ProgramInfo::kTitle));
    Application app(platform);
    if (!app.start() || app.hasQuit())
        return 0;
    return QApplication::exec();
}
