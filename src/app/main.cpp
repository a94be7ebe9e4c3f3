#include "app/Application.h"
#include "app/FontWarmUp.h"
#include "core/ProgramInfo.h"
#include "gui/widgets/ProgramStyle.h"
#include "gui/widgets/WindowRoles.h"
#include "platform/Log.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>

int main(int argc, char* argv[])
{
    FontWarmUp fonts;
    // QApplication takes its own options (-platform, -style, ...) out first.
    QApplication qtApp(argc, argv);
    fonts.wait();
    // The program ends only through Application::quit(), never because the
    // last window happened to close (a message box during start-up, say).
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationVersion(QString::fromUtf8(ProgramInfo::kVersion));
    // Wayland compositors match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.starloom.Corvalen"));

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("How well two people work together, by their sun signs."));
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument(QStringLiteral("file"),
                                  QStringLiteral("A saved reading (.cwc) or team (.cwt) to open."),
                                  QStringLiteral("[file]"));
    // --help, --version and unknown options end here, with their text on the terminal.
    options.process(qtApp);
    const QStringList files = options.positionalArguments();
    // A file manager starts one copy per file; the first file is the one.
    if (files.size() > 1)
        qCWarning(lcFiles) << "one file opens at a time; opening" << files.front() << "only";
    const QString file = files.isEmpty() ? QString() : QFileInfo(files.front()).absoluteFilePath();
    WindowRoles::publish();
    ProgramStyle::install();

    platform::QtPlatform platform(QString::fromUtf8(ProgramInfo::kTitle));
    Application app(platform);
    if (!app.start(file) || app.hasQuit())
        return 0;
    return QApplication::exec();
}
