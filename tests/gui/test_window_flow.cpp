// Which window shows after each thing the user does, from each window; and
// that nothing clears, replaces or ends an unsaved team without asking.
#include "test_team_fixture.h"

#include "app/WindowFlow.h"
#include "core/report/ReadingFileFormat.h"
#include "gui/widgets/PairGridModel.h"
#include "gui/widgets/TeamPeopleModel.h"
#include "gui/widgets/TraitMapModel.h"
#include "gui/windows/ExitWindow.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTabWidget>

using Screen = WindowFlow::Screen;

// Fixture built on TeamWindowTest that writes reading and team files into the test folder, opens a
// pair's reading from the Pairs page with keys only, and reports which of the application's three
// kept windows is showing.
class WindowFlowTest : public TeamWindowTest {
protected:
    // Encodes the user's and coworker's fields with ReadingFileFormat and writes the bytes to the
    // named file in the test folder, returning the path so a test can hand it to openFile.
    QString writeReading(const QString& name, const PersonDetails& user, const PersonDetails& coworker)
    {
        const QString file = path(name);
        writeAll(file, QByteArray::fromStdString(
                           ReadingFileFormat::encode(ReadingFileFormat::fieldsOf(user, coworker)).bytes));
        return file;
    }

    QString writeTeam(const QString& name)
    {
        const QString file = path(name);
        // A header line and two people, Bob and Cy; opening this over the team of three is how the
        // tests see a team replaced, since the people grid then lists exactly Bob and Cy.
        writeAll(file, "Corvalen team\t1\nBob\tMay\t1\t1975\nCy\tOctober\t30\t2001\n");
        return file;
    }

    // A pair's reading opened from the Pairs page by keys: the first pair.
    ResultsWindow& openFirstPair(TeamWindow& window)
    {
        // Key clicks only reach an active window, so the window is activated first; Ctrl+Tab then
        // moves the tab widget to the Pairs page.
        EXPECT_TRUE(activate(&window));
        QTest::keyClick(&window, Qt::Key_Tab, Qt::ControlModifier);
        auto* grid = control<QTableView>(window, "grdPairs");
        grid->setFocus();
        // Row 0, column 1 is the first pair's cell, and Return on the focused grid opens that
        // pair's reading.
        grid->setCurrentIndex(grid->model()->index(0, 1));
        QTest::keyClick(grid, Qt::Key_Return);
        // Throws instead of using a gtest ASSERT, because ASSERT macros only work in functions
        // returning void and this helper returns a reference.
        if (!app->resultsWindow())
            throw std::runtime_error("no results window");
        return *app->resultsWindow();
    }

    // The one visible window of the three kept ones, by design name; "none"
    // when none shows, and "several" when more than one does.
    std::string visibleWindow() const
    {
        QStringList visible;
        // The casts give the initializer list one element type; a window the application has not
        // created is null and is skipped.
        for (QWidget* window : {static_cast<QWidget*>(app->mainWindow()), static_cast<QWidget*>(app->resultsWindow()),
                                static_cast<QWidget*>(app->teamWindow())}) {
            if (window && window->isVisible())
                visible << window->objectName();
        }
        // All visible design names are joined so a failing check shows which windows were up at
        // once.
        if (visible.size() > 1)
            return "several: " + visible.join(QLatin1Char(' ')).toStdString();
        return visible.isEmpty() ? "none" : visible.front().toStdString();
    }

    // Closing the results window as its close box does.
    void closeResults() { app->resultsWindow()->close(); }
};

// -- The paths that once lost an unsaved team --------------------------------

TEST_F(WindowFlowTest, ATeamFileFromOutsideOverAPairsReadingAsksAboutTheUnsavedTeam)
{
    TeamWindow& window = teamOfThree();
    openFirstPair(window);
    const QString other = writeTeam(QStringLiteral("other.cwt"));

    // Cancel at the save question must leave the team of three untouched and the pair's reading
    // still the only window shown.
    platform.answers = {platform::Answer::Cancel};
    app->openFile(other);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Do you want to save the changes to this team?");
    EXPECT_EQ(window.team().size(), 3u);
    EXPECT_EQ(app->flow().screen(), Screen::TeamPair);
    EXPECT_EQ(visibleWindow(), "frmCoworker");

    // No discards the unsaved team: the file's two people replace it, the team window comes back,
    // and the document reads as unmodified because it now matches the file.
    platform.answers = {platform::Answer::No};
    app->openFile(other);
    EXPECT_EQ(column(model(window, "grdPeople"), 0), (QStringList{"Bob", "Cy"}));
    EXPECT_EQ(app->flow().screen(), Screen::Team);
    EXPECT_EQ(visibleWindow(), "frmTeam");
    EXPECT_FALSE(window.document().isModified());
}

