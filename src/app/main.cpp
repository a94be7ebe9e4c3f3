#include "app/Application.h"
#include "app/ProgramInfo.h"
#include "platform/QtPlatform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication qtApp(argc, argv);
    // The program ends only through QuitApplication, never because the last
    // window happened to close (a message box during start-up, for instance).
    QApplication::setQuitOnLastWindowClosed(false);

    platform::QtPlatform platform;
    Application app(platform);
    if (!app.StartApplication() || app.hasQuit())
        return 0;
    return QApplication::exec();
}
