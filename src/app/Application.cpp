#include "app/Application.h"

#include "app/frmMain.h"
#include "platform/Platform.h"
#include "results/frmCoworker.h"
#include "web/StartupSteps.h"
#include "web/frmNagScreen2.h"

#include <QCoreApplication>

#include <exception>

namespace {

// A start-up step that fails is skipped; the next one still runs.
template <typename Step>
void RunStep(Step&& step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

} // namespace

Application::Application(platform::Platform& platform)
    : m_platform(platform)
{
}

Application::~Application()
{
    // Windows refer to this object; none may outlive it.
    m_quitting = true;
    const QList<QPointer<QWidget>> windows = m_windows;
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
}

frmMain* Application::mainWindow() const
{
    return m_main;
}

frmCoworker* Application::resultsWindow() const
{
    return m_results;
}

frmNagScreen2* Application::exitWindow() const
{
    return m_exit;
}

bool Application::StartApplication()
{
    if (!m_platform.tryLockInstance()) {
        // The running copy is left alone: nothing is sent to it.
        m_platform.messageBox(nullptr, QStringLiteral("Application is already running"), platform::Icon::Information,
                              platform::Buttons::Ok);
        QuitApplication();
        return false;
    }
    RunStep([this] { m_platform.seedRandomFromClock(); });
    RunStep([this] { CheckUpdateReminder(*this); });
    RunStep([this] { showMainWindow(); });
    RunStep([this] { CoBrand_Randomize(*this); });
    return !m_quit;
}

void Application::QuitApplication()
{
    if (m_quitting)
        return;
    m_quitting = true;
    const QList<QPointer<QWidget>> windows = m_windows;
    for (const QPointer<QWidget>& window : windows) {
        if (window)
            window->close();
    }
    m_quit = true;
    QCoreApplication::exit(0);
}

void Application::RunExitSequence()
{
    if (m_exit || m_quitting)
        return;
    try {
        auto* window = new frmNagScreen2(*this);
        m_exit = window;
        trackWindow(window);
        window->show();
        if (m_exit && m_exit->isVisible())
            return;
    } catch (const std::exception&) {
    }
    // Nothing else would remain open: the program must end here.
    QuitApplication();
}

frmMain& Application::showMainWindow()
{
    auto* window = new frmMain(*this);
    m_main = window;
    trackWindow(window);
    window->show();
    return *window;
}

frmCoworker& Application::resultsWindowInstance()
{
    if (!m_results) {
        m_results = new frmCoworker(*this);
        trackWindow(m_results);
    }
    return *m_results;
}

void Application::trackWindow(QWidget* window)
{
    // Closed windows delete themselves; forget them so a long session does not
    // collect dead entries.
    m_windows.removeIf([](const QPointer<QWidget>& tracked) { return tracked.isNull(); });
    m_windows.append(window);
}