TEST_F(WindowFlowTest, AReadingFromOutsideOverAPairsReadingKeepsTheTeamBehindIt)
{
    TeamWindow& window = teamOfThree();
    ResultsWindow& results = openFirstPair(window);
    // A reading file opened over a pair's reading replaces the reading on show without any
    // question, since the team itself is not touched.
    app->openFile(writeReading(QStringLiteral("ann.cwc"), kAnn, kBob));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(app->reading().user, kAnn);
    EXPECT_EQ(app->reading().coworker, kBob);
    EXPECT_EQ(visibleWindow(), "frmCoworker");

    // Back from that reading still returns to the team window, with its three people and its
    // unsaved state kept.
    control<QPushButton>(results, "cmdBack")->click();
    EXPECT_EQ(visibleWindow(), "frmTeam");
    EXPECT_EQ(window.team().size(), 3u);
    EXPECT_TRUE(window.document().isModified());
    // The team is marked saved once the checks are done, so closing it afterwards raises no save
    // question.
    window.document().setModified(false);
}

// One answer to the save question that closing the results window raises over an unsaved team,
// with whether the exit window should then appear; label becomes the test case's name.
struct ExitAnswer {
    const char* label;
    platform::Answer answer;
    bool exitWindowShows;
};

class ExitOverAnUnsavedTeam : public WindowFlowTest, public testing::WithParamInterface<ExitAnswer> { };

// Only No goes on to the exit window; Cancel, and Yes followed by a save dialog that returns no
// file, leave the reading shown and the screen at TeamPair. In every case the team keeps its three
// people and the application does not quit.
TEST_P(ExitOverAnUnsavedTeam, AsksFirstAndCancelReturnsToTheReading)
{
    TeamWindow& window = teamOfThree();
    openFirstPair(window);
    platform.answers = {GetParam().answer};
    closeResults();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Do you want to save the changes to this team?");
    EXPECT_EQ(app->exitWindow() != nullptr, GetParam().exitWindowShows);
    // While the exit window is up none of the three kept windows shows, which visibleWindow
    // reports as "none".
    EXPECT_EQ(visibleWindow(), GetParam().exitWindowShows ? "none" : "frmCoworker");
    EXPECT_EQ(app->flow().screen(), GetParam().exitWindowShows ? Screen::Exit : Screen::TeamPair);
    EXPECT_EQ(window.team().size(), 3u);
    EXPECT_FALSE(app->hasQuit());
    window.document().setModified(false);
}

// The last lambda turns each case's label into its test name, such as
// Flow/ExitOverAnUnsavedTeam.Cancel.
INSTANTIATE_TEST_SUITE_P(
    Flow, ExitOverAnUnsavedTeam,
    testing::Values(ExitAnswer{"Cancel", platform::Answer::Cancel, false},
                    // Yes, then a cancelled save dialog: nothing saved, nothing lost.
                    ExitAnswer{"YesWithoutAFile", platform::Answer::Yes, false},
                    ExitAnswer{"No", platform::Answer::No, true}),
    [](const testing::TestParamInfo<ExitAnswer>& info) { return std::string(info.param.label); });

TEST_F(WindowFlowTest, ATeamFileNamedInCapitalsIsATeamAndARefusedFileLeavesTheTeamWindowAlone)
{
    TeamWindow& window = teamOfThree();
    platform.answers = {platform::Answer::Cancel};
    // The upper-case name is still taken as a team file, which is why the save question comes up
    // and Cancel keeps the team.
    app->openFile(writeTeam(QStringLiteral("TEAM.CWT")));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Do you want to save the changes to this team?");
    EXPECT_EQ(window.team().size(), 3u);

    // A file that is no reading is refused over the team window, which stays
    // the only window shown; the main window cannot empty the team.
    app->openFile(path("notes.txt"));
    // Exactly one more message, the refusal: a refused file raises no save question over the
    // unsaved team.
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(visibleWindow(), "frmTeam");
    EXPECT_EQ(app->flow().screen(), Screen::Team);
    EXPECT_EQ(window.team().size(), 3u);
    EXPECT_TRUE(window.document().isModified());
    window.document().setModified(false);
}

