// The real windows, driven in one process on Qt's offscreen platform with a
// silent platform: how long each action takes until its window is painted,
// and whether a long session keeps its memory.
#include "Median.h"
#include "SilentPlatform.h"

#include "app/Application.h"
#include "gui/windows/MainWindow.h"
#include "gui/windows/ResultsWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <malloc.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kReadingsFirst = 10;
constexpr int kDeadlineMs = 10000;

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "corvalen_bench_windows: %s\n", why.c_str());
    std::exit(1);
}

// A control of the window itself by its design name, not one of a window
// parented to it.
template <typename T>
T* control(QWidget* window, const char* name)
{
    if (!window)
        fail(std::string("no window to look for ") + name);
    for (T* found : window->findChildren<T*>(QString::fromLatin1(name))) {
        if (found->window() == window)
            return found;
    }
    fail(std::string("no control ") + name + " in " + window->objectName().toStdString());
}

// Times an action until a window of the given design name has painted and
// that paint pass has reached its backing store.
class PaintClock final : public QObject {
public:
    PaintClock()
    {
        QCoreApplication::instance()->installEventFilter(this);
        // One timer for every wait: a timer per wait would stay pending for its
        // whole deadline and show up in the memory figures.
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this,
                [this] { fail("the window " + m_target.toStdString() + " was never painted"); });
    }

    // `whenPainted` runs once the window is painted, from the event loop (inside
    // a modal window's own loop, say), after the clock has stopped.
    double measure(const char* windowName, const std::function<void()>& action,
                   const std::function<void()>& whenPainted = {})
    {
        m_target = QString::fromLatin1(windowName);
        m_whenPainted = whenPainted;
        m_painted = false;
        m_queued = false;
        m_elapsedNs = 0;
        m_timer.start();
        action();
        if (!m_painted) {
            QEventLoop loop;
            m_loop = &loop;
            m_deadline.start(kDeadlineMs);
            loop.exec();
            m_deadline.stop();
            m_loop = nullptr;
        }
        m_target.clear();
        return static_cast<double>(m_elapsedNs) / 1e6;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || m_target.isEmpty() || m_queued || !watched->isWidgetType())
            return false;
        if (static_cast<QWidget*>(watched)->window()->objectName() != m_target)
            return false;
        // The rest of the pass (the other widgets, the flush) runs before a
        // queued call.
        m_queued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_elapsedNs = m_timer.nsecsElapsed();
                m_painted = true;
                if (m_whenPainted)
                    m_whenPainted();
                if (m_loop)
                    m_loop->quit();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QString m_target;
    std::function<void()> m_whenPainted;
    QElapsedTimer m_timer;
    qint64 m_elapsedNs = 0;
    bool m_queued = false;
    bool m_painted = false;
    QEventLoop* m_loop = nullptr;
    QTimer m_deadline;
};

double timed(const std::function<void()>& action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double residentMiB()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Bytes the program holds on the heap, as the allocator counts them: a real
// leak grows this, a fragmented heap only the resident memory.
double heapInUseMiB()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

void clickTab(QTabBar* tabs, int index)
{
    const QPointF at = tabs->tabRect(index).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, tabs->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, tabs->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(tabs, &press);
    QApplication::sendEvent(tabs, &release);
}

struct Figures {
    std::map<std::string, std::vector<double>> ms;
    void add(const std::string& what, double value, bool keep)
    {
        if (keep)
            ms[what].push_back(value);
    }
};

} // namespace

// corvalen_bench_windows [--runs N] [--readings N]: fewer runs and readings
// make a quick look under a profiler.
int main(int argc, char* argv[])
{
    int runs = 60;
    const int warmupRuns = 5;
    int readings = 1000;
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
    QApplication::setQuitOnLastWindowClosed(false);

    QTemporaryDir folder;
    if (!folder.isValid())
        fail("no temporary folder");
    const QString readingFile = folder.filePath(QStringLiteral("reading.cwc"));
    SilentPlatform platform(readingFile);
    PaintClock clock;

    auto* app = new Application(platform);
    clock.measure("frmMain", [app] {
        if (!app->start())
            fail("start-up ended early");
    });

    const auto fillNames = [app] {
        control<QLineEdit>(app->mainWindow(), "txtName1")->setText(QStringLiteral("Alice"));
        control<QLineEdit>(app->mainWindow(), "txtName2")->setText(QStringLiteral("Bob"));
    };
    const auto showResults = [&] {
        fillNames();
        return clock.measure("frmCoworker", [app] { control<QPushButton>(app->mainWindow(), "cmdProceed")->click(); });
    };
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
        const bool keep = run >= warmupRuns;
        figures.add(compatibility, showResults(), keep);

        auto* tabs = control<QTabBar>(app->resultsWindow(), "Tabs");
        for (int tab : {1, 2, 0})
            figures.add(tabSwitch, clock.measure("frmCoworker", [&] { clickTab(tabs, tab); }), keep);

        QFile::remove(readingFile);
        double saved = 0;
        figures.add(report,
                    clock.measure(
                        "frmSave", [app] { control<QPushButton>(app->resultsWindow(), "cmdPrint")->click(); },
                        [&saved] {
                            QWidget* window = QApplication::activeModalWidget();
                            if (!window || window->objectName() != QLatin1String("frmSave"))
                                fail("the report window is not the modal window");
                            saved = timed([window] { control<QPushButton>(window, "cmdSave")->click(); });
                            window->close();
                        }),
                    keep);
        if (!QFile::exists(readingFile))
            fail("the reading was not saved");
        figures.add(save, saved, keep);

        figures.add(back, goBack(), keep);
        figures.add(
            open, clock.measure("frmCoworker", [app] { control<QPushButton>(app->mainWindow(), "cmdOpen")->click(); }),
            keep);
        goBack();
    }

    // A long session: main window, results, Back, over and over.
    double afterFirst = 0;
    double heapAfterFirst = 0;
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

    if (platform.messages() != 0)
        fail("a message box came up: " + std::to_string(platform.messages()));

    std::printf("In-process, Qt offscreen platform, silent platform, %d runs after %d warm-up runs:\n\n", runs,
                warmupRuns);
    std::printf("| | median | fastest | slowest |\n|---|---|---|---|\n");
    for (const char* what : {compatibility, tabSwitch, report, save, open, back}) {
        const std::vector<double>& values = figures.ms.at(what);
        std::printf("| %s | %.2f ms | %.2f ms | %.2f ms |\n", what, median(values),
                    *std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end()));
    }
    std::printf("\n%d readings in a loop (main window, results, Back):\n\n", readings);
    std::printf("| | after %d | after %d | growth |\n|---|---|---|---|\n", kReadingsFirst, readings);
    std::printf("| resident memory | %.2f MiB | %.2f MiB | %+.2f MiB |\n", afterFirst, afterAll, afterAll - afterFirst);
    std::printf("| heap in use | %.2f MiB | %.2f MiB | %+.2f MiB |\n\n", heapAfterFirst, heapAfterAll,
                heapAfterAll - heapAfterFirst);

    delete app;
    return 0;
}
