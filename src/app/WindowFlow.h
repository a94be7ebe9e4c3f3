#pragma once

#include "core/reading/Reading.h"
#include "gui/windows/ExitWindow.h"

#include <QObject>
#include <QPointer>

#include <memory>

class MainWindow;
class QWidget;
class ResultsWindow;
class TeamDocument;
class TeamWindow;

namespace platform {
class Platform;
}

// Which window shows, and every way from one to the next. The main, results
// and team windows are built at their first showing and kept, hidden between
// showings, so at most one of them is visible; the team document lives here,
// outside its window, and nothing drops its unsaved changes without asking.
// Windows only say what the user asked for; each of their requests is one
// transition below, which switches on the screen shown now.
class WindowFlow final : public QObject {
    Q_OBJECT
public:
    enum class Screen {
        // Nothing shown yet, or the program is ending.
        None,
        Main,
        // A reading asked for from the main window (or opened from a file).
        Results,
        Team,
        // A pair's reading from the team: "&Back" returns to the team.
        TeamPair,
        // The exit window; the screen it came from is kept for a file from
        // outside, which brings the program back.
        Exit,
    };

    explicit WindowFlow(platform::Platform& platform, QObject* parent = nullptr);
    ~WindowFlow() override;

    Screen screen() const { return m_screen; }
    // The current reading: overwritten by each reading that passes its
    // checks, never cleared.
    const Reading& reading() const { return m_reading; }
    TeamDocument& team();

    // Null before their first showing.
    MainWindow* mainWindow() const { return m_main.get(); }
    ResultsWindow* resultsWindow() const { return m_results.get(); }
    TeamWindow* teamWindow() const { return m_teamWindow.get(); }
    ExitWindow* exitWindow() const { return m_exit; }

    // Start-up: the main window as freshly loaded.
    MainWindow* showMainWindow();
    // The exit window in place of the window shown; first, an unsaved team
    // is offered for saving, and Cancel shows that window again.
    void exit();
    // A saved reading from outside (command line, running copy, a drop):
    // shown as the main window's button would show it, over the team as a
    // pair of it. A refused file is reported and nothing changes.
    void openReadingFile(const QString& path);
    // A team file from outside: the team window with that team, after
    // asking about unsaved changes. A refused file changes nothing.
    void openTeamFile(const QString& path);
    // A reading or a team, by its name: from outside, or dropped on a window.
    void openFile(const QString& path);
    // Quitting: every window closes, nothing is asked.
    void closeAll();

signals:
    // The user ended the program in the exit window, or it could not open.
    void quitRequested();

private:
    // Transitions.
    void showReading(const PersonDetails& user, const PersonDetails& coworker);
    void goBack();
    void showTeam();
    void closeTeam();
    void openPair(const PersonDetails& you, const PersonDetails& coworker);
    void openSavedReading();

    // The team's own commands.
    void newTeam();
    void openTeam();
    bool saveTeam(bool askForPath);
    void importPeople();
    // False when the user keeps the unsaved team: Cancel, or Yes and then
    // no save.
    bool mayDropTeamChanges(QWidget* over);

    // Modal windows over the results window.
    void showReport();
    void saveShownReportAsPdf();
    void showAbout(QWidget* over);

    MainWindow* mainInstance();
    ResultsWindow* resultsInstance();
    TeamWindow* teamInstance();
    // The window of a screen; null for None.
    QWidget* windowOf(Screen screen) const;
    QWidget* shownWindow() const { return windowOf(m_screen); }
    // Shows the screen's window, with the focus where it was when the window
    // last gave way, and hides the others.
    void switchTo(Screen next);
    void bringToFront();

    platform::Platform& m_platform;
    Reading m_reading;
    Screen m_screen = Screen::None;
    Screen m_beforeExit = Screen::None;
    bool m_closing = false;
    // Declared before the team window, which reads it: it goes last.
    std::unique_ptr<TeamDocument> m_team;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<ResultsWindow> m_results;
    std::unique_ptr<TeamWindow> m_teamWindow;
    // Deletes itself when closed.
    QPointer<ExitWindow> m_exit;
};
