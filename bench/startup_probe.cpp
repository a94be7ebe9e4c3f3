// The start-up probe: Corvalen's own start-up, as src/app/main.cpp runs it
// (fontconfig warmed up beside QApplication, window roles and style, instance
// guard, settings, update reminder, main window with its lists and
// banner), ending after the main window's first paint. Keep the steps here in
// step with main.cpp.
#include "FirstPaint.h"

#include "app/Application.h"
#include "app/FontWarmUp.h"
#include "core/ProgramInfo.h"
#include "gui/widgets/ProgramStyle.h"
#include "gui/widgets/WindowRoles.h"
#include "gui/windows/MainWindow.h"
#include "platform/QtPlatform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    printStamp("main");
    FontWarmUp fonts;
    QApplication qtApp(argc, argv);
    printStamp("qapp");
    fonts.wait();
    QApplication::setQuitOnLastWindowClosed(false);
    WindowRoles::publish();
    ProgramStyle::install();

    platform::QtPlatform platform(QString::fromUtf8(ProgramInfo::kTitle));
    Application app(platform);
    if (!app.start() || app.hasQuit() || !app.mainWindow()) {
        std::fprintf(stderr, "the probe's start-up ended before the main window\n");
        return 1;
    }
    printStamp("shown");

    FirstPaint watch(app.mainWindow(), [&app] { app.quit(); });
    return QApplication::exec();
}
