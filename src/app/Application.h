#pragma once

#include "reading/Reading.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <cstdint>

class frmMain;
class frmCoworker;
class frmNagScreen2;

namespace platform {
class Platform;
}

// The program-wide state and the procedures that start and end the program:
// the current Reading, the windows of the reading flow and the exit sequence.
class Application {
public:
    explicit Application(platform::Platform& platform);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    platform::Platform& platform() { return m_platform; }
    Reading& reading() { return m_reading; }

    // Refuses a second copy, seeds the random source, runs the update reminder,
    // shows the main window and draws its banner. Returns false when the program
    // has already ended (another copy was running).
    bool StartApplication();

    // Closes every open window once, in opening order, then ends the event loop.
    // Re-entry only lets the first call finish.
    void QuitApplication();
    bool hasQuit() const { return m_quit; }

    // Shows the exit window; when it cannot be opened, ends the program.
    void RunExitSequence();

    frmMain* mainWindow() const;
    frmCoworker* resultsWindow() const;
    frmNagScreen2* exitWindow() const;

    // Creates a freshly loaded main window and shows it.
    frmMain& showMainWindow();
    // The results window, created (not shown) when none exists.
    frmCoworker& resultsWindowInstance();

    // Every window of the program registers here so QuitApplication can close
    // it; windows that close during the quit do not start the exit sequence.
    void trackWindow(QWidget* window);
    bool isQuitting() const { return m_quitting; }

    // The last banner draw at start-up, 1 to 7 (0 before any draw).
    std::int16_t intCoBrandRandomNumber = 0;

private:
    platform::Platform& m_platform;
    Reading m_reading;
    QPointer<frmMain> m_main;
    QPointer<frmCoworker> m_results;
    QPointer<frmNagScreen2> m_exit;
    QList<QPointer<QWidget>> m_windows;
    bool m_quitting = false;
    bool m_quit = false;
};
