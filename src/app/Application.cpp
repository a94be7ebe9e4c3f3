#include "app/Application.h"

#include "app/HandOverListener.h"
#include "app/UpdateCheck.h"
#include "app/WindowFlow.h"
#include "core/publisher/BannerDraw.h"
#include "gui/windows/MainWindow.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <exception>
#include <utility>

namespace {

// A start-up step that fails is skipped; the next one still runs.
template <typename Step>
void runStep(const char* name, Step&& step)
{
    try {
        step();
    } catch (const std::exception& error) {
        qCWarning(lcStartup) << "start-up step" << name << "failed and was skipped:" << error.what();
    }
}

} // namespace

Application::Application(platform::Platform& platform, QObject* parent)
    : QObject(parent)
    , m_platform(platform)
    , m_flow(std::make_unique<WindowFlow>(platform))
{
    connect(m_flow.get(), &WindowFlow::quitRequested, this, &Application::quit);
}

Application::~Application()
{
    m_quitting = true;
    m_flow.reset();
}

const Reading& Application::reading() const
{
    return m_flow->reading();
}

MainWindow* Application::mainWindow() const
{
    return m_flow->mainWindow();
}

ResultsWindow* Application::resultsWindow() const
{
    return m_flow->resultsWindow();
}

TeamWindow* Application::teamWindow() const
{
    return m_flow->teamWindow();
}

ExitWindow* Application::exitWindow() const
{
    return m_flow->exitWindow();
}

bool Application::start(const QString& readingFile)
{
    if (!m_platform.tryLockInstance()) {
        // A file goes to the running copy, which opens it; without one, or
        // when that copy does not take it, the user is told as always. Its
        // windows may stay on top (the exit window does); the box must not
        // hide below them.
        if (!readingFile.isEmpty()
            && handOverToRunningCopy(m_platform.handOverAddress(), QFileInfo(readingFile).absoluteFilePath())) {
            quit();
            return false;
        }
        m_platform.messageBoxOnTop(QStringLiteral("Application is already running"), platform::Icon::Information,
                                   platform::Buttons::Ok);
        quit();
        return false;
    }
    runStep("listening for files from later copies", [this] { listenForHandOvers(); });
    runStep("seeding the random source", [this] { m_platform.seedRandomFromClock(); });
    runStep("update reminder", [this] { UpdateCheck::remindOfUpdate(m_platform); });
    runStep("main window", [this] { showMainWindow(); });
    runStep("banner draw", [this] { drawBanner(); });
    if (!readingFile.isEmpty() && !m_quit)
        runStep("opening the given file", [this, &readingFile] { openFile(readingFile); });
    return !m_quit;
}

void Application::listenForHandOvers()
{
    const QString address = m_platform.handOverAddress();
    if (address.isEmpty())
        return;
    m_handOver = std::make_unique<HandOverListener>([this](const QString& path) { openFile(path); });
    if (!m_handOver->listen(address))
        m_handOver.reset();
}

void Application::openFile(const QString& path)
{
    if (m_quitting || waitForModalWindow(path))
        return;
    m_flow->openFile(path);
}

bool Application::waitForModalWindow(const QString& path)
{
    // A modal window holds the user's attention (a message, the report, a
    // file dialog): the file waits until it closes, and the modal window
    // comes to the front so the user sees why nothing changed yet.
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    m_pendingFile = path;
    if (!m_pendingCheck) {
        m_pendingCheck = new QTimer(this);
        m_pendingCheck->setInterval(200);
        connect(m_pendingCheck, &QTimer::timeout, this, &Application::openPendingFile);
    }
    m_pendingCheck->start();
    modal->raise();
    modal->activateWindow();
    return true;
}

void Application::openPendingFile()
{
    if (QApplication::activeModalWidget() || m_pendingFile.isEmpty())
        return;
    m_pendingCheck->stop();
    const QString path = std::exchange(m_pendingFile, QString());
    openFile(path);
}

void Application::drawBanner()
{
    m_bannerDraw = BannerDraw::draw(m_platform.nextRandom());
    if (MainWindow* main = m_flow->mainWindow())
        main->putBannerInFront(BannerDraw::bannerFor(m_bannerDraw));
}

void Application::quit()
{
    if (m_quitting)
        return;
    m_quitting = true;
    m_flow->closeAll();
    m_quit = true;
    QCoreApplication::exit(0);
}

void Application::showExitWindow()
{
    m_flow->exit();
}

MainWindow* Application::showMainWindow()
{
    return m_flow->showMainWindow();
}

void Application::openReadingFile(const QString& path)
{
    if (m_quitting || waitForModalWindow(path))
        return;
    m_flow->openReadingFile(path);
}

void Application::openTeamFile(const QString& path)
{
    if (m_quitting || waitForModalWindow(path))
        return;
    m_flow->openTeamFile(path);
}
