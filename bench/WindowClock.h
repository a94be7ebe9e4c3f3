#pragma once

// What the in-process benchmarks share: a clock that runs until a window has
// painted, the heap and resident memory, and small helpers to drive windows.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTabBar>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <malloc.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace bench {

constexpr int kDeadlineMs = 10000;

[[noreturn]] inline void fail(const std::string& why)
{
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, why.c_str());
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

inline double timed(const std::function<void()>& action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline double residentMiB()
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
inline double heapInUseMiB()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

inline void clickTab(QTabBar* tabs, int index)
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

} // namespace bench
