/*
 * Turns each window request into one transition and records which screen shows in m_screen. The
 * main, results and team windows are built on first use by their *Instance methods, which connect
 * their signals to the transitions here; switchTo shows one of them and hides the rest. The team
 * document is made on first need and shared by reference with the team window; the paths that
 * clear or replace it ask mayDropTeamChanges first. The exit window is made afresh on each exit
 * and deletes itself, so it sits behind a QPointer. m_closing, set by closeAll and the destructor,
 * stops file openings and exit, and makes closeTeam only hand over.
 */
#include "app/WindowFlow.h"

#include "app/PdfExport.h"
#include "app/ReadingFiles.h"
#include "app/TeamFiles.h"
#include "core/documents/DocumentKind.h"
#include "core/reading/ReadingInput.h"
#include "core/reading/ReadingPresenter.h"
#include "core/report/ReportDocument.h"
#include "gui/widgets/ReportLinks.h"
#include "gui/widgets/ReportText.h"
#include "gui/widgets/TeamDocument.h"
#include "gui/windows/AboutWindow.h"
#include "gui/windows/ExitWindow.h"
#include "gui/windows/MainWindow.h"
#include "gui/windows/ReportWindow.h"
#include "gui/windows/ResultsWindow.h"
#include "gui/windows/TeamWindow.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <QFileInfo>
#include <QTextDocument>

#include <exception>

WindowFlow::WindowFlow(platform::Platform& platform, QObject* parent)
    : QObject(parent)
    , m_platform(platform)
{
}

// The team window keeps a reference to this document, so teamInstance calls this before building
// that window.
TeamDocument& WindowFlow::team()
{
    // Made at the first team reading: most starts never need one.
    if (!m_team)
        m_team = std::make_unique<TeamDocument>();
    return *m_team;
}

WindowFlow::~WindowFlow()
{
    // Windows are connected to this object; none may outlive it.
    m_closing = true;
    // delete on the QPointer's data is a no-op when the exit window has already deleted itself,
    // since the guard is then null.
    delete m_exit.data();
    // The windows are reset while m_closing is true. So a closeRequested they emit meanwhile takes
    // closeTeam's hand-over branch instead of asking about the team.
    m_teamWindow.reset();
    m_results.reset();
    m_main.reset();
}

// Results and TeamPair share the results window; they differ only in where Back leads. Exit gives
// the guarded pointer, which is null once that window is gone.
QWidget* WindowFlow::windowOf(Screen screen) const
{
    switch (screen) {
    case Screen::Main:
        return m_main.get();
    case Screen::Results:
    case Screen::TeamPair:
        return m_results.get();
    case Screen::Team:
        return m_teamWindow.get();
    case Screen::Exit:
        return m_exit;
    case Screen::None:
        break;
    }
    return nullptr;
}

