// The team window with 200 people, driven in one process on Qt's offscreen
// platform with a silent platform: opening it with the trait map painted,
// turning its pages, opening a team file, and whether a thousand openings and
// closings keep the memory.
#include "Median.h"
#include "SilentPlatform.h"
#include "WindowClock.h"

#include "app/Application.h"
#include "core/team/TeamFileFormat.h"
#include "gui/windows/MainWindow.h"
#include "gui/windows/TeamWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace bench;

namespace {

// Openings before memory is first read, so growth leaves out the cost of the earliest openings. It
// is also the floor for --openings, so that first reading is always taken.
constexpr int kOpeningsFirst = 10;

// 200 people with names of several lengths and every sign.
std::string teamFile()
{
    static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    Team team;
    // Each name carries its index, so no two are alike; the loop stops once the team holds
    // Team::kMaxPeople.
    for (std::size_t i = 0; team.size() < Team::kMaxPeople; ++i) {
        // For i = 20: the name is "Person 20" plus 20 % 17 = 3 x's, the day is 1 + 140 % 28 = 1,
        // the month is kMonths[8] ("September") and the year is 1950 + 20 = 1970. Days stay within
        // 1..28.
        team.add(PersonDetails{.name = "Person " + std::to_string(i) + std::string(i % 17, 'x'),
                               .day = std::to_string(1 + i * 7 % 28),
                               .month = kMonths[i % 12],
                               .year = std::to_string(1950 + i % 60)});
    }
    // The bytes are kept in memory, so the parse timing below reads exactly what the file holds.
    return TeamFileFormat::write(team);
}

} // namespace

// corvalen_bench_team [--runs N] [--openings N]
int main(int argc, char* argv[])
{
    int runs = 60;
    const int warmupRuns = 5;
    int openings = 1000;
    // Arguments come in flag-value pairs, and a trailing flag with no value is ignored. A
    // non-numeric --runs reads as 0 through atoi and is refused below.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--runs")
            runs = std::atoi(argv[i + 1]);
        else if (arg == "--openings")
            openings = std::max(kOpeningsFirst, std::atoi(argv[i + 1]));
        else
            fail("usage: corvalen_bench_team [--runs N] [--openings N]");
    }
    if (runs < 1)
        fail("at least one run");

    // Must be set before QApplication is constructed, since Qt picks its platform plugin then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    // Without this, Qt would quit when the last visible window closes, which can happen between
    // the team window closing and the main window returning.
    QApplication::setQuitOnLastWindowClosed(false);

    QTemporaryDir folder;
    if (!folder.isValid())
        fail("no temporary folder");
    const QString path = folder.filePath(QStringLiteral("team.cwt"));
    const std::string bytes = teamFile();
    {
        // The inner block closes the file before anything reads it, and a short write counts as a
        // failure.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
            fail("cannot write the team file");
    }
    // Every file dialog answers this path, so Open Team in the loop reopens the same file.
    SilentPlatform platform(path);
    PaintClock clock;

    // start() is timed until frmMain paints only to wait for that paint; its figure is not kept.
    // app is deleted at the end.
    auto* app = new Application(platform);
    clock.measure("frmMain", [app] {
        if (!app->start())
            fail("start-up ended early");
    });

    // The team window in place of the main window, with the file's team, and
    // back again.
    const auto openTeam = [&] { return clock.measure("frmTeam", [app, &path] { app->openTeamFile(path); }); };
    // Closing is timed until frmMain paints again. flushDeletes then runs the deferred deletions,
    // so the closed window's objects are gone before the next opening and before any memory
    // reading.
    const auto closeTeam = [&] {
        clock.measure("frmMain", [app] { app->teamWindow()->close(); });
        flushDeletes();
    };

    Figures figures;
    const char* const open = "team window, 200 people: file given to trait map painted";
    const char* const tabSwitch = "team tab switch, 200 people: click to page painted";
    const char* const openFile = "open a 200-person team file: Open Team to map painted";
    const char* const parse = "read a 200-person team file: bytes to team";
    for (int run = 0; run < warmupRuns + runs; ++run) {
        // The first warmupRuns passes keep no figures; with the defaults, 65 passes run and 60 are
        // kept.
        const bool keep = run >= warmupRuns;
        figures.add(open, openTeam(), keep);
        TeamWindow* team = app->teamWindow();
        // Confirms that the timed opening read the whole file, not an empty or partial team.
        if (team->team().size() != Team::kMaxPeople)
            fail("the team window does not hold 200 people");

        // Looked up on each pass from the current team window, because the previous pass closed
        // its window.
        auto* tabs = control<QTabWidget>(team, "tabTeam");
        // Two timed switches per pass, ending on tab 0, so the next pass starts from the first
        // page.
        for (int tab : {1, 0})
            figures.add(tabSwitch, clock.measure("frmTeam", [&] { clickTab(tabs->tabBar(), tab); }), keep);

        // Triggers the action directly; the silent open dialog answers the same path, and the
        // clock waits for frmTeam to paint again.
        figures.add(openFile,
                    clock.measure("frmTeam", [team] { team->findChild<QAction*>(QStringLiteral("mnuOpenTeam"))->trigger(); }), keep);
        // Times parsing alone, on the in-memory bytes, with no window or file involved.
        figures.add(parse, timed([&bytes] {
                        if (!TeamFileFormat::parse(bytes).team)
                            fail("the team file does not read");
                    }),
                    keep);
        closeTeam();
    }

    double afterFirst = 0;
    double heapAfterFirst = 0;
    // Counting from 1 takes the first reading after exactly kOpeningsFirst cycles. With the
    // default of 1000, the growth covers openings 11 to 1000.
    for (int opening = 1; opening <= openings; ++opening) {
        openTeam();
        closeTeam();
        if (opening == kOpeningsFirst) {
            afterFirst = residentMiB();
            heapAfterFirst = heapInUseMiB();
        }
    }
    const double afterAll = residentMiB();
    const double heapAfterAll = heapInUseMiB();

    // Any counted box fails the run, since a box answered No may have changed where an action led.
    if (platform.messages() != 0)
        fail("a message box came up: " + std::to_string(platform.messages()));

    std::printf("Team reading, in-process, Qt offscreen platform, %d runs after %d warm-up runs:\n\n", runs,
                warmupRuns);
    std::printf("| | median | fastest | slowest |\n|---|---|---|---|\n");
    for (const char* what : {open, tabSwitch, openFile, parse}) {
        // at() cannot throw here: each name received runs ≥ 1 values, so median, min_element and
        // max_element all see a non-empty vector.
        const std::vector<double>& values = figures.ms.at(what);
        std::printf("| %s | %.2f ms | %.2f ms | %.2f ms |\n", what, median(values),
                    *std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end()));
    }
    std::printf("\n%d openings and closings of the team window with 200 people:\n\n", openings);
    std::printf("| | after %d | after %d | growth |\n|---|---|---|---|\n", kOpeningsFirst, openings);
    std::printf("| resident memory | %.2f MiB | %.2f MiB | %+.2f MiB |\n", afterFirst, afterAll, afterAll - afterFirst);
    std::printf("| heap in use | %.2f MiB | %.2f MiB | %+.2f MiB |\n\n", heapAfterFirst, heapAfterAll,
                heapAfterAll - heapAfterFirst);

    // Deleted before qtApp leaves scope, so the windows are torn down while the QApplication still
    // exists.
    delete app;
    return 0;
}
