// The start-up probe: Corvalen's own start-up, as src/app/main.cpp runs it
// (instance guard, settings, update reminder, main window with its lists and
// banner), ending after the main window's first paint. Keep the steps here in
// step with main.cpp.
#include "FirstPaint.h"

#include "app/Application.h"
#include "core/ProgramInfo.h"
#include "gui/windows/MainWindow.h"
#include "platform/QtPlatform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    printStamp("main");
    QApplication qtApp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    printStamp("qapp");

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
