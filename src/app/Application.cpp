#include "app/Application.h"

#include "app/HandOverListener.h"
#include "app/ReadingFiles.h"
#include "app/SaveName.h"
#include "app/TeamFiles.h"
#include "app/UpdateCheck.h"
#include "core/ProgramInfo.h"
#include "core/documents/ReportPdfNames.h"
#include "core/publisher/BannerDraw.h"
#include "core/reading/ReadingInput.h"
#include "core/reading/ReadingPresenter.h"
#include "core/report/ReportDocument.h"
#include "gui/widgets/ReportLinks.h"
#include "gui/widgets/ReportText.h"
#include "gui/widgets/TeamPrintout.h"
#include "gui/windows/AboutWindow.h"
#include "gui/windows/ExitWindow.h"
#include "gui/windows/MainWindow.h"
#include "gui/windows/ReportWindow.h"
#include "gui/windows/ResultsWindow.h"
#include "gui/windows/TeamWindow.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextDocument>
#include <QTimer>

#include <exception>
#include <utility>

namespace {

// A start-up step that fails is skipped; the next one still runs.
template <typename Step>
void runStep(const char* name, Step&& step)
{
    try {
        step();
    } catch (const std::exception& error) {
        qCWarning(lcStartup) << "start-up step" << name << "failed and was skipped:" << error.what();
    }
}

} // namespace

Application::Application(platform::Platform& platform, QObject* parent)
    : QObject(parent)
    , m_platform(platform)
{
}

Application::~Application()
{
    // Windows are connected to this object; none may outlive it.
    m_quitting = true;
    delete m_exit.data();
    m_team.reset();
    m_results.reset();
    m_main.reset();
}

ExitWindow* Application::exitWindow() const
{
    return m_exit;
}

bool Application::start(const QString& readingFile)
{
    if (!m_platform.tryLockInstance()) {
        // A file goes to the running copy, which opens it; without one, or
        // when that copy does not take it, the user is told as always. Its
        // windows may stay on top (the exit window does); the box must not
        // hide below them.
        if (!readingFile.isEmpty()
            && handOverToRunningCopy(m_platform.handOverAddress(), QFileInfo(readingFile).absoluteFilePath())) {
            quit();
            return false;
        }
        m_platform.messageBoxOnTop(QStringLiteral("Application is already running"), platform::Icon::Information,
                                   platform::Buttons::Ok);
        quit();
        return false;
    }
    runStep("listening for files from later copies", [this] { listenForHandOvers(); });
    runStep("seeding the random source", [this] { m_platform.seedRandomFromClock(); });
    runStep("update reminder", [this] { UpdateCheck::remindOfUpdate(m_platform); });
    runStep("main window", [this] { showMainWindow(); });
    runStep("banner draw", [this] { drawBanner(); });
    if (!readingFile.isEmpty() && !m_quit)
        runStep("opening the given file", [this, &readingFile] { openFile(readingFile); });
    return !m_quit;
}

void Application::listenForHandOvers()
{
    const QString address = m_platform.handOverAddress();
    if (address.isEmpty())
        return;
    m_handOver = std::make_unique<HandOverListener>([this](const QString& path) { openFile(path); });
    if (!m_handOver->listen(address))
        m_handOver.reset();
}

void Application::openFile(const QString& path)
{
    if (path.endsWith(QStringLiteral(".cwt")))
        openTeamFile(path);
    else
        openReadingFile(path);
}

bool Application::waitForModalWindow(const QString& path)
{
    // A modal window holds the user's attention (a message, the report, a
    // file dialog): the file waits until it closes, and the modal window
    // comes to the front so the user sees why nothing changed yet.
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    m_pendingFile = path;
    if (!m_pendingCheck) {
        m_pendingCheck = new QTimer(this);
        m_pendingCheck->setInterval(200);
        connect(m_pendingCheck, &QTimer::timeout, this, &Application::openPendingFile);
    }
    m_pendingCheck->start();
    modal->raise();
    modal->activateWindow();
    return true;
}

