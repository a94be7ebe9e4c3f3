// The real windows, driven in one process on Qt's offscreen platform with a
// silent platform: how long each action takes until its window is painted,
// and whether a long session keeps its memory.
#include "Median.h"
#include "SilentPlatform.h"
#include "WindowClock.h"

#include "app/Application.h"
#include "gui/windows/MainWindow.h"
#include "gui/windows/ResultsWindow.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace bench;

namespace {

// Readings before memory is first measured. It is also the floor for --readings, so that
// measurement always happens.
constexpr int kReadingsFirst = 10;

} // namespace

// corvalen_bench_windows [--runs N] [--readings N]: fewer runs and readings
// make a quick look under a profiler.
int main(int argc, char* argv[])
{
    int runs = 60;
    const int warmupRuns = 5;
    int readings = 1000;
    // Flag-value pairs; a lone trailing argument is skipped. A non-numeric --runs becomes 0 and is
    // refused below.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--runs")
            runs = std::atoi(argv[i + 1]);
        else if (arg == "--readings")
            readings = std::max(kReadingsFirst, std::atoi(argv[i + 1]));
        else
            fail("usage: corvalen_bench_windows [--runs N] [--readings N]");
    }
    if (runs < 1)
        fail("at least one run");

    // Headless whatever the caller's display: the figures are of the program,
    // not of a display server.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    // Keeps the application alive in the moment the results window is gone and the main window has
    // not yet returned.
    QApplication::setQuitOnLastWindowClosed(false);

    QTemporaryDir folder;
    if (!folder.isValid())
        fail("no temporary folder");
    // The only path the silent platform's dialogs give, so Save writes here and Open reads back
    // the same reading.
    const QString readingFile = folder.filePath(QStringLiteral("reading.cwc"));
    SilentPlatform platform(readingFile);
    PaintClock clock;

    // start() is timed until frmMain paints only to wait for that paint; the figure is dropped.
    auto* app = new Application(platform);
    clock.measure("frmMain", [app] {
        if (!app->start())
            fail("start-up ended early");
    });

    // Fills both name fields before each Proceed, so every reading starts from the same two names.
    const auto fillNames = [app] {
        control<QLineEdit>(app->mainWindow(), "txtName1")->setText(QStringLiteral("Alice"));
        control<QLineEdit>(app->mainWindow(), "txtName2")->setText(QStringLiteral("Bob"));
    };
    const auto showResults = [&] {
        fillNames();
        // Proceed is clicked and the clock runs until a window named frmCoworker paints; filling
        // the names happens outside the figure.
        return clock.measure("frmCoworker", [app] { control<QPushButton>(app->mainWindow(), "cmdProceed")->click(); });
    };
    // The Back figure covers only the click and the repaint. flushDeletes runs afterwards, so
    // deferred deletions fall outside it and before the next memory reading.
    const auto goBack = [&] {
        const double back =
            clock.measure("frmMain", [app] { control<QPushButton>(app->resultsWindow(), "cmdBack")->click(); });
        flushDeletes();
        return back;
    };

    Figures figures;
    const char* const compatibility = "compatibility: button to results painted";
    const char* const tabSwitch = "tab switch: click to page painted";
    const char* const report = "report: Print to composed and painted";
    const char* const save = "save a reading: Save to file written";
    const char* const open = "open a reading: button to results painted";
    const char* const back = "Back: button to main window painted";
    for (int run = 0; run < warmupRuns + runs; ++run) {
        // Passes below warmupRuns run every step but keep no figures.
        const bool keep = run >= warmupRuns;
        figures.add(compatibility, showResults(), keep);

        auto* tabs = control<QTabBar>(app->resultsWindow(), "Tabs");
        // Three timed switches per pass, ending on tab 0, so the next pass starts from the first
        // page.
        for (int tab : {1, 2, 0})
            figures.add(tabSwitch, clock.measure("frmCoworker", [&] { clickTab(tabs, tab); }), keep);

        // Removed first, so the existence check below proves that this pass's Save wrote the file.
        QFile::remove(readingFile);
        double saved = 0;
        // The report window is modal and runs its own loop inside the click. Save and close
        // therefore happen in whenPainted, which is called from that loop once frmSave has
        // painted. Closing the window lets the click return.
        figures.add(report,
                    clock.measure(
                        "frmSave", [app] { control<QPushButton>(app->resultsWindow(), "cmdPrint")->click(); },
                        [&saved] {
                            QWidget* window = QApplication::activeModalWidget();
                            // Confirms the Save click goes to the same window the clock saw
                            // painted.
                            if (!window || window->objectName() != QLatin1String("frmSave"))
                                fail("the report window is not the modal window");
                            // Save is timed with timed() rather than the paint clock, since
                            // writing the file ends without a paint to wait for.
                            saved = timed([window] { control<QPushButton>(window, "cmdSave")->click(); });
                            window->close();
                        }),
                    keep);
        if (!QFile::exists(readingFile))
            fail("the reading was not saved");
        // saved was filled by the callback above, which has run by the time measure returns.
        figures.add(save, saved, keep);

        figures.add(back, goBack(), keep);
        // Open reads the file this pass just saved, through the platform's fixed path, and is
        // timed until frmCoworker paints.
        figures.add(
            open, clock.measure("frmCoworker", [app] { control<QPushButton>(app->mainWindow(), "cmdOpen")->click(); }),
            keep);
        // Untimed Back, so the main window is showing for the next pass.
        goBack();
    }

    // A long session: main window, results, Back, over and over.
    double afterFirst = 0;
    double heapAfterFirst = 0;
    // Each cycle is one Proceed and one Back. Memory is read after cycle 10 and after the last, so
    // by default the growth covers cycles 11 to 1000.
    for (int reading = 1; reading <= readings; ++reading) {
        showResults();
        goBack();
        if (reading == kReadingsFirst) {
            afterFirst = residentMiB();
            heapAfterFirst = heapInUseMiB();
        }
    }
    const double afterAll = residentMiB();
    const double heapAfterAll = heapInUseMiB();

    // Any box at all fails the run, since an answered No may have steered an action elsewhere.
    if (platform.messages() != 0)
        fail("a message box came up: " + std::to_string(platform.messages()));

    std::printf("In-process, Qt offscreen platform, silent platform, %d runs after %d warm-up runs:\n\n", runs,
                warmupRuns);
    std::printf("| | median | fastest | slowest |\n|---|---|---|---|\n");
    for (const char* what : {compatibility, tabSwitch, report, save, open, back}) {
        // at() cannot throw here: each name received runs ≥ 1 values, so min and max see a
        // non-empty vector.
        const std::vector<double>& values = figures.ms.at(what);
        std::printf("| %s | %.2f ms | %.2f ms | %.2f ms |\n", what, median(values),
                    *std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end()));
    }
    std::printf("\n%d readings in a loop (main window, results, Back):\n\n", readings);
    std::printf("| | after %d | after %d | growth |\n|---|---|---|---|\n", kReadingsFirst, readings);
    std::printf("| resident memory | %.2f MiB | %.2f MiB | %+.2f MiB |\n", afterFirst, afterAll, afterAll - afterFirst);
    std::printf("| heap in use | %.2f MiB | %.2f MiB | %+.2f MiB |\n\n", heapAfterFirst, heapAfterAll,
                heapAfterAll - heapAfterFirst);

    // Deleted while qtApp still exists, so the windows are torn down under a live QApplication.
    delete app;
    return 0;
}
