#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <functional>

// What the floor and the probe tell the launcher: one line per phase, the
// phase's name and the monotonic clock in nanoseconds, so the launcher can
// measure from the moment it started the process.
inline void printStamp(const char* phase)
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%s %lld\n", phase,
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

// Stamps "mapped" at a top-level widget's first expose and "painted" once its
// first paint has gone through to the screen, then calls `done`.
class FirstPaint final : public QObject {
public:
    FirstPaint(QWidget* window, std::function<void()> done)
        : m_window(window)
        , m_done(std::move(done))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && !m_mapped && watched == m_window->windowHandle()
            && m_window->windowHandle()->isExposed()) {
            m_mapped = true;
            printStamp("mapped");
        } else if (event->type() == QEvent::Paint && !m_painted && watched == m_window) {
            m_painted = true;
            // The window is painted first, its children after it in the same
            // pass, and the pass ends with the flush; a queued call runs after.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    printStamp("painted");
                    std::fflush(stdout);
                    m_done();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* m_window;
    std::function<void()> m_done;
    bool m_mapped = false;
    bool m_painted = false;
};