TEST_F(WindowFlowTest, SaveWritesToTheTeamsOwnFileAndTheTitleSaysWhichAndWhetherUnsaved)
{
    TeamWindow& window = openTeamWindow();
    add(window, kAnn);
    EXPECT_TRUE(window.isWindowModified());
    // The team has no file of its own yet, so the first save opens one save dialog and takes the
    // queued "crew.cwt".
    platform.fileNames = {path("crew.cwt")};
    control<QAction>(window, "mnuSaveTeam")->trigger();
    EXPECT_EQ(platform.dialogs.size(), 1u);
    EXPECT_FALSE(window.isWindowModified());
    // The title ends with the file name and Qt's "[*]" placeholder, which Qt shows as a mark only
    // while windowModified is set.
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral(" - crew.cwt[*]")));

    // The second save asks for no path; Save As does.
    add(window, kBob);
    EXPECT_TRUE(window.isWindowModified());
    control<QAction>(window, "mnuSaveTeam")->trigger();
    // The dialog count stays at 1: the second save writes straight to crew.cwt, which then holds
    // Ann and Bob in the order they were added.
    EXPECT_EQ(platform.dialogs.size(), 1u);
    EXPECT_EQ(readAll(path("crew.cwt")), "Corvalen team\t1\nAnn\tMarch\t21\t1980\nBob\tMay\t1\t1975\n");
    platform.fileNames = {path("copy.cwt")};
    control<QAction>(window, "mnuSaveTeamAs")->trigger();
    EXPECT_EQ(platform.dialogs.size(), 2u);
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral(" - copy.cwt[*]")));

    // New Team asks while modified, and Cancel keeps everything.
    add(window, kCy);
    // Cancel keeps all three people; the following No empties the team, clears the modified state
    // and drops the file name from the title.
    platform.answers = {platform::Answer::Cancel};
    control<QAction>(window, "mnuNewTeam")->trigger();
    EXPECT_EQ(window.team().size(), 3u);
    platform.answers = {platform::Answer::No};
    control<QAction>(window, "mnuNewTeam")->trigger();
    EXPECT_EQ(window.team().size(), 0u);
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_FALSE(window.windowTitle().contains(QStringLiteral("copy.cwt")));
    window.close();
}

// -- Every transition, from every window --------------------------------------

enum class From { Main, Results, Team, TeamPair, Exit };
// Each user action a Transition row can apply, from menu commands and key presses to opening files
// and closing the window that ends the program.
enum class Event { Reading, Back, TeamReading, TeamClosed, PairOpened, ReadingFile, TeamFile, RefusedFile, Exit };

// One row of the flow table: the starting screen, the action, the Screen expected after it, and
// the window and focused control expected then.
struct Transition {
    const char* label;
    From from;
    Event event;
    Screen after;
    // The design name of the window shown after, or "none".
    const char* visible;
    // The control with the keyboard focus after, or "" where any may.
    const char* focus;
};

// Reaches a row's starting screen with reach, applies its event with happen, and the test then
// checks the outcome against the row.
class Transitions : public WindowFlowTest, public testing::WithParamInterface<Transition> {
protected:
    // Every start shows the main window first; From::Exit closes it to bring up the exit window.
    void reach(From from)
    {
        MainWindow* main = app->showMainWindow();
        switch (from) {
        case From::Main:
            break;
        case From::Results:
            read(*main, QStringLiteral("Ann"), QStringLiteral("March"), QStringLiteral("21"), QStringLiteral("Bob"),
                 QStringLiteral("May"), QStringLiteral("1"));
            break;
        case From::Team:
            // Marked saved so that a later TeamFile or Exit event meets no save question, which
            // RecordingPlatform would answer No when no answer is queued.
            teamOfThree().document().setModified(false);
            break;
        case From::TeamPair: {
            TeamWindow& window = teamOfThree();
            window.document().setModified(false);
            openFirstPair(window);
            break;
        }
        case From::Exit:
            main->close();
            break;
        }
    }