void Application::openReadingFile(const QString& path)
{
    if (m_quitting || waitForModalWindow(path))
        return;
    qCInfo(lcFiles) << "opening the reading" << path;
    // The user asked for a reading from outside: that brings the program back
    // from its exit window.
    if (m_exit)
        m_exit->withdraw();

    ResultsWindow* results = m_results && m_results->isVisible() ? m_results.get() : nullptr;
    TeamWindow* team = m_team && m_team->isVisible() ? m_team.get() : nullptr;
    QWidget* shown = results ? static_cast<QWidget*>(results) : team ? static_cast<QWidget*>(team) : m_main.get();
    const std::optional<ReadingFileFormat::Fields> fields = ReadingFiles::openReadingFile(
        m_platform, QFileInfo(path).absoluteFilePath(), shown && shown->isVisible() ? shown : nullptr);
    // The reading goes through the main window, whose checks it must pass.
    // Over the team window it stays hidden: the reading opens as a pair of
    // the team does, and Back returns to the team as it was.
    MainWindow* main = m_main && m_main->isVisible() ? m_main.get() : nullptr;
    if (!main && team && fields) {
        main = m_main ? m_main.get() : showMainWindow();
        main->hide();
    } else if (!main && (fields || !results)) {
        main = showMainWindow();
        if (results)
            results->closeForHandOver();
    }
    if (fields) {
        const ReadingFileFormat::People people = ReadingFileFormat::peopleOf(*fields);
        main->loadDetails(people.user, people.coworker);
        main->showCompatibility();
        if (team && m_results && m_results->isVisible()) {
            m_backToTeam = true;
            team->closeForHandOver();
        }
    }
    QWidget* front = m_results && m_results->isVisible() ? static_cast<QWidget*>(m_results.get())
        : m_team && m_team->isVisible()                  ? static_cast<QWidget*>(m_team.get())
                                                         : m_main.get();
    if (front) {
        front->raise();
        front->activateWindow();
    }
}

void Application::openPendingFile()
{
    if (QApplication::activeModalWidget() || m_pendingFile.isEmpty())
        return;
    m_pendingCheck->stop();
    const QString path = std::exchange(m_pendingFile, QString());
    openFile(path);
}

void Application::drawBanner()
{
    m_bannerDraw = BannerDraw::draw(m_platform.nextRandom());
    if (m_main)
        m_main->putBannerInFront(BannerDraw::bannerFor(m_bannerDraw));
}

void Application::quit()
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

void Application::showExitWindow()
{
    if (m_exit || m_quitting)
        return;
    try {
        auto* window = new ExitWindow(m_platform);
        m_exit = window;
        connect(window, &ExitWindow::quitRequested, this, &Application::quit);
        track(window);
        window->show();
        if (m_exit && m_exit->isVisible())
            return;
        qCWarning(lcStartup) << "the exit window did not show; ending the program";
    } catch (const std::exception& error) {
        qCWarning(lcStartup) << "the exit window could not be opened; ending the program:" << error.what();
    }
    // Nothing else would remain open: the program must end here.
    quit();
}

MainWindow* Application::showMainWindow()
{
    // The window of the last hand-over is kept hidden and comes back as new.
    if (m_main) {
        m_main->startAfresh();
        m_main->show();
        return m_main.get();
    }
    m_main = std::make_unique<MainWindow>(m_platform);
    MainWindow* window = m_main.get();
    connect(window, &MainWindow::compatibilityRequested, this,
            [this, window](const PersonDetails& user, const PersonDetails& coworker) {
                showCompatibility(window, user, coworker);
            });
    connect(window, &MainWindow::openSavedReadingRequested, this, [this, window] { openSavedReading(window); });
    connect(window, &MainWindow::readingFileDropped, this, &Application::openReadingFile);
    connect(window, &MainWindow::aboutRequested, this, [this, window] { showAbout(window); });
    connect(window, &MainWindow::teamReadingRequested, this, [this, window] { showTeamWindow(window); });
    connect(window, &MainWindow::exitRequested, this, &Application::showExitWindow);
    track(window);
    window->show();
    return window;
}

ResultsWindow* Application::resultsWindowInstance()
{
    if (!m_results) {
        m_results = std::make_unique<ResultsWindow>(m_platform);
        ResultsWindow* window = m_results.get();
        connect(window, &ResultsWindow::printRequested, this, [this, window] { showReport(window); });
        connect(window, &ResultsWindow::pdfRequested, this, [this, window] { saveShownReportAsPdf(window); });
        connect(window, &ResultsWindow::readingFileDropped, this, &Application::openReadingFile);
        connect(window, &ResultsWindow::backRequested, this, [this, window] { goBack(window); });
        connect(window, &ResultsWindow::aboutRequested, this, [this, window] { showAbout(window); });
        connect(window, &ResultsWindow::exitRequested, this, &Application::showExitWindow);
        track(window);
    }
    return m_results.get();
}

