#include "app/Application.h"

#include "app/frmMain.h"
#include "platform/Platform.h"
#include "results/frmCoworker.h"
#include "web/frmNagScreen2.h"

#include <QCoreApplication>

Application::Application(platform::Platform& platform)
    : m_platform(platform)
{
}

Application::~Application() = default;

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
    showMainWindow();
    return true;
}

void Application::QuitApplication()
{
    if (m_quitting)
        return;
    m_quitting = true;
    for (const QPointer<QWidget>& window : std::as_const(m_windows)) {
        if (window)
            window->close();
    }
    m_quit = true;
    QCoreApplication::exit(0);
}

void Application::RunExitSequence()
{
    auto* window = new frmNagScreen2(*this);
    m_exit = window;
    trackWindow(window);
    window->show();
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
    m_windows.append(window);
}