    void happen(Event event)
    {
        switch (event) {
        case Event::Reading:
            read(*app->mainWindow(), QStringLiteral("Ann"), QStringLiteral("March"), QStringLiteral("21"),
                 QStringLiteral("Bob"), QStringLiteral("May"), QStringLiteral("1"));
            break;
        case Event::Back:
            control<QPushButton>(*app->resultsWindow(), "cmdBack")->click();
            break;
        case Event::TeamReading:
            control<QAction>(*app->mainWindow(), "mnuTeam")->trigger();
            break;
        case Event::TeamClosed:
            activate(app->teamWindow());
            QTest::keyClick(app->teamWindow(), Qt::Key_Escape);
            break;
        case Event::PairOpened:
            openFirstPair(*app->teamWindow());
            break;
        case Event::ReadingFile:
            app->openFile(writeReading(QStringLiteral("cy.cwc"), kCy, kAnn));
            break;
        case Event::TeamFile:
            app->openFile(writeTeam(QStringLiteral("team.cwt")));
            break;
        case Event::RefusedFile:
            // "nothing.cwc" is never written here, so opening it fails and the file is refused.
            app->openFile(path(QStringLiteral("nothing.cwc")));
            break;
        case Event::Exit:
            (app->flow().screen() == Screen::Main ? static_cast<QWidget*>(app->mainWindow())
                                                  : static_cast<QWidget*>(app->resultsWindow()))
                ->close();
            break;
        }
        // Runs the deletes that closing windows queued, so exitWindow() and the kept windows show
        // the state after the event.
        flushDeletes();
    }
};

// The exit window exists exactly when the expected screen is Exit; focus is checked in the main
// window on the Main screen and in the team window otherwise.
TEST_P(Transitions, ShowOneWindowWithTheFocusWhereTheUserLeftIt)
{
    const Transition& t = GetParam();
    reach(t.from);
    happen(t.event);
    EXPECT_EQ(app->flow().screen(), t.after);
    EXPECT_EQ(visibleWindow(), t.visible);
    EXPECT_EQ(app->exitWindow() != nullptr, t.after == Screen::Exit);
    EXPECT_FALSE(app->hasQuit());
    // An empty focus string means any control may hold the focus, so the check is skipped.
    if (*t.focus != '\0') {
        QWidget* shown = app->flow().screen() == Screen::Main ? static_cast<QWidget*>(app->mainWindow())
                                                              : static_cast<QWidget*>(app->teamWindow());
        ASSERT_TRUE(shown->focusWidget());
        EXPECT_EQ(shown->focusWidget()->objectName().toStdString(), t.focus);
    }
}

// Focus goes to the main window's first name box (txtName1) on returning to it, to the team
// window's name box when that window is newly shown, and to the Pairs grid on Back from a pair's
// reading.
INSTANTIATE_TEST_SUITE_P(
    Flow, Transitions,
    testing::Values(
        Transition{"MainReading", From::Main, Event::Reading, Screen::Results, "frmCoworker", ""},
        Transition{"MainTeamReading", From::Main, Event::TeamReading, Screen::Team, "frmTeam", "txtName"},
        Transition{"MainReadingFile", From::Main, Event::ReadingFile, Screen::Results, "frmCoworker", ""},
        Transition{"MainTeamFile", From::Main, Event::TeamFile, Screen::Team, "frmTeam", "txtName"},
        Transition{"MainRefusedFile", From::Main, Event::RefusedFile, Screen::Main, "frmMain", "txtName1"},
        Transition{"MainExit", From::Main, Event::Exit, Screen::Exit, "none", ""},
        Transition{"ResultsBack", From::Results, Event::Back, Screen::Main, "frmMain", "txtName1"},
        Transition{"ResultsReadingFile", From::Results, Event::ReadingFile, Screen::Results, "frmCoworker", ""},
        Transition{"ResultsTeamFile", From::Results, Event::TeamFile, Screen::Team, "frmTeam", "txtName"},
        Transition{"ResultsRefusedFile", From::Results, Event::RefusedFile, Screen::Results, "frmCoworker", ""},
        Transition{"ResultsExit", From::Results, Event::Exit, Screen::Exit, "none", ""},
        Transition{"TeamPairOpened", From::Team, Event::PairOpened, Screen::TeamPair, "frmCoworker", ""},
        Transition{"TeamClosed", From::Team, Event::TeamClosed, Screen::Main, "frmMain", "txtName1"},
        Transition{"TeamReadingFile", From::Team, Event::ReadingFile, Screen::TeamPair, "frmCoworker", ""},
        Transition{"TeamTeamFile", From::Team, Event::TeamFile, Screen::Team, "frmTeam", ""},
        Transition{"TeamRefusedFile", From::Team, Event::RefusedFile, Screen::Team, "frmTeam", ""},
        Transition{"TeamPairBack", From::TeamPair, Event::Back, Screen::Team, "frmTeam", "grdPairs"},
        Transition{"TeamPairReadingFile", From::TeamPair, Event::ReadingFile, Screen::TeamPair, "frmCoworker", ""},
        Transition{"TeamPairTeamFile", From::TeamPair, Event::TeamFile, Screen::Team, "frmTeam", ""},
        Transition{"TeamPairExit", From::TeamPair, Event::Exit, Screen::Exit, "none", ""},
        Transition{"ExitReadingFile", From::Exit, Event::ReadingFile, Screen::Results, "frmCoworker", ""},
        Transition{"ExitTeamFile", From::Exit, Event::TeamFile, Screen::Team, "frmTeam", "txtName"},
        Transition{"ExitRefusedFile", From::Exit, Event::RefusedFile, Screen::Exit, "none", ""}),
    [](const testing::TestParamInfo<Transition>& info) { return std::string(info.param.label); });

