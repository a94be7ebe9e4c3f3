#include "app/Application.h"

#include "app/ReadingFiles.h"
#include "app/TeamFiles.h"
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
#include "gui/windows/TeamWindow.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <QCoreApplication>

#include <exception>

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
{
}

Application::~Application()
{
    // Windows are connected to this object; none may outlive it.
    m_quitting = true;
    delete m_exit.data();
    m_team.reset();
    m_results.reset();
    m_main.reset();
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
    runStep("seeding the random source", [this] { m_platform.seedRandomFromClock(); });
    runStep("update reminder", [this] { UpdateCheck::remindOfUpdate(m_platform); });
    runStep("main window", [this] { showMainWindow(); });
    runStep("banner draw", [this] { drawBanner(); });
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
        qCWarning(lcStartup) << "the exit window did not show; ending the program";
    } catch (const std::exception& error) {
        qCWarning(lcStartup) << "the exit window could not be opened; ending the program:" << error.what();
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
        return m_main.get();
    }
    m_main = std::make_unique<MainWindow>(m_platform);
    MainWindow* window = m_main.get();
    connect(window, &MainWindow::compatibilityRequested, this,
            [this, window](const PersonDetails& user, const PersonDetails& coworker) {
                showCompatibility(window, user, coworker);
            });
    connect(window, &MainWindow::openSavedReadingRequested, this, [this, window] { openSavedReading(window); });
    connect(window, &MainWindow::aboutRequested, this, [this, window] { showAbout(window); });
    connect(window, &MainWindow::teamReadingRequested, this, [this, window] { showTeamWindow(window); });
    connect(window, &MainWindow::exitRequested, this, &Application::showExitWindow);
    track(window);
    window->show();
    return window;
}

ResultsWindow* Application::resultsWindowInstance()
{
    if (!m_results) {
        m_results = std::make_unique<ResultsWindow>(m_platform);
        ResultsWindow* window = m_results.get();
        connect(window, &ResultsWindow::printRequested, this, [this, window] { showReport(window); });
        connect(window, &ResultsWindow::backRequested, this, [this, window] { goBack(window); });
        connect(window, &ResultsWindow::aboutRequested, this, [this, window] { showAbout(window); });
        connect(window, &ResultsWindow::exitRequested, this, &Application::showExitWindow);
        track(window);
    }
    return m_results.get();
}

void Application::showCompatibility(MainWindow* from, const PersonDetails& user, const PersonDetails& coworker)
{
    ReadingInput::recordReading(m_reading, user, coworker);
    m_backToTeam = false;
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
    const ReadingFileFormat::People people = ReadingFileFormat::peopleOf(*fields);
    into->loadDetails(people.user, people.coworker);
    into->showCompatibility();
}

void Application::goBack(ResultsWindow* from)
{
    if (m_backToTeam && m_team) {
        m_backToTeam = false;
        m_team->show();
    } else {
        showMainWindow();
    }
    from->closeForHandOver();
}

void Application::showReport(ResultsWindow* over)
{
    const Report::ReportContent content{{m_reading.user, m_reading.coworker}, over->shownProfiles()};
    // Modal windows live for their modal loop only. Their parents are kept
    // windows, which outlive every loop: quitting ends the loops first.
    ReportWindow report(m_platform, content, over);
    connect(&report, &ReportWindow::saveRequested, this,
            [this, &report] { ReadingFiles::saveReading(m_platform, m_reading, &report); });
    report.exec();
}

void Application::showAbout(QWidget* over)
{
    AboutWindow about(m_platform, over);
    about.exec();
}

void Application::track(QWidget* window)
{
    // The exit window deletes itself when closed; forget such windows so a
    // long session does not collect dead entries.
    m_windows.removeIf([](const QPointer<QWidget>& tracked) { return tracked.isNull(); });
    m_windows.append(window);
}

// Team reading -------------------------------------------------------------
// The team window takes the main window's place as the results window does:
// the main window hides and comes back, as it was, when the team window
// closes. A pair's reading opens in the results window, whose "&Back" then
// returns to the team window.

TeamWindow* Application::teamWindowInstance()
{
    if (!m_team) {
        m_team = std::make_unique<TeamWindow>(m_platform);
        TeamWindow* window = m_team.get();
        connect(window, &TeamWindow::pairReadingRequested, this,
                [this, window](const PersonDetails& you, const PersonDetails& coworker) {
                    showTeamPair(window, you, coworker);
                });
        connect(window, &TeamWindow::openTeamRequested, this, [this, window] { openTeam(window); });
        connect(window, &TeamWindow::saveTeamRequested, this, [this, window] { saveTeam(window); });
        connect(window, &TeamWindow::importRequested, this, [this, window] { importPeople(window); });
        connect(window, &TeamWindow::closeRequested, this, [this, window] { closeTeamWindow(window); });
        track(window);
    }
    return m_team.get();
}

void Application::showTeamWindow(MainWindow* from)
{
    TeamWindow* team = teamWindowInstance();
    team->startAfresh();
    team->show();
    from->closeForHandOver();
}

void Application::openTeamFile(const QString& path)
{
    TeamWindow* team = teamWindowInstance();
    if (team->isVisible()) {
        team->raise();
        team->activateWindow();
    } else {
        team->startAfresh();
        team->show();
        if (m_main)
            m_main->closeForHandOver();
        if (m_results)
            m_results->closeForHandOver();
        m_backToTeam = false;
    }
    if (!mayDropTeamChanges(team))
        return;
    if (const std::optional<Team> opened = TeamFiles::readTeam(m_platform, path, team))
        team->setTeam(*opened);
}

void Application::showTeamPair(TeamWindow* from, const PersonDetails& you, const PersonDetails& coworker)
{
    ReadingInput::recordReading(m_reading, you, coworker);
    ResultsWindow* results = resultsWindowInstance();
    results->startAfresh();
    results->showReading(ReadingPresenter::presentReading(m_reading.userSign, m_reading.coworkerSign));
    results->show();
    m_backToTeam = true;
    from->closeForHandOver();
}

void Application::closeTeamWindow(TeamWindow* window)
{
    // Quitting closes every window and asks nothing.
    if (!m_quitting && !mayDropTeamChanges(window))
        return;
    window->closeForHandOver();
    if (m_quitting)
        return;
    // Back as it was: what the user typed before the team reading stays.
    if (m_main) {
        m_main->show();
        m_main->activateWindow();
    } else {
        showMainWindow();
    }
}

bool Application::mayDropTeamChanges(TeamWindow* window)
{
    if (!window->isModified())
        return true;
    const platform::Answer answer =
        m_platform.messageBox(window, QStringLiteral("Do you want to save the changes to this team?"),
                              platform::Icon::Information, platform::Buttons::YesNoCancel);
    if (answer == platform::Answer::No)
        return true;
    return answer == platform::Answer::Yes && saveTeam(window);
}

bool Application::saveTeam(TeamWindow* window)
{
    if (!TeamFiles::saveTeam(m_platform, window->team(), window))
        return false;
    window->setModified(false);
    return true;
}

void Application::openTeam(TeamWindow* window)
{
    if (!mayDropTeamChanges(window))
        return;
    if (const std::optional<Team> opened = TeamFiles::openTeam(m_platform, window))
        window->setTeam(*opened);
}

void Application::importPeople(TeamWindow* window)
{
    window->addPeople(TeamFiles::importPeople(m_platform, window->team().room(), window));
}
