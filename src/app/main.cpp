#include "app/Application.h"
#include "app/FontWarmUp.h"
#include "core/ProgramInfo.h"
#include "gui/widgets/ProgramStyle.h"
#include "gui/widgets/WindowRoles.h"
#include "platform/Log.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace {

void describeOptions(QCommandLineParser& options)
{
    options.setApplicationDescription(QStringLiteral("How well two people work together, by their sun signs."));
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument(QStringLiteral("file"),
                                  QStringLiteral("A saved reading (.cwc) or team (.cwt) to open."),
                                  QStringLiteral("[file]"));
}

// --help and --version answer on the terminal, and need no display: they are
// read here, before QApplication, which ends the program (status 134) where
// there is none. Anything else returns at once, so an ordinary start pays
// only for a look at its arguments.
void answerHelpOrVersion(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser options;
    describeOptions(options);
    // Qt's own options (-platform, -style, ...) are unknown here; they do not
    // keep --help from answering.
    options.parse(arguments);
    const bool helpAll = options.isSet(QStringLiteral("help-all"));
    const bool help = options.isSet(QStringLiteral("help"));
    const bool version = options.isSet(QStringLiteral("version"));
    if (!help && !helpAll && !version)
        return;
    QCoreApplication terminal(argc, argv);
    QCoreApplication::setApplicationVersion(QString::fromUtf8(ProgramInfo::kVersion));
    // Each of these ends the program with status 0.
    if (helpAll)
        options.process(terminal);
    if (help)
        options.showHelp(0);
    options.showVersion();
}

} // namespace

int main(int argc, char* argv[])
{
    answerHelpOrVersion(argc, argv);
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
    describeOptions(options);
    // Unknown options end here, with their text on the terminal.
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
