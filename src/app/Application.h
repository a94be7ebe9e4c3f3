#pragma once

#include "core/reading/Reading.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <memory>

class ExitWindow;
class HandOverListener;
class MainWindow;
class QTimer;
class ResultsWindow;
class TeamWindow;
class WindowFlow;

namespace platform {
class Platform;
}

// The program's life: start-up, the files that come from outside (queued
// while a modal window is open) and quitting. Which window shows and what
// opens next is the window flow's.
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

    WindowFlow& flow() const { return *m_flow; }
    const Reading& reading() const;
    // The start-up banner draw, 1 to 7 (0 before any draw).
    std::int16_t bannerDraw() const { return m_bannerDraw; }

    // The kept windows, null before their first showing, and the exit window
    // while it is open.
    MainWindow* mainWindow() const;
    ResultsWindow* resultsWindow() const;
    TeamWindow* teamWindow() const;
    ExitWindow* exitWindow() const;

public slots:
    // Closes every open window once, then ends the event loop. Re-entry only
    // lets the first call finish.
    void quit();
    // The exit window in place of the window shown.
    void showExitWindow();
    // The main window as freshly loaded, shown.
    MainWindow* showMainWindow();
    // A file from outside, by its kind: a reading or a team. From whatever
    // window is shown, bringing the program to the front; while a modal
    // window is open the file waits for it to close.
    void openFile(const QString& path);
    void openReadingFile(const QString& path);
    void openTeamFile(const QString& path);

private:
    void drawBanner();
    void listenForHandOvers();
    void openPendingFile();
    // True when a modal window is open: the file then waits for it.
    bool waitForModalWindow(const QString& path);

    platform::Platform& m_platform;
    std::unique_ptr<WindowFlow> m_flow;
    // Files later copies hand over; null when another copy is running.
    std::unique_ptr<HandOverListener> m_handOver;
    // A file that came while a modal window was open.
    QString m_pendingFile;
    QTimer* m_pendingCheck = nullptr;
    std::int16_t m_bannerDraw = 0;
    bool m_quitting = false;
    bool m_quit = false;
};