void Application::showCompatibility(MainWindow* from, const PersonDetails& user, const PersonDetails& coworker)
{
    ReadingInput::recordReading(m_reading, user, coworker);
    m_backToTeam = false;
    ResultsWindow* results = resultsWindowInstance();
    results->startAfresh();
    results->showReading(ReadingPresenter::presentReading(m_reading));
    results->show();
    from->closeForHandOver();
}

void Application::openSavedReading(MainWindow* into)
{
    const std::optional<ReadingFileFormat::Fields> fields = ReadingFiles::openReading(m_platform, into);
    if (!fields)
        return;
    const ReadingFileFormat::People people = ReadingFileFormat::peopleOf(*fields);
    into->loadDetails(people.user, people.coworker);
    into->showCompatibility();
}

void Application::goBack(ResultsWindow* from)
{
    if (m_backToTeam && m_team) {
        m_backToTeam = false;
        m_team->show();
    } else {
        showMainWindow();
    }
    from->closeForHandOver();
}

void Application::showReport(ResultsWindow* over)
{
    const Report::ReportContent content{{m_reading.user, m_reading.coworker}, over->shownProfiles()};
    // Modal windows live for their modal loop only. Their parents are kept
    // windows, which outlive every loop: quitting ends the loops first.
    ReportWindow report(m_platform, content, over);
    connect(&report, &ReportWindow::saveRequested, this,
            [this, &report] { ReadingFiles::saveReading(m_platform, m_reading, &report); });
    connect(&report, &ReportWindow::pdfRequested, this,
            [this, &report] { saveReportAsPdf(&report, report.document()); });
    report.exec();
}

void Application::saveShownReportAsPdf(ResultsWindow* over)
{
    // The report the report window would show and print, without showing it.
    const Report::ReportContent content{{m_reading.user, m_reading.coworker}, over->shownProfiles()};
    QTextDocument report;
    ReportText::compose(report, content);
    ReportLinks::linkAddresses(report);
    saveReportAsPdf(over, report);
}

QString Application::askForPdfPath(QWidget* over, const QString& title, const QString& suggestedName)
{
    platform::FileDialogSetup setup;
    setup.title = title;
    setup.nameFilters = {QStringLiteral("PDF (*.pdf)")};
    setup.defaultSuffix = QStringLiteral("pdf");
    setup.suggestedName = suggestedName;
    setup.confirmOverwrite = true;
    QString path = m_platform.getSaveFileName(over, setup);
    if (path.isEmpty())
        return {};
    // Whatever the dialog let through, the file is a .pdf.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".pdf");
        if (!SaveName::mayWriteChangedName(m_platform, over, path))
            return {};
    }
    return path;
}

void Application::saveReportAsPdf(QWidget* over, const QTextDocument& report)
{
    const std::string user = QString::fromStdString(m_reading.user.name).simplified().toStdString();
    const std::string coworker = QString::fromStdString(m_reading.coworker.name).simplified().toStdString();
    const QString path = askForPdfPath(over, QStringLiteral("Save Report as PDF"),
                                       QString::fromStdString(ReportPdfNames::suggestedFileName(user, coworker)));
    if (path.isEmpty())
        return;
    platform::DocumentSetup document;
    document.title = QString::fromStdString(ReportPdfNames::documentTitle(user, coworker));
    document.author = QString::fromUtf8(ProgramInfo::kTitle);
    if (!m_platform.writePdf(report, path, document))
        m_platform.messageBox(over, QStringLiteral("The report could not be saved as a PDF file."),
                              platform::Icon::Stop, platform::Buttons::Ok);
}

void Application::showAbout(QWidget* over)
{
    AboutWindow about(m_platform, over);
    about.exec();
}

void Application::track(QWidget* window)
{
    // The exit window deletes itself when closed; forget such windows so a
    // long session does not collect dead entries.
    m_windows.removeIf([](const QPointer<QWidget>& tracked) { return tracked.isNull(); });
    m_windows.append(window);
}

// Team reading -------------------------------------------------------------
// The team window takes the main window's place as the results window does:
// the main window hides and comes back, as it was, when the team window
// closes. A pair's reading opens in the results window, whose "&Back" then
// returns to the team window.

