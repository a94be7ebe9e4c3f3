#include "app/Application.h"

#include "app/ReadingFiles.h"
#include "app/UpdateCheck.h"
#include "core/ProgramInfo.h"
#include "core/publisher/BannerDraw.h"
#include "core/reading/ReadingInput.h"
#include "core/reading/ReadingPresenter.h"
#include "core/report/ReportDocument.h"
#include "gui/windows/AboutWindow.h"
#include "gui/windows/ExitWindow.h"
#include "gui/windows/MainWindow.h"
#include "gui/windows/ReportWindow.h"
#include "gui/windows/ResultsWindow.h"
#include "platform/Platform.h"

#include <QCoreApplication>

#include <exception>

namespace {

// A start-up step that fails is skipped; the next one still runs.
template <typename Step>
void runStep(Step&& step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

// Runs a modal window over its parent. The window may be deleted while it
// runs (the program quitting); the guard sees that.
template <typename Window>
void runModal(Window* window)
{
    QPointer<Window> guard = window;
    guard->exec();
    delete guard.data();
}

} // namespace

Application::Application(platform::Platform& platform, QObject* parent)
    : QObject(parent)
    , m_platform(platform)
{
}

Application::~Application()
{
    // Windows are connected to this object; none may outlive it.
    m_quitting = true;
    const QList<QPointer<QWidget>> windows = m_windows;
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
}

MainWindow* Application::mainWindow() const
{
    return m_main && m_main->isVisible() ? m_main.data() : nullptr;
}

ResultsWindow* Application::resultsWindow() const
{
    return m_results && m_results->isVisible() ? m_results.data() : nullptr;
}

ExitWindow* Application::exitWindow() const
{
    return m_exit;
}

bool Application::start()
{
    if (!m_platform.tryLockInstance()) {
        // The running copy is left alone: nothing is sent to it.
        m_platform.messageBox(nullptr, QStringLiteral("Application is already running"), platform::Icon::Information,
                              platform::Buttons::Ok);
        quit();
        return false;
    }
    runStep([this] { m_platform.seedRandomFromClock(); });
    runStep([this] { UpdateCheck::remindOfUpdate(m_platform); });
    runStep([this] { showMainWindow(); });
    runStep([this] { drawBanner(); });
    return !m_quit;
}

void Application::drawBanner()
{
    m_bannerDraw = BannerDraw::draw(m_platform.nextRandom());
    if (m_main)
        m_main->putBannerInFront(BannerDraw::bannerFor(m_bannerDraw));
}

void Application::quit()
{
    if (m_quitting)
        return;
    m_quitting = true;
    const QList<QPointer<QWidget>> windows = m_windows;
    for (const QPointer<QWidget>& window : windows) {
        if (window)
            window->close();
    }
    m_quit = true;
    QCoreApplication::exit(0);
}

void Application::showExitWindow()
{
    if (m_exit || m_quitting)
        return;
    try {
        auto* window = new ExitWindow(m_platform);
        m_exit = window;
        connect(window, &ExitWindow::quitRequested, this, &Application::quit);
        track(window);
        window->show();
        if (m_exit && m_exit->isVisible())
            return;
    } catch (const std::exception&) {
    }
    // Nothing else would remain open: the program must end here.
    quit();
}

MainWindow* Application::showMainWindow()
{
    // The window of the last hand-over is kept hidden and comes back as new.
    if (m_main) {
        m_main->startAfresh();
        m_main->show();
        return m_main;
    }
    auto* window = new MainWindow(m_platform);
    m_main = window;
    connect(window, &MainWindow::compatibilityRequested, this,
            [this, window](const PersonDetails& user, const PersonDetails& coworker) {
                showCompatibility(window, user, coworker);
            });
    connect(window, &MainWindow::openSavedReadingRequested, this, [this, window] { openSavedReading(window); });
    connect(window, &MainWindow::aboutRequested, this, [this, window] { showAbout(window); });
    connect(window, &MainWindow::exitRequested, this, &Application::showExitWindow);
    track(window);
    window->show();
    return window;
}

ResultsWindow* Application::resultsWindowInstance()
{
    if (!m_results) {
        auto* window = new ResultsWindow(m_platform);
        m_results = window;
        connect(window, &ResultsWindow::printRequested, this, [this, window] { showReport(window); });
        connect(window, &ResultsWindow::backRequested, this, [this, window] { goBack(window); });
        connect(window, &ResultsWindow::aboutRequested, this, [this, window] { showAbout(window); });
        connect(window, &ResultsWindow::exitRequested, this, &Application::showExitWindow);
        track(window);
    }
    return m_results;
}

void Application::showCompatibility(MainWindow* from, const PersonDetails& user, const PersonDetails& coworker)
{
    ReadingInput::recordReading(m_reading, user, coworker);
    ResultsWindow* results = resultsWindowInstance();
    results->startAfresh();
    results->showReading(ReadingPresenter::presentReading(m_reading.userSign, m_reading.coworkerSign));
    results->show();
    from->closeForHandOver();
}

void Application::openSavedReading(MainWindow* into)
{
    const std::optional<ReadingFileFormat::Fields> fields = ReadingFiles::openReading(m_platform, into);
    if (!fields)
        return;
    const ReadingFileFormat::Fields& f = *fields;
    into->loadDetails({f[0], f[2], f[1], f[3]}, {f[4], f[6], f[5], f[7]});
    into->showCompatibility();
}

void Application::goBack(ResultsWindow* from)
{
    showMainWindow();
    from->closeForHandOver();
}

void Application::showReport(ResultsWindow* over)
{
    const Report::ReportContent content{{m_reading.user, m_reading.coworker}, over->shownProfiles()};
    auto* report = new ReportWindow(m_platform, content, over);
    connect(report, &ReportWindow::saveRequested, this,
            [this, report] { ReadingFiles::saveReading(m_platform, m_reading, report); });
    runModal(report);
}

void Application::showAbout(QWidget* over)
{
    runModal(new AboutWindow(m_platform, over));
}

void Application::track(QWidget* window)
{
    // Closed windows delete themselves; forget them so a long session does not
    // collect dead entries.
    m_windows.removeIf([](const QPointer<QWidget>& tracked) { return tracked.isNull(); });
    m_windows.append(window);
}
