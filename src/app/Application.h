#pragma once

#include "core/reading/Reading.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <memory>

class ExitWindow;
class HandOverListener;
class MainWindow;
class QTextDocument;
class QTimer;
class QWidget;
class ResultsWindow;
class TeamWindow;

namespace platform {
class Platform;
}

// Owns the flow between the windows: start-up, the current reading, the
// hand-overs between the main and results windows, the modal windows they
// ask for, the exit window and quitting. Windows only say what the user asked
// for; this object decides what opens and closes.
class Application : public QObject {
    Q_OBJECT
public:
    explicit Application(platform::Platform& platform, QObject* parent = nullptr);
    ~Application() override;

    // Refuses a second copy, seeds the random source, runs the update reminder,
    // shows the main window and draws its banner, then opens the reading or
    // team file when one is given. Returns false when the program has already ended
    // (another copy was running; a given file was handed over to it).
    bool start(const QString& readingFile = QString());

    bool hasQuit() const { return m_quit; }
    bool isQuitting() const { return m_quitting; }

    // The current reading: overwritten by each reading that passes its
    // checks, never cleared.
    const Reading& reading() const { return m_reading; }
    // The start-up banner draw, 1 to 7 (0 before any draw).
    std::int16_t bannerDraw() const { return m_bannerDraw; }

    // The main and the results window, built at their first showing and kept,
    // shown or hidden, until this object goes; null before that.
    MainWindow* mainWindow() const { return m_main.get(); }
    ResultsWindow* resultsWindow() const { return m_results.get(); }
    // The exit window while it is open.
    ExitWindow* exitWindow() const;
    // The team window, built at its first showing and kept; null before.
    TeamWindow* teamWindow() const { return m_team.get(); }

public slots:
    // Closes every open window once, in opening order, then ends the event
    // loop. Re-entry only lets the first call finish.
    void quit();
    // Shows the exit window; when it cannot be opened, ends the program.
    void showExitWindow();
    // The main window as freshly loaded, shown. Built once; later hand-overs
    // show the same window again, set back to its first state.
    MainWindow* showMainWindow();
    // Opens a saved reading given by path, as "Open Previously Saved Reading"
    // does after its dialog, from whatever window is shown, and brings the
    // program to the front. While a modal window is open the file waits for
    // it to close; the exit window gives way to it.
    void openReadingFile(const QString& path);
    // A reading or, by its ".cwt" name, a team file from outside.
    void openFile(const QString& path);
    // The team window with the team of a .cwt file, in place of the window
    // shown now. A damaged file is reported and the team window keeps what it
    // showed.
    void openTeamFile(const QString& path);

private:
    void drawBanner();
    void showCompatibility(MainWindow* from, const PersonDetails& user, const PersonDetails& coworker);
    void openSavedReading(MainWindow* into);
    void goBack(ResultsWindow* from);
    void showReport(ResultsWindow* over);
    void showAbout(QWidget* over);
    void saveReportAsPdf(QWidget* over, const QTextDocument& report);
    // The path of a PDF file to write, ending in ".pdf"; empty when the user
    // cancels or keeps an existing file.
    QString askForPdfPath(QWidget* over, const QString& title, const QString& suggestedName);
    void saveShownReportAsPdf(ResultsWindow* over);
    void listenForHandOvers();
    void openPendingFile();
    // True when a modal window is open: the file then waits for it.
    bool waitForModalWindow(const QString& path);
    ResultsWindow* resultsWindowInstance();
    // Every window registers here so quit() can close it.
    void track(QWidget* window);

    // Team reading.
    TeamWindow* teamWindowInstance();
    // The team window in place of the main window, with an empty team.
    void showTeamWindow(MainWindow* from);
    void showTeamPair(TeamWindow* from, const PersonDetails& you, const PersonDetails& coworker);
    void closeTeamWindow(TeamWindow* window);
    // False when the user keeps unsaved changes: Cancel, or Yes and then
    // the save did not happen.
    bool mayDropTeamChanges(TeamWindow* window);
    bool saveTeam(TeamWindow* window);
    void openTeam(TeamWindow* window);
    void importPeople(TeamWindow* window);
    void saveTeamAsPdf(TeamWindow* window);

    platform::Platform& m_platform;
    Reading m_reading;
    // Kept between hand-overs: hidden, never deleted on close.
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<ResultsWindow> m_results;
    std::unique_ptr<TeamWindow> m_team;
    // "&Back" in the results window returns to the team window.
    bool m_backToTeam = false;
    // Deletes itself when closed.
    QPointer<ExitWindow> m_exit;
    QList<QPointer<QWidget>> m_windows;
    // Files later copies hand over; null when another copy is running.
    std::unique_ptr<HandOverListener> m_handOver;
    // A file that came while a modal window was open.
    QString m_pendingFile;
    QTimer* m_pendingCheck = nullptr;
    std::int16_t m_bannerDraw = 0;
    bool m_quitting = false;
    bool m_quit = false;
};