void WindowFlow::switchTo(Screen next)
{
    QWidget* shown = windowOf(next);
    // m_screen changes even when the screen has no window (None, or an exit window already gone);
    // then every kept window below is simply hidden.
    m_screen = next;
    if (shown) {
        // Focus as the window left it; Qt gives it back only when a window
        // manager activates the window again, and not always then.
        QWidget* focus = shown->focusWidget();
        // A window shown afresh comes up on top; one already shown is raised.
        if (shown->isVisible())
            shown->raise();
        shown->show();
        shown->activateWindow();
        if (focus)
            focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    // The exit window is not in this list. Code leaving the Exit screen withdraws it itself, as
    // openReadingFile and openTeamFile do.
    for (QWidget* other : {static_cast<QWidget*>(m_main.get()), static_cast<QWidget*>(m_results.get()),
                           static_cast<QWidget*>(m_teamWindow.get())}) {
        if (other && other != shown && other->isVisible())
            other->hide();
    }
}

void WindowFlow::bringToFront()
{
    // A file from outside brings the program forward, whatever came of it.
    if (QWidget* front = shownWindow()) {
        front->raise();
        front->activateWindow();
    }
}

MainWindow* WindowFlow::mainInstance()
{
    // Built and connected once. The about lambda passes this window as the parent of the modal
    // about window.
    if (!m_main) {
        m_main = std::make_unique<MainWindow>(m_platform);
        MainWindow* window = m_main.get();
        connect(window, &MainWindow::compatibilityRequested, this, &WindowFlow::showReading);
        connect(window, &MainWindow::openSavedReadingRequested, this, &WindowFlow::openSavedReading);
        connect(window, &MainWindow::readingFileDropped, this, &WindowFlow::openFile);
        connect(window, &MainWindow::aboutRequested, this, [this, window] { showAbout(window); });
        connect(window, &MainWindow::teamReadingRequested, this, &WindowFlow::showTeam);
        connect(window, &MainWindow::exitRequested, this, &WindowFlow::exit);
    }
    return m_main.get();
}

ResultsWindow* WindowFlow::resultsInstance()
{
    if (!m_results) {
        m_results = std::make_unique<ResultsWindow>(m_platform);
        ResultsWindow* window = m_results.get();
        connect(window, &ResultsWindow::printRequested, this, &WindowFlow::showReport);
        connect(window, &ResultsWindow::pdfRequested, this, &WindowFlow::saveShownReportAsPdf);
        connect(window, &ResultsWindow::readingFileDropped, this, &WindowFlow::openFile);
        connect(window, &ResultsWindow::backRequested, this, &WindowFlow::goBack);
        connect(window, &ResultsWindow::aboutRequested, this, [this, window] { showAbout(window); });
        connect(window, &ResultsWindow::exitRequested, this, &WindowFlow::exit);
    }
    return m_results.get();
}

// The PDF lambda reads m_team without a check. It exists from here on, because team() made it and
// only the destructor releases it.
TeamWindow* WindowFlow::teamInstance()
{
    if (!m_teamWindow) {
        m_teamWindow = std::make_unique<TeamWindow>(m_platform, team());
        TeamWindow* window = m_teamWindow.get();
        connect(window, &TeamWindow::pairReadingRequested, this, &WindowFlow::openPair);
        connect(window, &TeamWindow::newTeamRequested, this, &WindowFlow::newTeam);
        connect(window, &TeamWindow::openTeamRequested, this, &WindowFlow::openTeam);
        connect(window, &TeamWindow::saveTeamRequested, this, [this] { saveTeam(false); });
        connect(window, &TeamWindow::saveTeamAsRequested, this, [this] { saveTeam(true); });
        connect(window, &TeamWindow::importRequested, this, &WindowFlow::importPeople);
        connect(window, &TeamWindow::pdfRequested, this,
                [this, window] { PdfExport::saveTeam(m_platform, window, m_team->team(), m_team->filePath()); });
        connect(window, &TeamWindow::closeRequested, this, &WindowFlow::closeTeam);
        connect(window, &TeamWindow::fileDropped, this, &WindowFlow::openFile);
    }
    return m_teamWindow.get();
}

// Transitions -----------------------------------------------------------------

MainWindow* WindowFlow::showMainWindow()
{
    // startAfresh runs on every call, including Back from Results, so the main window returns as
    // at start-up.
    MainWindow* window = mainInstance();
    window->startAfresh();
    switchTo(Screen::Main);
    return window;
}

void WindowFlow::showReading(const PersonDetails& user, const PersonDetails& coworker)
{
    // The reading is recorded in m_reading before it is presented; the report and PDF commands
    // read it from there later.
    ReadingInput::recordReading(m_reading, user, coworker);
    ResultsWindow* results = resultsInstance();
    results->startAfresh();
    results->showReading(ReadingPresenter::presentReading(m_reading));
    // The screen follows where the request came from. From Team or TeamPair it becomes TeamPair,
    // so Back returns to the team; from anywhere else it becomes Results.
    switch (m_screen) {
    case Screen::Team:
    case Screen::TeamPair:
        switchTo(Screen::TeamPair);
        break;
    case Screen::None:
    case Screen::Main:
    case Screen::Results:
    case Screen::Exit:
        switchTo(Screen::Results);
        break;
    }
}

void WindowFlow::openPair(const PersonDetails& you, const PersonDetails& coworker)
{
    // Only honoured while the team window is current; the same request on TeamPair or any other
    // screen is dropped.
    if (m_screen == Screen::Team)
        showReading(you, coworker);
}

void WindowFlow::goBack()
{
    // From a pair reading, Back returns to the team window as it was, with no startAfresh. From a
    // plain reading it goes to a fresh main window. Other screens ignore Back.
    switch (m_screen) {
    case Screen::TeamPair:
        switchTo(Screen::Team);
        break;
    case Screen::Results:
        showMainWindow();
        break;
    case Screen::None:
    case Screen::Main:
    case Screen::Team:
    case Screen::Exit:
        break;
    }
}

void WindowFlow::showTeam()
{
    // Only from the main screen. Once the user agrees to lose unsaved changes, the team is emptied
    // and its window restarted, so each team reading begins empty.
    if (m_screen != Screen::Main || !mayDropTeamChanges(m_main.get()))
        return;
    team().clear();
    TeamWindow* window = teamInstance();
    window->startAfresh();
    switchTo(Screen::Team);
}

void WindowFlow::closeTeam()
{
    // While closing, the team window is let go without a question and without a screen change.
    if (m_closing) {
        m_teamWindow->closeForHandOver();
        return;
    }
    if (m_screen != Screen::Team || !mayDropTeamChanges(m_teamWindow.get()))
        return;
    // Saved or given up: the next team reading starts empty.
    m_team->clear();
    // The main window as the user left it, ready for typing a name.
    MainWindow* main = mainInstance();
    // switchTo restores the main window's old focus, so the name box is focused after it, not
    // before.
    switchTo(Screen::Main);
    main->focusUserName();
}

void WindowFlow::openSavedReading()
{
    if (m_screen != Screen::Main)
        return;
    // A cancelled dialog or a refused file gives nothing, and nothing changes. Otherwise the
    // people go into the main window's fields and through its own compatibility check, as if typed
    // there.
    const std::optional<ReadingFileFormat::Fields> fields = ReadingFiles::openReading(m_platform, m_main.get());
    if (!fields)
        return;
    const ReadingFileFormat::People people = ReadingFileFormat::peopleOf(*fields);
    m_main->loadDetails(people.user, people.coworker);
    m_main->showCompatibility();
}

void WindowFlow::openReadingFile(const QString& path)
{
    if (m_closing)
        return;
    qCInfo(lcFiles) << "opening the reading" << path;
    QWidget* over = shownWindow();
    const std::optional<ReadingFileFormat::Fields> fields =
        ReadingFiles::openReadingFile(m_platform, QFileInfo(path).absoluteFilePath(), over);
    if (fields) {
        // The user asked for a reading from outside: that brings the program
        // back from its exit window, to where it was.
        if (m_screen == Screen::Exit) {
            m_exit->withdraw();
            // m_beforeExit is None only when exit came before any screen showed; Main is used
            // then. For example, an exit opened from TeamPair gives back TeamPair, so showReading
            // treats the new reading as a pair's.
            m_screen = m_beforeExit == Screen::None ? Screen::Main : m_beforeExit;
        }
        // The reading goes through the main window, whose checks it must
        // pass; over the team it stays hidden, and the reading is a pair's.
        const ReadingFileFormat::People people = ReadingFileFormat::peopleOf(*fields);
        MainWindow* main = mainInstance();
        main->loadDetails(people.user, people.coworker);
        main->showCompatibility();
    }
    // Back from the exit window, a reading the checks refused leaves the
    // window the user was in.
    if (QWidget* front = shownWindow(); front && !front->isVisible())
        switchTo(m_screen);
    bringToFront();
}

void WindowFlow::openFile(const QString& path)
{
    // Decided from the name alone; anything not a team takes the reading path, which reports a
    // refused file.
    if (documentKindOf(path.toStdString()) == DocumentKind::Team)
        openTeamFile(path);
    else
        openReadingFile(path);
}

void WindowFlow::openTeamFile(const QString& path)
{
    if (m_closing)
        return;
    qCInfo(lcFiles) << "opening the team" << path;
    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    // The file is read before any question about unsaved changes, so a damaged file never costs
    // the user a question or the team.
    std::optional<Team> opened = TeamFiles::readTeam(m_platform, absolutePath, shownWindow());
    if (!opened || !mayDropTeamChanges(shownWindow())) {
        bringToFront();
        return;
    }
    // The exit window is withdrawn, but m_screen stays Exit until switchTo below moves it to Team.
    if (m_screen == Screen::Exit)
        m_exit->withdraw();
    team().replace(*opened, absolutePath);
    TeamWindow* window = teamInstance();
    // On Team or TeamPair, the window keeps its state around the new team; from any other screen
    // it restarts as showTeam would.
    if (m_screen != Screen::Team && m_screen != Screen::TeamPair)
        window->startAfresh();
    switchTo(Screen::Team);
}

void WindowFlow::exit()
{
    // A non-null m_exit means an exit window is already up, so a second request does nothing.
    if (m_closing || m_exit)
        return;
    // An unsaved team is asked about first, over the window the user closed,
    // which stays when the user cancels.
    if (!mayDropTeamChanges(shownWindow()))
        return;
    // Kept for openReadingFile, which returns to this screen when a reading arrives from outside.
    m_beforeExit = m_screen;
    try {
        auto* exitWindow = new ExitWindow(m_platform);
        m_exit = exitWindow;
        connect(exitWindow, &ExitWindow::quitRequested, this, &WindowFlow::quitRequested);
        // If the exit window is destroyed while its screen is current, the screen falls to None.
        // The QPointer clears m_exit, which lets a later exit build a new window.
        connect(exitWindow, &QObject::destroyed, this, [this] {
            if (m_screen == Screen::Exit)
                m_screen = Screen::None;
        });
        switchTo(Screen::Exit);
        // Checked again through the guard, since the window may have closed and deleted itself
        // while being shown.
        if (m_exit && m_exit->isVisible())
            return;
        qCWarning(lcStartup) << "the exit window did not show; ending the program";
    } catch (const std::exception& error) {
        qCWarning(lcStartup) << "the exit window could not be opened; ending the program:" << error.what();
    }
    // Nothing else would remain open: the program must end here.
    emit quitRequested();
}

void WindowFlow::closeAll()
{
    if (m_closing)
        return;
    m_closing = true;
    // None first, so no transition picks a window while the windows close. Then each one is closed
    // and hidden in turn: exit, team, results, main.
    m_screen = Screen::None;
    for (QWidget* window : {static_cast<QWidget*>(m_exit.data()), static_cast<QWidget*>(m_teamWindow.get()),
                            static_cast<QWidget*>(m_results.get()), static_cast<QWidget*>(m_main.get())}) {
        if (window) {
            window->close();
            // The kept windows leave it to this object whether they close.
            window->hide();
        }
    }
}

// The team's commands ---------------------------------------------------------

bool WindowFlow::mayDropTeamChanges(QWidget* over)
{
    // Before the first team reading there is no team to lose.
    if (!m_team || !m_team->isModified())
        return true;
    const platform::Answer answer =
        m_platform.messageBox(over, QStringLiteral("Do you want to save the changes to this team?"),
                              platform::Icon::Information, platform::Buttons::YesNoCancel);
    // Yes saves to the team's own path, or asks for one when there is none. A cancelled or failed
    // save, or Cancel itself, keeps the team.
    if (answer == platform::Answer::No)
        return true;
    return answer == platform::Answer::Yes && saveTeam(false);
}

bool WindowFlow::saveTeam(bool askForPath)
{
    // Save As passes an empty path, which forces the dialog. A team never saved has an empty
    // filePath too and takes the same branch.
    QString path = askForPath ? QString() : m_team->filePath();
    if (path.isEmpty()) {
        const std::optional<QString> chosen = TeamFiles::saveTeam(m_platform, m_team->team(), shownWindow());
        if (!chosen)
            return false;
        path = *chosen;
    } else if (!TeamFiles::writeTeam(m_platform, m_team->team(), path, shownWindow())) {
        return false;
    }
    // Marked saved only after a successful write, under the absolute path, so the next Save writes
    // back to that file.
    m_team->markSaved(QFileInfo(path).absoluteFilePath());
    return true;
}

void WindowFlow::newTeam()
{
    if (!mayDropTeamChanges(m_teamWindow.get()))
        return;
    m_team->clear();
    m_teamWindow->startAfresh();
}

void WindowFlow::openTeam()
{
    if (!mayDropTeamChanges(m_teamWindow.get()))
        return;
    if (std::optional<TeamFiles::OpenedTeam> opened = TeamFiles::openTeam(m_platform, m_teamWindow.get())) {
        // The absolute path keeps Save pointed at the same file whatever the working directory
        // becomes.
        m_team->replace(opened->team, QFileInfo(opened->path).absoluteFilePath());
        m_teamWindow->startAfresh();
    }
}

void WindowFlow::importPeople()
{
    // room() caps how many people the import returns, so the import stops at what the team can
    // take.
    m_team->addPeople(TeamFiles::importPeople(m_platform, m_team->team().room(), m_teamWindow.get()));
}

// Modal windows ---------------------------------------------------------------

void WindowFlow::showReport()
{
    // Built from the current reading's two people and the profiles the results window shows now.
    const Report::ReportContent content{{m_reading.user, m_reading.coworker}, m_results->shownProfiles()};
    // Modal windows live for their modal loop only. Their parents are kept
    // windows, which outlive every loop: quitting ends the loops first.
    ReportWindow report(m_platform, content, m_results.get());
    // The lambdas capture report by reference. That holds because report's connections end with it
    // at the end of this method.
    connect(&report, &ReportWindow::saveRequested, this,
            [this, &report] { ReadingFiles::saveReading(m_platform, m_reading, &report); });
    connect(&report, &ReportWindow::pdfRequested, this,
            [this, &report] { PdfExport::saveReport(m_platform, &report, m_reading, report.document()); });
    report.exec();
}

void WindowFlow::saveShownReportAsPdf()
{
    // The report the report window would show and print, without showing it.
    const Report::ReportContent content{{m_reading.user, m_reading.coworker}, m_results->shownProfiles()};
    // Composed with ReportText and linked with ReportLinks, then written as a PDF with the results
    // window as parent.
    QTextDocument report;
    ReportText::compose(report, content);
    ReportLinks::linkAddresses(report);
    PdfExport::saveReport(m_platform, m_results.get(), m_reading, report);
}

void WindowFlow::showAbout(QWidget* over)
{
    // On the stack: the about window lives for its modal loop only.
    AboutWindow about(m_platform, over);
    about.exec();
}