TeamWindow* Application::teamWindowInstance()
{
    if (!m_team) {
        m_team = std::make_unique<TeamWindow>(m_platform);
        TeamWindow* window = m_team.get();
        connect(window, &TeamWindow::pairReadingRequested, this,
                [this, window](const PersonDetails& you, const PersonDetails& coworker) {
                    showTeamPair(window, you, coworker);
                });
        connect(window, &TeamWindow::openTeamRequested, this, [this, window] { openTeam(window); });
        connect(window, &TeamWindow::saveTeamRequested, this, [this, window] { saveTeam(window); });
        connect(window, &TeamWindow::importRequested, this, [this, window] { importPeople(window); });
        connect(window, &TeamWindow::pdfRequested, this, [this, window] { saveTeamAsPdf(window); });
        connect(window, &TeamWindow::closeRequested, this, [this, window] { closeTeamWindow(window); });
        track(window);
    }
    return m_team.get();
}

void Application::showTeamWindow(MainWindow* from)
{
    TeamWindow* team = teamWindowInstance();
    team->startAfresh();
    team->show();
    from->closeForHandOver();
}

void Application::openTeamFile(const QString& path)
{
    if (m_quitting || waitForModalWindow(path))
        return;
    qCInfo(lcFiles) << "opening the team" << path;
    if (m_exit)
        m_exit->withdraw();
    TeamWindow* team = teamWindowInstance();
    if (team->isVisible()) {
        team->raise();
        team->activateWindow();
    } else {
        team->startAfresh();
        team->show();
        if (m_main)
            m_main->closeForHandOver();
        if (m_results)
            m_results->closeForHandOver();
        m_backToTeam = false;
    }
    if (!mayDropTeamChanges(team))
        return;
    if (const std::optional<Team> opened = TeamFiles::readTeam(m_platform, path, team))
        team->setTeam(*opened);
}

void Application::showTeamPair(TeamWindow* from, const PersonDetails& you, const PersonDetails& coworker)
{
    ReadingInput::recordReading(m_reading, you, coworker);
    ResultsWindow* results = resultsWindowInstance();
    results->startAfresh();
    results->showReading(ReadingPresenter::presentReading(m_reading));
    results->show();
    m_backToTeam = true;
    from->closeForHandOver();
}

void Application::closeTeamWindow(TeamWindow* window)
{
    // Quitting closes every window and asks nothing.
    if (!m_quitting && !mayDropTeamChanges(window))
        return;
    window->closeForHandOver();
    if (m_quitting)
        return;
    // Back as it was: what the user typed before the team reading stays.
    if (m_main) {
        m_main->show();
        m_main->activateWindow();
    } else {
        showMainWindow();
    }
}

bool Application::mayDropTeamChanges(TeamWindow* window)
{
    if (!window->isModified())
        return true;
    const platform::Answer answer =
        m_platform.messageBox(window, QStringLiteral("Do you want to save the changes to this team?"),
                              platform::Icon::Information, platform::Buttons::YesNoCancel);
    if (answer == platform::Answer::No)
        return true;
    return answer == platform::Answer::Yes && saveTeam(window);
}

bool Application::saveTeam(TeamWindow* window)
{
    if (!TeamFiles::saveTeam(m_platform, window->team(), window))
        return false;
    window->setModified(false);
    return true;
}

void Application::openTeam(TeamWindow* window)
{
    if (!mayDropTeamChanges(window))
        return;
    if (const std::optional<Team> opened = TeamFiles::openTeam(m_platform, window))
        window->setTeam(*opened);
}

void Application::importPeople(TeamWindow* window)
{
    window->addPeople(TeamFiles::importPeople(m_platform, window->team().room(), window));
}

void Application::saveTeamAsPdf(TeamWindow* window)
{
    const QString path = askForPdfPath(window, QStringLiteral("Save Team as PDF"), QStringLiteral("Team Reading.pdf"));
    if (path.isEmpty())
        return;
    platform::DocumentSetup document;
    document.title = QString::fromUtf8(ProgramInfo::kWindowCaption) + QStringLiteral(" - Team Reading");
    document.author = QString::fromUtf8(ProgramInfo::kTitle);
    document.orientation = platform::PageOrientation::Landscape;
    const std::unique_ptr<QTextDocument> pages = TeamPrintout::compose(window->team());
    if (!m_platform.writePdf(*pages, path, document))
        m_platform.messageBox(window, QStringLiteral("The team could not be saved as a PDF file."),
                              platform::Icon::Stop, platform::Buttons::Ok);
}