// -- The team document and its models ----------------------------------------

// The models follow each edit row by row, as Qt's own model checker expects.
TEST(TeamDocumentModels, PassQtsModelCheckerThroughEveryKindOfEdit)
{
    TeamDocument document;
    QStringList complaints;
    // Only a capture-less lambda converts to the QtMessageHandler function pointer, so the
    // complaint list is reached through a static pointer.
    static QStringList* sink = nullptr;
    sink = &complaints;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context,
                                                                 const QString& text) {
        // Only lines in the model tester's own category count as complaints; every other log line
        // is dropped.
        if (QByteArray(context.category) == "qt.modeltest")
            *sink << text;
    });
    {
        using Mode = QAbstractItemModelTester::FailureReportingMode;
        // Warning mode makes each tester log a problem rather than abort, so every complaint is
        // collected and shown in one failure.
        QAbstractItemModelTester people(document.peopleModel(), Mode::Warning);
        QAbstractItemModelTester traits(document.traitModel(), Mode::Warning);
        QAbstractItemModelTester pairs(document.pairModel(), Mode::Warning);

        EXPECT_TRUE(document.add(kAnn));
        // A repeated person is still added: three given, three added, for four people in all.
        EXPECT_EQ(document.addPeople({kBob, kCy, kAnn}), 3);
        EXPECT_TRUE(document.update(1, kCy));
        EXPECT_TRUE(document.remove(0));
        EXPECT_TRUE(document.remove(2));
        // After the two removals two people are left, so index 5 is out of range and remove
        // refuses it.
        EXPECT_FALSE(document.remove(5));
        Team team;
        team.add(kBob);
        document.replace(team, QStringLiteral("team.cwt"));
        document.clear();
    }
    // Restored only after the testers are destroyed, so checks they make while going away are
    // still captured.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(complaints.isEmpty()) << complaints.join(QLatin1Char('\n')).toStdString();
}

TEST(TeamDocumentModels, TellTheirViewsWhatChangedInsteadOfStartingAfresh)
{
    TeamDocument document;
    document.addPeople({kAnn, kBob});
    // Resets are counted across all three models; each edit must signal only the rows it touches,
    // so the count must stay at 0.
    int resets = 0;
    for (QAbstractItemModel* model : std::initializer_list<QAbstractItemModel*>{
             document.peopleModel(), document.traitModel(), document.pairModel()})
        QObject::connect(model, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    QSignalSpy inserted(document.pairModel(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(document.traitModel(), &QAbstractItemModel::dataChanged);

    document.add(kCy);
    document.update(0, kBob);
    document.remove(1);
    EXPECT_EQ(resets, 0);
    // Adding Cy to a team of two inserts the new pair rows with a single rowsInserted signal.
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_GE(changed.count(), 1);
    // Two people remain after the add, update and remove.
    EXPECT_EQ(document.traitModel()->rowCount(), 2 + 3);
    EXPECT_TRUE(document.pairModel()->index(0, 1).data().toString().startsWith(QStringLiteral("Taurus-Scorpio\n")));
    EXPECT_TRUE(document.isModified());
}
