/*
 * Drives the team window end to end over TeamWindowTest: opening it in place of the main window,
 * adding, updating and removing people, the trait map and pair grid, keyboard paths and accessible
 * names, the unsaved-changes prompt, saving, opening and importing files, and printing and PDF
 * output. Controls are reached by object name; the message boxes and file dialogs the window
 * raises take their results from platform.answers and platform.fileNames, and the platform records
 * messages, dialogs, urls, printed texts and PDFs. Most tests call document().setModified(false)
 * before close(), so closing raises no save prompt that would take a queued answer or add a
 * message.
 */
#include "test_team_fixture.h"

#include "core/reading/ReadingTables.h"
#include "core/team/TeamFileFormat.h"
#include "gui/widgets/TeamDocument.h"
#include "gui/widgets/TraitMapModel.h"
#include "gui/windows/ExitWindow.h"
#include "gui/windows/TeamWindow.h"
#include "support/UnwritableFolder.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QClipboard>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>


// Values typed into the main window must survive a round trip through the team window.
TEST_F(TeamWindowTest, OpensInPlaceOfTheMainWindowAndClosingBringsItBackAsItWas)
{
    MainWindow* main = app->showMainWindow();
    control<QLineEdit>(*main, "txtName1")->setText(QStringLiteral("Kept"));
    select(control<QComboBox>(*main, "cboMonth2"), QStringLiteral("July"));
    TeamWindow& team = openTeamWindow();

    EXPECT_TRUE(team.isVisible());
    EXPECT_FALSE(main->isVisible());
    // "[*]" is where the title marks unsaved changes.
    EXPECT_EQ(team.windowTitle(), "Corvalen v1.15 - Team Reading[*]");
    EXPECT_FALSE(team.isWindowModified());
    EXPECT_EQ(team.objectName(), "frmTeam");
    // Resizable, unlike the classic windows.
    EXPECT_NE(team.minimumSize(), team.maximumSize());

    team.close();
    flushDeletes();
    EXPECT_FALSE(team.isVisible());
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(control<QLineEdit>(*main, "txtName1")->text(), "Kept");
    EXPECT_EQ(control<QComboBox>(*main, "cboMonth2")->currentText(), "July");
    // Closing the team window returns to the main window rather than leading to the exit window or
    // quitting.
    EXPECT_EQ(app->exitWindow(), nullptr);
    EXPECT_FALSE(app->hasQuit());
    // The team was never changed, so closing asks nothing.
    EXPECT_TRUE(platform.messages.empty());

    // Escape closes it too; a team window opened again starts empty.
    TeamWindow& again = openTeamWindow();
    add(again, kAnn);
    // Cleared so Escape closes at once instead of asking to save the added person.
    again.document().setModified(false);
    // The window must be active for the key click to reach the grid.
    ASSERT_TRUE(activate(&again));
    QTest::keyClick(control<QTableView>(again, "grdPeople"), Qt::Key_Escape);
    EXPECT_FALSE(again.isVisible());
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(app->exitWindow(), nullptr);
    // A team window opened again holds nobody: the previous team is not carried over.
    EXPECT_EQ(openTeamWindow().team().size(), 0u);
    // Closes the freshly opened window so the test ends with the main window shown.
    app->teamWindow()->close();
}

// The same person added twice gives two rows: duplicates are kept, in order of adding.
TEST_F(TeamWindowTest, AddUpdateAndRemoveKeepTheOrderPeopleWereAddedIn)
{
    TeamWindow& window = openTeamWindow();
    // With nobody chosen, Update and Remove are disabled.
    EXPECT_FALSE(control<QPushButton>(window, "cmdUpdate")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(window, "cmdRemove")->isEnabled());
    for (const PersonDetails& person : {kAnn, kBob, kAnn})
        add(window, person);
    const QAbstractItemModel& people = model(window, "grdPeople");
    EXPECT_EQ(column(people, 0), (QStringList{"Ann", "Bob", "Ann"}));
    // Column 1 shows the month's name, the day, a comma and the year.
    EXPECT_EQ(column(people, 1), (QStringList{"March 21, 1980", "May 1, 1975", "March 21, 1980"}));
    // March 21, 1980: the sun entered Aries that morning, UTC.
    EXPECT_EQ(column(people, 2), (QStringList{"Aries (cusp)", "Taurus", "Aries (cusp)"}));
    EXPECT_EQ(people.headerData(1, Qt::Horizontal).toString(), "Birth Date");
    // Ready for the next name, the focus in the name box.
    EXPECT_TRUE(control<QLineEdit>(window, "txtName")->text().isEmpty());
    // Adding marks the document modified, which later makes close() ask.
    EXPECT_TRUE(window.document().isModified());

    // Choosing a person shows their details; Update changes that person only.
    control<QTableView>(window, "grdPeople")->selectRow(1);
    EXPECT_EQ(control<QLineEdit>(window, "txtName")->text(), "Bob");
    EXPECT_EQ(control<QComboBox>(window, "cboMonth")->currentText(), "May");
    // The form now holds kCy, and Update replaces row 1 only, leaving both copies of kAnn in
    // place.
    fill(window, kCy);
    control<QPushButton>(window, "cmdUpdate")->click();
    EXPECT_EQ(column(people, 0), (QStringList{"Ann", "Cy", "Ann"}));
    EXPECT_EQ(column(people, 2), (QStringList{"Aries (cusp)", "Scorpio", "Aries (cusp)"}));
    // The team behind the grid changes with it.
    EXPECT_EQ(window.team().person(1).details, kCy);

    control<QTableView>(window, "grdPeople")->selectRow(0);
    control<QPushButton>(window, "cmdRemove")->click();
    EXPECT_EQ(column(people, 0), (QStringList{"Cy", "Ann"}));
    EXPECT_EQ(window.team().size(), 2u);
    // The trait map holds one row per person plus three count rows; the pair grid one row per
    // person.
    EXPECT_EQ(model(window, "grdTraits").rowCount(), 2 + 3);
    EXPECT_EQ(model(window, "grdPairs").rowCount(), 2);
    EXPECT_TRUE(platform.messages.empty());
    window.document().setModified(false);
    window.close();
}

// A missing name is refused with a Stop box, nothing is added, and the focus goes back to the name
// box.
TEST_F(TeamWindowTest, AMissingNameIsAskedForAsThePersons)
{
    TeamWindow& window = openTeamWindow();
    fill(window, PersonDetails{.name = "", .day = "5", .month = "May", .year = "1990"});
    control<QPushButton>(window, "cmdAdd")->click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Please enter the person's name");
    EXPECT_EQ(platform.messages[0].icon, platform::Icon::Stop);
    EXPECT_EQ(window.team().size(), 0u);
    EXPECT_EQ(window.focusWidget(), control<QLineEdit>(window, "txtName"));

    // Spaces are a name; control characters become spaces.
    control<QLineEdit>(window, "txtName")->setText(QStringLiteral("  "));
    control<QPushButton>(window, "cmdAdd")->click();
    // The tab inside the name is stored as a space, giving "A B".
    control<QLineEdit>(window, "txtName")->setText(QStringLiteral("A\tB"));
    control<QPushButton>(window, "cmdAdd")->click();
    EXPECT_EQ(platform.messages.size(), 1u);
    ASSERT_EQ(window.team().size(), 2u);
    EXPECT_EQ(window.team().person(1).details.name, "A B");

    // Update with the name cleared is refused the same way.
    control<QTableView>(window, "grdPeople")->selectRow(0);
    control<QLineEdit>(window, "txtName")->clear();
    control<QPushButton>(window, "cmdUpdate")->click();
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].text, "Please enter the person's name");
    EXPECT_EQ(window.team().person(0).details.name, "  ");
    window.document().setModified(false);
    window.close();
}

// addPeople stops at Team::kMaxPeople, extra rows are dropped, Add is disabled at the limit, and a
// further addPeople adds nobody.
TEST_F(TeamWindowTest, TwoHundredPeopleAtMost)
{
    TeamWindow& window = openTeamWindow();
    window.document().addPeople(std::vector<PersonDetails>(Team::kMaxPeople + 5, kBob));
    EXPECT_EQ(window.team().size(), Team::kMaxPeople);
    EXPECT_FALSE(control<QPushButton>(window, "cmdAdd")->isEnabled());
    window.document().addPeople({kAnn});
    EXPECT_EQ(window.team().size(), Team::kMaxPeople);
    control<QTableView>(window, "grdPeople")->selectRow(0);
    // Removing one person below the limit enables Add again.
    control<QPushButton>(window, "cmdRemove")->click();
    EXPECT_TRUE(control<QPushButton>(window, "cmdAdd")->isEnabled());
    window.document().setModified(false);
    window.close();
}

// Twelve trait columns, people's names as row headers.
TEST_F(TeamWindowTest, TraitMapShowsLevelsSentencesCountsAndGaps)
{
    TeamWindow& window = teamOfThree();
    const QAbstractItemModel& traits = model(window, "grdTraits");
    ASSERT_EQ(traits.columnCount(), 12);
    QStringList captions;
    for (int trait = 0; trait < 12; ++trait)
        captions << traits.headerData(trait, Qt::Horizontal).toString();
    EXPECT_EQ(captions.front(), "Motivation");
    EXPECT_EQ(captions.back(), "Planning");
    EXPECT_EQ(traits.headerData(0, Qt::Vertical).toString(), "Ann");

    // Ann is Aries: Logic 1, Determination 3.
    const QModelIndex logic = traits.index(0, 1);
    EXPECT_EQ(logic.data().toString(), "1");
    EXPECT_EQ(logic.data(TraitMapModel::LevelRole).toInt(), 1);
    EXPECT_EQ(logic.data(Qt::ToolTipRole).toString(), "You make decisions from your heart.");
    EXPECT_EQ(logic.data(Qt::AccessibleDescriptionRole).toString(), "You make decisions from your heart.");
    // The accessible text numbers people from 1: name, number, trait, level and a level word.
    EXPECT_EQ(logic.data(Qt::AccessibleTextRole).toString(), "Ann (1): Logic, level 1, low");
    EXPECT_EQ(traits.index(0, 5).data(Qt::ToolTipRole).toString(), "You are highly determined.");

    // Under the people, one row per level: Motivation is 2, 3, 3.
    EXPECT_EQ(traits.rowCount(), 6);
    EXPECT_EQ(traits.headerData(3, Qt::Vertical).toString(), "At level 1");
    EXPECT_EQ(traits.headerData(5, Qt::Vertical).toString(), "At level 3");
    EXPECT_EQ(traits.index(3, 0).data().toInt(), 0);
    EXPECT_EQ(traits.index(4, 0).data().toInt(), 1);
    EXPECT_EQ(traits.index(5, 0).data().toInt(), 2);
    // Count cells carry no LevelRole value.
    EXPECT_FALSE(traits.index(5, 0).data(TraitMapModel::LevelRole).isValid());

    // Aries, Taurus and Scorpio: nobody high in Friendliness or Originality.
    EXPECT_EQ(control<QLabel>(window, "lblGaps")->text(),
              "Nobody on this team is at level 3 for Friendliness.\n"
              "Nobody on this team is at level 3 for Originality.");
    window.document().setModified(false);
    window.close();
}

// The pair grid is square, one row and column per person; only cells above the diagonal hold a
// pair.
TEST_F(TeamWindowTest, PairGridNamesEachPairAboveTheDiagonalOnly)
{
    TeamWindow& window = teamOfThree();
    const QAbstractItemModel& pairs = model(window, "grdPairs");
    ASSERT_EQ(pairs.rowCount(), 3);
    ASSERT_EQ(pairs.columnCount(), 3);
    // The signs, and under them what the pair turns on.
    const auto gist = [](const char* first, const char* second) {
        const std::string_view text =
            ReadingTables::pairGist(*ReadingTables::findSign(first), *ReadingTables::findSign(second));
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    };
    // A cell holds the row person's sign, a dash, the column person's sign, then the gist on the
    // next line.
    EXPECT_EQ(pairs.index(0, 1).data().toString(), "Aries-Taurus\n" + gist("Aries", "Taurus"));
    EXPECT_EQ(pairs.index(0, 2).data().toString(), "Aries-Scorpio\n" + gist("Aries", "Scorpio"));
    EXPECT_EQ(pairs.index(1, 2).data().toString(), "Taurus-Scorpio\n" + gist("Taurus", "Scorpio"));
    EXPECT_FALSE(gist("Taurus", "Scorpio").isEmpty());
    // Accessible text numbers both people from 1 and names their signs.
    EXPECT_EQ(pairs.index(0, 1).data(Qt::AccessibleTextRole).toString(), "Ann (1) and Bob (2): Aries-Taurus");
    for (int role : {int(Qt::ToolTipRole), int(Qt::AccessibleDescriptionRole)})
        EXPECT_EQ(pairs.index(1, 2).data(role).toString(),
                  gist("Taurus", "Scorpio") + ". Opens the reading of Bob (Taurus) with Cy (Scorpio)");
    // Cells on and below the diagonal have no data and no flags, so they can be neither selected
    // nor activated.
    for (const auto& [row, col] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{2, 1}, std::pair{2, 2}}) {
        EXPECT_FALSE(pairs.index(row, col).data().isValid()) << row << "," << col;
        EXPECT_EQ(pairs.flags(pairs.index(row, col)), Qt::NoItemFlags);
    }
    EXPECT_EQ(pairs.headerData(2, Qt::Horizontal).toString(), "Cy");
    // No scores and no ranking anywhere in the window, and the reason why.
    EXPECT_EQ(control<QLabel>(window, "lblFun")->text(),
              "This reading is for fun and team conversation, not for hiring or evaluation.");
    window.document().setModified(false);
    window.close();
}

TEST_F(TeamWindowTest, NameColumnsFollowTheLongestNameAsPeopleComeAndGo)
{
    TeamWindow& window = teamOfThree();
    auto* tabs = control<QTabWidget>(window, "tabTeam");
    // The names' column of each grid, as wide as Qt's own header makes it for
    // the names shown, up to the column's limit.
    const auto expectNameColumns = [&](const char* when) {
        SCOPED_TRACE(when);
        std::vector<int> widths;
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QApplication::processEvents();
            const QTableView* view = control<QTableView>(window, page == 0 ? "grdTraits" : "grdPairs");
            // A bare header outside any view, whose sizeHint is what Qt alone computes for these
            // names.
            QHeaderView plain(Qt::Vertical);
            plain.setFont(view->verticalHeader()->font());
            plain.setModel(view->model());
            EXPECT_EQ(view->verticalHeader()->width(),
                      std::min(plain.sizeHint().width(), view->verticalHeader()->maximumWidth()))
                << view->objectName().toStdString();
            widths.push_back(view->verticalHeader()->width());
        }
        // Leaves the first page current for whatever follows.
        tabs->setCurrentIndex(0);
        return widths;
    };
    const std::vector<int> ofThree = expectNameColumns("three people");

    // A longer name must widen the names' column on both pages.
    add(window, PersonDetails{.name = "Bartholomew Montgomery", .day = "2", .month = "June", .year = "1990"});
    const std::vector<int> withLongName = expectNameColumns("a long name added");
    for (std::size_t page = 0; page < 2; ++page)
        EXPECT_GT(withLongName[page], ofThree[page]);

    // A name of 300 characters is wider than the limit, so this check is taken against
    // maximumWidth.
    add(window, PersonDetails{.name = std::string(300, 'W'), .day = "2", .month = "June", .year = "1990"});
    expectNameColumns("a name longer than the column");

    // Removes row 4 first, then row 3, so the second index still points at the other added person.
    for (int last : {4, 3}) {
        control<QTableView>(window, "grdPeople")->selectRow(last);
        control<QPushButton>(window, "cmdRemove")->click();
    }
    // The widths come back exactly to those of three people, so nothing of the longer names is
    // kept.
    EXPECT_EQ(expectNameColumns("both removed again"), ofThree);
    window.document().setModified(false);
    window.close();
}

// Ctrl+Tab turns to the pairs page; cell (1,2) pairs kBob with kCy.
TEST_F(TeamWindowTest, EnterOnAPairOpensItsReadingAndBackReturnsToTheTeam)
{
    TeamWindow& window = teamOfThree();
    ASSERT_TRUE(activate(&window));
    auto* tabs = control<QTabWidget>(window, "tabTeam");
    QTest::keyClick(&window, Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(tabs->currentIndex(), 1);
    auto* grid = control<QTableView>(window, "grdPairs");
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(1, 2));
    QTest::keyClick(grid, Qt::Key_Return);

    ResultsWindow* results = app->resultsWindow();
    ASSERT_TRUE(results && results->isVisible());
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(app->mainWindow()->isVisible());
    // The row's person is "you", exactly as the main window would record them.
    EXPECT_EQ(app->reading().user, kBob);
    EXPECT_EQ(app->reading().coworker, kCy);
    EXPECT_EQ(app->reading().userSign, "Taurus");
    EXPECT_EQ(control<QLabel>(*results, "lblCompatibilitySigns")->text(), "Taurus-Scorpio");

    // Back from a reading opened in the team window returns to the team window, on the same page,
    // with the team intact.
    control<QPushButton>(*results, "cmdBack")->click();
    flushDeletes();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(results->isVisible());
    EXPECT_FALSE(app->mainWindow()->isVisible());
    EXPECT_EQ(window.team().size(), 3u);
    EXPECT_EQ(tabs->currentIndex(), 1);

    // A double-click opens a pair too; the diagonal opens nothing. A
    // double-click is a click, then the second press.
    const auto doubleClick = [grid](int row, int col) {
        const QPoint at = grid->visualRect(grid->model()->index(row, col)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    };
    // (1,1) is on the diagonal and opens no reading.
    doubleClick(1, 1);
    EXPECT_FALSE(results->isVisible());
    // (0,2) pairs kAnn with kCy.
    doubleClick(0, 2);
    ASSERT_TRUE(results->isVisible());
    EXPECT_EQ(app->reading().user, kAnn);
    EXPECT_EQ(control<QLabel>(*results, "lblCompatibilitySigns")->text(), "Aries-Scorpio");

    // The menu's Back returns to the team window as well; after that a reading
    // from the main window goes back to the main window.
    control<QAction>(*results, "mnuBack")->trigger();
    EXPECT_TRUE(window.isVisible());
    // Cleared so close() brings back the main window without a prompt.
    window.document().setModified(false);
    window.close();
    ASSERT_TRUE(app->mainWindow()->isVisible());
    // A reading begun in the main window now returns there, not to the closed team window.
    ASSERT_TRUE(read(*app->mainWindow(), "U", "May", "1", "C", "May", "2"));
    control<QPushButton>(*results, "cmdBack")->click();
    EXPECT_TRUE(app->mainWindow()->isVisible());
    EXPECT_FALSE(window.isVisible());
    app->mainWindow()->closeForHandOver();
}

// Twelve Tab presses go round the focus chain once and wrap back to the first three controls.
TEST_F(TeamWindowTest, KeyboardReachesEveryControlInOrder)
{
    TeamWindow& window = teamOfThree();
    ASSERT_TRUE(activate(&window));
    control<QTableView>(window, "grdPeople")->setFocus();
    QStringList order;
    // "?" is recorded when no widget holds the focus, so the joined order shows the gap.
    for (int i = 0; i < 12; ++i) {
        order << (window.focusWidget() ? window.focusWidget()->objectName() : QStringLiteral("?"));
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
    }
    // Nobody is chosen, so Update and Remove are disabled and skipped.
    EXPECT_EQ(order.join(QLatin1String(", ")).toStdString(),
              "grdPeople, txtName, cboMonth, cboDate, cboYear, cmdAdd, qt_tabwidget_tabbar, "
              "grdTraits, lblGaps, grdPeople, txtName, cboMonth");

    // Alt+A adds, and Enter presses the focused button.
    fill(window, kBob);
    // Alt+A is the Add button's access key, pressed from the name box.
    QTest::keyClick(control<QLineEdit>(window, "txtName"), Qt::Key_A, Qt::AltModifier);
    // An access key presses the button with a short animation.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.team().size() == 4u; }));
    fill(window, kCy);
    control<QPushButton>(window, "cmdAdd")->setFocus();
    // Return on a focused button presses that button.
    QTest::keyClick(control<QPushButton>(window, "cmdAdd"), Qt::Key_Return);
    EXPECT_EQ(window.team().size(), 5u);

    // Ctrl+Tab turns the page from anywhere; Ctrl+PgUp turns it back.
    auto* tabs = control<QTabWidget>(window, "tabTeam");
    // The page changes with focus in the name box, not only on the tab strip.
    QTest::keyClick(control<QLineEdit>(window, "txtName"), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 1);
    QTest::keyClick(control<QLineEdit>(window, "txtName"), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 0);
    window.document().setModified(false);
    window.close();
}

// Every control that can take focus, belongs to this window and is visible in it must have a
// non-empty accessible name.
TEST_F(TeamWindowTest, EveryControlHasAnAccessibleName)
{
    TeamWindow& window = teamOfThree();
    ASSERT_TRUE(activate(&window));
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Skips controls that take no focus, that sit in another top-level window, or that are
        // hidden.
        if (widget->focusPolicy() == Qt::NoFocus || widget->window() != &window || !widget->isVisibleTo(&window))
            continue;
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
        ASSERT_TRUE(node);
        EXPECT_FALSE(node->text(QAccessible::Name).trimmed().isEmpty()) << widget->objectName().toStdString();
    }
    EXPECT_EQ(control<QTableView>(window, "grdTraits")->accessibleName(), "Trait map");
    EXPECT_EQ(control<QTableView>(window, "grdPairs")->accessibleName(), "Pairs");
    window.document().setModified(false);
    window.close();
}

// Lists the File menu, with "-" for separators and "&" before each access key.
TEST_F(TeamWindowTest, FileMenuHoldsTheTeamEntries)
{
    TeamWindow& window = openTeamWindow();
    QStringList entries;
    for (QAction* action : menu(window, "mnuFile")->actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(entries, (QStringList{"&New Team", "&Open Team...", "&Save Team", "Save Team &As...", "&Import...",
                                    "-", "&Print", "Save as P&DF...", "-", "&Close"}));
    window.close();
}

// Closing with unsaved changes asks first, as an editor does.
TEST_F(TeamWindowTest, UnsavedChangesAreOfferedForSavingOnClose)
{
    // teamOfThree leaves the team modified, so close() asks.
    TeamWindow& window = teamOfThree();

    platform.answers = {platform::Answer::Cancel};
    window.close();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Do you want to save the changes to this team?");
    EXPECT_EQ(platform.messages[0].buttons, platform::Buttons::YesNoCancel);
    // Cancel keeps the window open.
    EXPECT_TRUE(window.isVisible());

    // Yes, then a cancelled save dialog: nothing is lost, the window stays.
    platform.answers = {platform::Answer::Yes};
    window.close();
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(platform.dialogs.size(), 1u);
    EXPECT_TRUE(platform.dialogs[0].save);
    EXPECT_EQ(platform.dialogs[0].setup.nameFilters, QStringList{"Corvalen team (*.cwt)"});

    // Yes and a file: saved, then closed.
    platform.answers = {platform::Answer::Yes};
    // Now the dialog returns a file, so the team is saved and the window closes.
    platform.fileNames = {path("team.cwt")};
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(app->mainWindow()->isVisible());
    // The file holds a header line naming the format and version 1, then one tab-separated line
    // per person: name, month, day, year, in the order added.
    EXPECT_EQ(readAll(path("team.cwt")), "Corvalen team\t1\n"
                                         "Ann\tMarch\t21\t1980\n"
                                         "Bob\tMay\t1\t1975\n"
                                         "Cy\tOctober\t30\t2001\n");

    // No: closed without saving.
    TeamWindow& again = openTeamWindow();
    add(again, kAnn);
    platform.answers = {platform::Answer::No};
    again.close();
    EXPECT_FALSE(again.isVisible());
    // No closes without saving, so no second save dialog is added.
    EXPECT_EQ(platform.dialogs.size(), 2u);
    EXPECT_EQ(app->exitWindow(), nullptr);
}

TEST_F(TeamWindowTest, SavedTeamOpensAgainUnchanged)
{
    TeamWindow& window = teamOfThree();
    platform.fileNames = {path("team.cwt")};
    // Save with a queued file name writes the file and clears the modified flag.
    control<QAction>(window, "mnuSaveTeam")->trigger();
    EXPECT_FALSE(window.document().isModified());
    const Team saved = window.team();

    // Nothing is unsaved, so close() asks nothing.
    window.close();
    TeamWindow& again = openTeamWindow();
    platform.fileNames = {path("team.cwt")};
    control<QAction>(again, "mnuOpenTeam")->trigger();
    // Opening the saved file gives an equal team, unmodified.
    EXPECT_EQ(again.team(), saved);
    EXPECT_FALSE(again.document().isModified());
    EXPECT_EQ(column(model(again, "grdPeople"), 0), (QStringList{"Ann", "Bob", "Cy"}));
    EXPECT_TRUE(platform.messages.empty());
    again.close();
}

TEST_F(TeamWindowTest, ADamagedFileSaysWhichLineAndLoadsNothing)
{
    TeamWindow& window = openTeamWindow();
    add(window, kAnn);
    // Cleared so opening the bad file raises no prompt before it.
    window.document().setModified(false);
    writeAll(path("bad.cwt"), "Corvalen team\t1\nBob\tMay\t1\t1975\nCy\tOctober\t32\t2001\n");
    platform.fileNames = {path("bad.cwt")};
    control<QAction>(window, "mnuOpenTeam")->trigger();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "The team could not be opened.\nLine 3: the birth day is not a number from 1 to 31.");
    EXPECT_EQ(platform.messages[0].icon, platform::Icon::Stop);
    // A file with an error loads nobody, not even its good lines, and the current team stays.
    EXPECT_EQ(column(model(window, "grdPeople"), 0), QStringList{"Ann"});

    // A folder is no team file.
    platform.fileNames = {folder.path()};
    control<QAction>(window, "mnuOpenTeam")->trigger();
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].text, QStringLiteral("\"%1\" is not a file.").arg(folder.path()));
    window.close();
}

TEST_F(TeamWindowTest, OpeningOverUnsavedChangesAsksFirst)
{
    TeamWindow& window = openTeamWindow();
    add(window, kAnn);
    writeAll(path("team.cwt"), "Corvalen team\t1\nBob\tMay\t1\t1975\n");
    // Cancel at the prompt shows no file dialog, so the queued file name is still unused.
    platform.answers = {platform::Answer::Cancel};
    platform.fileNames = {path("team.cwt")};
    control<QAction>(window, "mnuOpenTeam")->trigger();
    EXPECT_EQ(window.team().person(0).details, kAnn);
    EXPECT_TRUE(platform.dialogs.empty());

    // No discards the unsaved person and the still-queued file is opened.
    platform.answers = {platform::Answer::No};
    control<QAction>(window, "mnuOpenTeam")->trigger();
    EXPECT_EQ(window.team().person(0).details, kBob);
    window.close();
}

TEST_F(TeamWindowTest, AFailedSaveLeavesTheOldFileAndSaysSo)
{
    TeamWindow& window = teamOfThree();
    const QString file = path("team.cwt");
    writeAll(file, "old");
    {
        // Neither a new file in the folder nor a write into the old one.
        UnwritableFolder locked(folder.path());
        UnwritableFolder lockedFile(file);
        platform.fileNames = {file};
        control<QAction>(window, "mnuSaveTeam")->trigger();
    }
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "The team could not be saved.");
    EXPECT_EQ(readAll(file), "old");
    // A failed save leaves the document modified.
    EXPECT_TRUE(window.document().isModified());
    window.document().setModified(false);
    window.close();
}

TEST_F(TeamWindowTest, ImportAddsTheGoodLinesAndListsTheOthers)
{
    TeamWindow& window = openTeamWindow();
    add(window, kAnn);
    // A header line and a quoted name holding a comma are read, a line without a date and an
    // impossible day are skipped, and the earlier person stays.
    writeAll(path("people.csv"), "Name,Birth date\nBob,1975-05-01\nNo date\n\"Lee, Cy\",2001-10-30\nDi,1980-02-30\n");
    platform.fileNames = {path("people.csv")};
    control<QAction>(window, "mnuImport")->trigger();
    EXPECT_EQ(column(model(window, "grdPeople"), 0), (QStringList{"Ann", "Bob", "Lee, Cy"}));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "2 people were added.\nThese lines were not added:\n"
                                         "Line 3: there is no birth date.\n"
                                         "Line 5: the birth date is not a date of the calendar.");
    EXPECT_EQ(platform.messages[0].icon, platform::Icon::Information);

    // All good: no box, the people just show.
    writeAll(path("more.csv"), "name,date\nEd,1990-01-01\n");
    platform.fileNames = {path("more.csv")};
    control<QAction>(window, "mnuImport")->trigger();
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(window.team().size(), 4u);

    // Over 1 MiB: nothing.
    writeAll(path("big.csv"), QByteArray(1024 * 1024 + 1, 'x'));
    platform.fileNames = {path("big.csv")};
    control<QAction>(window, "mnuImport")->trigger();
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].text, "The file is larger than 1 MiB. Nobody was imported.");
    EXPECT_EQ(window.team().size(), 4u);
    window.document().setModified(false);
    window.close();
}

TEST_F(TeamWindowTest, OpenTeamFileShowsTheTeamWindowWithThatTeam)
{
    MainWindow* main = app->showMainWindow();
    writeAll(path("team.cwt"), "Corvalen team\t1\nBob\tMay\t1\t1975\nAnn\tMarch\t21\t1980\n");
    // Opening a team file through the application shows the team window in place of the main
    // window, in the file's order.
    app->openTeamFile(path("team.cwt"));
    TeamWindow* team = app->teamWindow();
    ASSERT_TRUE(team && team->isVisible());
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(column(model(*team, "grdPeople"), 0), (QStringList{"Bob", "Ann"}));

    writeAll(path("bad.cwt"), "not a team");
    // A bad file brings the message and keeps the team already shown.
    app->openTeamFile(path("bad.cwt"));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "The team could not be opened.\nLine 1: this is not a Corvalen team file.");
    EXPECT_EQ(team->team().size(), 2u);
    team->close();
    EXPECT_TRUE(main->isVisible());
}

// Quitting closes the team window without asking, even though the team is unsaved.
TEST_F(TeamWindowTest, QuittingClosesTheTeamWindowWithoutAsking)
{
    TeamWindow& window = teamOfThree();
    app->quit();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(app->hasQuit());
}

TEST_F(TeamWindowTest, PrintsTheTraitMapAsNumbersWithCountsAndGapsAtTheEnd)
{
    TeamWindow& window = teamOfThree();
    control<QAction>(window, "mnuPrint")->trigger();
    ASSERT_EQ(platform.printedTexts.size(), 1);
    // Each table cell comes out as one line of the printed text.
    const QStringList lines = platform.printedTexts[0].split(QLatin1Char('\n'));
    // Each table cell is a line of the plain text.
    const int header = static_cast<int>(lines.indexOf("Name"));
    ASSERT_GE(header, 0);
    EXPECT_EQ(lines.mid(header, 13).join(QLatin1Char('|')),
              "Name|Motivation|Logic|Shrewdness|Friendliness|Originality|Determination|Instincts|Inquisitiveness|"
              "Consistency|Energy Level|Finance|Planning");
    // Ann the Aries: 2 1 2 1 2 3 1 2 1 3 1 1.
    EXPECT_EQ(lines.mid(header + 13, 13).join(QLatin1Char('|')), "Ann|2|1|2|1|2|3|1|2|1|3|1|1");
    // Three people rows follow the header, so the level 1 counts start 13 times 4 lines after it.
    EXPECT_EQ(lines.mid(header + 13 * 4, 13).join(QLatin1Char('|')), "At level 1|0|1|0|2|2|0|2|0|1|1|1|1");
    const QString text = platform.printedTexts[0];
    // The gaps come after the last count row.
    EXPECT_LT(text.indexOf("At level 3"), text.indexOf("Nobody on this team is at level 3 for Friendliness."));
    EXPECT_TRUE(text.contains("not for hiring or evaluation"));
    EXPECT_TRUE(platform.messages.empty());

    // Exactly one print job, in landscape.
    ASSERT_EQ(platform.printedOrientations.size(), 1u);
    EXPECT_EQ(platform.printedOrientations[0], platform::PageOrientation::Landscape);
    window.document().setModified(false);
    window.close();
}

// Without a printer, the report's message and its offer of a PDF file.
TEST_F(TeamWindowTest, AFailedPrintOffersAPdfFile)
{
    TeamWindow& window = teamOfThree();
    // With no printer, printing fails and the window offers a PDF with Yes and No.
    platform.printerAvailable = false;
    control<QAction>(window, "mnuPrint")->trigger();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "The report could not be printed. Check that a printer is installed and set as the default.\n\n"
              "Do you want to save the report as a PDF file instead?");
    EXPECT_EQ(platform.messages[0].buttons, platform::Buttons::YesNo);
    // No answer is queued, so no file dialog follows.
    EXPECT_TRUE(platform.dialogs.empty());

    platform.answers = {platform::Answer::Yes};
    // A name without an extension gets ".pdf" added.
    platform.fileNames = {path("team")};
    control<QAction>(window, "mnuPrint")->trigger();
    ASSERT_EQ(platform.pdfs.size(), 1u);
    EXPECT_EQ(platform.pdfs[0].path, path("team.pdf"));
    EXPECT_TRUE(QFile::exists(path("team.pdf")));
    window.document().setModified(false);
    window.close();
}

// What pdftotext reads from the file, one line per table row; empty when the
// tool is missing.
QString pdfText(const QString& file)
{
    // Runs pdftotext with -layout and "-" as output, so the text comes back on stdout with table
    // rows kept on single lines.
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // Returns empty on a 20-second timeout or a non-zero exit.
    if (!tool.waitForFinished(20000) || tool.exitCode() != 0)
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

TEST_F(TeamWindowTest, SaveAsPdfWritesTheSamePagesInLandscape)
{
    // Skips where pdftotext cannot be found.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    TeamWindow& window = teamOfThree();
    platform.fileNames = {path("team.pdf")};
    control<QAction>(window, "mnuSavePdf")->trigger();
    ASSERT_EQ(platform.dialogs.size(), 1u);
    EXPECT_EQ(platform.dialogs[0].setup.nameFilters, QStringList{"PDF (*.pdf)"});
    // An unsaved team suggests the default file name.
    EXPECT_EQ(platform.dialogs[0].setup.suggestedName, "Team Reading.pdf");
    ASSERT_EQ(platform.pdfs.size(), 1u);
    EXPECT_EQ(platform.pdfs[0].setup.orientation, platform::PageOrientation::Landscape);
    // An unsaved team has no name of its own.
    EXPECT_EQ(platform.pdfs[0].setup.title, "Team Reading");
    EXPECT_EQ(platform.pdfs[0].setup.author, "Corvalen");
    EXPECT_TRUE(platform.messages.empty());

    // The levels read as a table: each person's row, then the counts.
    QStringList rows;
    // simplified() collapses the layout spacing into single spaces, so each table row reads as
    // words.
    for (const QString& line : pdfText(path("team.pdf")).split(QLatin1Char('\n')))
        rows << line.simplified();
    EXPECT_TRUE(rows.contains("Ann 2 1 2 1 2 3 1 2 1 3 1 1")) << rows.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(rows.contains("Cy 3 3 3 1 1 3 3 3 2 2 3 3"));
    EXPECT_TRUE(rows.contains("At level 3 2 1 2 0 0 3 1 2 1 1 2 2"));
    EXPECT_TRUE(rows.contains("Nobody on this team is at level 3 for Originality."));

    // A page wider than high.
    QProcess info;
    // pdfinfo prints a "Page size:" line of the form width x height, in points.
    info.start(QStringLiteral("pdfinfo"), {path("team.pdf")});
    ASSERT_TRUE(info.waitForFinished(20000));
    const QString pageSize = QString::fromUtf8(info.readAllStandardOutput()).section(QStringLiteral("Page size:"), 1)
                                 .section(QLatin1Char('\n'), 0, 0)
                                 .simplified();
    const QStringList sides = pageSize.split(QLatin1Char(' '));
    ASSERT_GE(sides.size(), 3) << pageSize.toStdString();
    // After splitting on spaces, the first part is the width and the third the height; landscape
    // means the width is larger.
    EXPECT_GT(sides[0].toDouble(), sides[2].toDouble()) << pageSize.toStdString();
    window.document().setModified(false);
    window.close();
}

// A saved team's PDF is titled after its file, and ends with the lines the
// window shows under the map, "every trait" included.
TEST_F(TeamWindowTest, ASavedTeamsPdfIsTitledAfterItsFileAndEndsAsTheWindowDoes)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    TeamWindow& window = teamOfThree();
    // Someone at level 3 of every trait: Bob, Cy and a Leo between them.
    add(window, PersonDetails{.name = "Dee", .day = "1", .month = "August", .year = "1990"});
    add(window, PersonDetails{.name = "Gia", .day = "2", .month = "December", .year = "1995"});
    ASSERT_EQ(control<QLabel>(window, "lblGaps")->text(), "Every trait has someone on this team at level 3.");
    // Saved first, so the PDF's suggested name and title come from the file's base name.
    platform.fileNames = {path("crew.cwt")};
    control<QAction>(window, "mnuSaveTeam")->trigger();
    platform.fileNames = {path("crew.pdf")};
    control<QAction>(window, "mnuSavePdf")->trigger();
    ASSERT_EQ(platform.pdfs.size(), 1u);
    EXPECT_EQ(platform.dialogs.back().setup.suggestedName, "crew.pdf");
    EXPECT_EQ(platform.pdfs[0].setup.title, "crew");
    const QString text = pdfText(path("crew.pdf")).simplified();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Team Reading: crew"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Every trait has someone on this team at level 3.")));
    window.close();
}

TEST_F(TeamWindowTest, TheHeaderRowComesBackOnEveryPrintedPage)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    TeamWindow& window = openTeamWindow();
    // 120 people are enough to spread over several pages.
    window.document().addPeople(std::vector<PersonDetails>(120, kBob));
    platform.fileNames = {path("team.pdf")};
    control<QAction>(window, "mnuSavePdf")->trigger();
    const QString text = pdfText(path("team.pdf"));
    // pdftotext separates pages with form feeds.
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    int pagesWithPeople = 0;
    for (const QString& page : pages) {
        if (!page.contains(QStringLiteral("Bob")))
            continue;
        ++pagesWithPeople;
        // Every page that lists people repeats the full header row.
        EXPECT_TRUE(page.simplified().contains("Name Motivation Logic Shrewdness Friendliness Originality "
                                               "Determination Instincts Inquisitiveness Consistency Energy Level "
                                               "Finance Planning"))
            << page.left(300).toStdString();
    }
    // At least three such pages, so the repeat is seen more than once.
    EXPECT_GE(pagesWithPeople, 3);
    // The counts follow the last person, and the gaps the counts.
    const auto lastPerson = text.lastIndexOf(QStringLiteral("Bob"));
    // The counts follow the last person, and the gaps follow the counts.
    EXPECT_LT(lastPerson, text.indexOf(QStringLiteral("At level 1")));
    EXPECT_LT(text.indexOf(QStringLiteral("At level 3")),
              text.indexOf(QStringLiteral("Nobody on this team is at level 3 for Friendliness.")));
    window.document().setModified(false);
    window.close();
}

// -- By keys alone -------------------------------------------------------------

struct GridKey {
    // Name of the case; it becomes the test's name.
    const char* label;
    // Cell made current before the key is pressed.
    int startRow;
    int startColumn;
    Qt::Key key;
    // Cell expected to be current afterwards.
    int row;
    int column;
};

class PairGridKeys : public TeamWindowTest, public testing::WithParamInterface<GridKey> { };

// Four people: the pairs are (0,1) (0,2) (0,3) (1,2) (1,3) (2,3).
TEST_P(PairGridKeys, MoveBetweenPairsOnly)
{
    TeamWindow& window = teamOfThree();
    // A fourth person, so the pair grid is four by four.
    add(window, kAnn);
    ASSERT_TRUE(activate(&window));
    auto* grid = control<QTableView>(window, "grdPairs");
    control<QTabWidget>(window, "tabTeam")->setCurrentIndex(1);
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(GetParam().startRow, GetParam().startColumn));
    QTest::keyClick(grid, GetParam().key);
    EXPECT_EQ(grid->currentIndex().row(), GetParam().row);
    EXPECT_EQ(grid->currentIndex().column(), GetParam().column);
    window.document().setModified(false);
    window.close();
}

// Moves skip the diagonal and the cells below it: Down from (0,1) lands on (1,2), Right at a row's
// end wraps to the next row's first pair, Left from the first pair stays, and Home and End go to
// the first and last pairs.
INSTANTIATE_TEST_SUITE_P(
    Team, PairGridKeys,
    testing::Values(GridKey{"DownFromTheFirstPair", 0, 1, Qt::Key_Down, 1, 2},
                    GridKey{"DownInAColumn", 0, 3, Qt::Key_Down, 1, 3},
                    GridKey{"DownFromTheLastRowOfPairs", 2, 3, Qt::Key_Down, 2, 3},
                    GridKey{"UpKeepsTheColumn", 1, 2, Qt::Key_Up, 0, 2},
                    GridKey{"RightAtARowsEndGoesToTheNextRow", 0, 3, Qt::Key_Right, 1, 2},
                    GridKey{"LeftAtARowsStartGoesToThePreviousRow", 1, 2, Qt::Key_Left, 0, 3},
                    GridKey{"LeftFromTheFirstPairStays", 0, 1, Qt::Key_Left, 0, 1},
                    GridKey{"HomeIsTheFirstPair", 2, 3, Qt::Key_Home, 0, 1},
                    GridKey{"EndIsTheLastPair", 0, 1, Qt::Key_End, 2, 3}),
    [](const testing::TestParamInfo<GridKey>& info) { return std::string(info.param.label); });

TEST_F(TeamWindowTest, TabIntoThePairGridMakesTheFirstPairCurrentAndSpaceOpensIt)
{
    TeamWindow& window = teamOfThree();
    ASSERT_TRUE(activate(&window));
    auto* tabs = control<QTabWidget>(window, "tabTeam");
    QTest::keyClick(&window, Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(tabs->currentIndex(), 1);
    // From the tab strip, Tab enters the grid.
    tabs->tabBar()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
    auto* grid = control<QTableView>(window, "grdPairs");
    ASSERT_EQ(window.focusWidget(), grid);
    // Entering the grid makes the first pair current and selects it.
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 1));
    EXPECT_TRUE(grid->selectionModel()->isSelected(grid->currentIndex()));

    // Right moves to (0,2), kAnn with kCy, and Space opens that reading.
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Space);
    ResultsWindow* results = app->resultsWindow();
    ASSERT_TRUE(results && results->isVisible());
    EXPECT_EQ(app->reading().user, kAnn);
    EXPECT_EQ(app->reading().coworker, kCy);

    // Back: the pair that was opened is current again, and has the focus.
    control<QPushButton>(*results, "cmdBack")->click();
    EXPECT_TRUE(window.isVisible());
    // Back restores both the focus and the pair that was opened.
    EXPECT_EQ(window.focusWidget(), grid);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 2));
    window.document().setModified(false);
    window.close();
}

TEST_F(TeamWindowTest, EnterInTheFormAddsOrUpdatesAsTheDefaultButtonShows)
{
    TeamWindow& window = openTeamWindow();
    ASSERT_TRUE(activate(&window));
    auto* add = control<QPushButton>(window, "cmdAdd");
    auto* update = control<QPushButton>(window, "cmdUpdate");
    // With nobody chosen, Add is the default button.
    EXPECT_TRUE(add->isDefault());
    EXPECT_FALSE(update->isEnabled());

    // Enter in the name box adds; the form is then empty and nobody chosen.
    fill(window, kAnn);
    QTest::keyClick(control<QLineEdit>(window, "txtName"), Qt::Key_Return);
    ASSERT_EQ(window.team().size(), 1u);
    // After adding, the form is cleared, the month list back at its first entry and no row
    // selected.
    EXPECT_EQ(control<QLineEdit>(window, "txtName")->text(), QString());
    EXPECT_EQ(control<QComboBox>(window, "cboMonth")->currentIndex(), 0);
    EXPECT_TRUE(control<QTableView>(window, "grdPeople")->selectionModel()->selectedRows().isEmpty());
    EXPECT_FALSE(update->isEnabled());
    EXPECT_FALSE(control<QPushButton>(window, "cmdRemove")->isEnabled());

    // Enter in a list adds too.
    fill(window, kBob);
    // Keypad Enter in a list also presses the default button.
    QTest::keyClick(control<QComboBox>(window, "cboYear"), Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(window.team().size(), 2u);

    // Choosing a person fills the form; Enter then updates that person.
    control<QTableView>(window, "grdPeople")->selectRow(0);
    EXPECT_EQ(control<QLineEdit>(window, "txtName")->text(), "Ann");
    // Choosing a person makes Update the default, so Enter now updates instead of adding.
    EXPECT_TRUE(update->isDefault());
    EXPECT_FALSE(add->isDefault());
    control<QLineEdit>(window, "txtName")->setText(QStringLiteral("Anne"));
    QTest::keyClick(control<QLineEdit>(window, "txtName"), Qt::Key_Return);
    EXPECT_EQ(window.team().size(), 2u);
    EXPECT_EQ(window.team().person(0).details.name, "Anne");
    window.document().setModified(false);
    window.close();
}

TEST_F(TeamWindowTest, CtrlCCopiesTheSelectionAsATableForASpreadsheet)
{
    TeamWindow& window = teamOfThree();
    ASSERT_TRUE(activate(&window));
    auto* people = control<QTableView>(window, "grdPeople");
    people->setFocus();
    people->selectAll();
    QTest::keyClick(people, Qt::Key_C, Qt::ControlModifier);
    // Tab-separated, header row first, one line per person, ending with a newline.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Name\tBirth Date\tSun Sign\n"
                                                    "Ann\tMarch 21, 1980\tAries (cusp)\n"
                                                    "Bob\tMay 1, 1975\tTaurus\n"
                                                    "Cy\tOctober 30, 2001\tScorpio\n");

    // Two cells of the trait map: the names in front, the captions on top.
    auto* traits = control<QTableView>(window, "grdTraits");
    traits->setFocus();
    // Two cells of one column, kAnn's and kBob's.
    traits->selectionModel()->select(traits->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    traits->selectionModel()->select(traits->model()->index(1, 0), QItemSelectionModel::Select);
    QTest::keyClick(traits, Qt::Key_C, Qt::ControlModifier);
    const QString caption = traits->model()->headerData(0, Qt::Horizontal).toString();
    // An empty corner cell, then the caption; each row starts with the person's name.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("\t%1\nAnn\t%2\nBob\t%3\n")
                  .arg(caption, traits->model()->index(0, 0).data().toString(),
                       traits->model()->index(1, 0).data().toString()));
    window.document().setModified(false);
    window.close();
}

// The design's size is larger than a small screen (the test screen is
// 800x600): the window then fits, title bar and menu on screen.
TEST_F(TeamWindowTest, FirstSizeAndPlaceFitTheScreensFreeArea)
{
    TeamWindow& window = openTeamWindow();
    // The area free of panels on the window's screen.
    const QRect available = window.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(window.geometry())) << window.geometry().width() << "x"
                                                        << window.geometry().height();
    EXPECT_GE(window.geometry().top(), available.top());
    EXPECT_LE(window.minimumWidth(), available.width());
    EXPECT_LE(window.minimumHeight(), available.height());
    const QWidget* bar = control<QMenuBar>(window, "menuBar");
    // The menu bar's centre must lie on screen, so the menu is reachable.
    EXPECT_TRUE(available.contains(bar->mapToGlobal(bar->rect().center())));
    window.close();
}

// A birth date on a cusp, or one the sky puts in another sign than the
// classic dates, is marked beside the sign, the notice in its tooltip and
// description; other people's signs read as always.
TEST_F(TeamWindowTest, ASignTheSkyDisputesIsMarkedWithItsNotice)
{
    TeamWindow& window = openTeamWindow();
    // A birth date on a cusp, marked "(cusp)".
    add(window, PersonDetails{.name = "Cusp", .day = "20", .month = "March", .year = "2024"});
    // A date the sky puts in another sign, shown with that sign after "sky:".
    add(window, PersonDetails{.name = "Off", .day = "21", .month = "July", .year = "1990"});
    add(window, kBob);
    const QAbstractItemModel& people = model(window, "grdPeople");
    const int sign = 2;
    EXPECT_EQ(people.index(0, sign).data().toString(), "Pisces (cusp)");
    EXPECT_EQ(people.index(1, sign).data().toString(), "Leo (sky: Cancer)");
    EXPECT_EQ(people.index(2, sign).data().toString(), "Taurus");
    for (int role : {int(Qt::ToolTipRole), int(Qt::AccessibleDescriptionRole)}) {
        const QString notice = people.index(0, sign).data(role).toString();
        EXPECT_TRUE(notice.contains(QStringLiteral("March 20, 2024 at 03:06 UTC"))) << notice.toStdString();
        EXPECT_TRUE(people.index(1, sign).data(role).toString().contains(QStringLiteral("Cancer")));
        // A sign that is not disputed has no tooltip or description at all.
        EXPECT_FALSE(people.index(2, sign).data(role).isValid());
    }
    // The accessible text carries the mark as shown.
    EXPECT_EQ(people.index(0, sign).data(Qt::AccessibleTextRole).toString(), "Cusp (1): Pisces (cusp)");
    window.document().setModified(false);
    window.close();
}

// A spreadsheet's export: the header finds the columns, the others are
// ignored, and a file that holds no people says why in one box.
TEST_F(TeamWindowTest, ImportReadsASpreadsheetsColumnsAndRefusesAWholeFileInOneBox)
{
    TeamWindow& window = openTeamWindow();
    // A byte-order mark, semicolons, CRLF line ends, columns found by their header in any order
    // with others ignored, two date forms, and a quoted name holding a semicolon.
    writeAll(path("export.csv"), "\xEF\xBB\xBFID;Department;Date of Birth;Full Name\r\n"
                                 "7;Ops;1975-05-01T00:00:00;Bob\r\n"
                                 "8;Ops;21 March 1980;\"Lee; Cy\"\r\n");
    platform.fileNames = {path("export.csv")};
    control<QAction>(window, "mnuImport")->trigger();
    EXPECT_EQ(column(model(window, "grdPeople"), 0), (QStringList{"Bob", "Lee; Cy"}));
    EXPECT_TRUE(platform.messages.empty());

    // Each file is refused as a whole with its own reason: empty, not text at all, or text with no
    // line holding a name and a date.
    const std::vector<std::pair<QByteArray, QString>> refused = {
        {QByteArray(), "The file is empty. Nobody was imported."},
        {QByteArray("PK\x03\x04\x14\0\x06\0", 8),
         "This is not a CSV text file. Save the spreadsheet as CSV and import that file."},
        {"Milk\nBread\n", "This is not a CSV file: no line holds a name and a birth date separated by a comma, a "
                          "semicolon or a tab."},
    };
    for (const auto& [bytes, text] : refused) {
        // Cleared each round so the message at index 0 belongs to this file.
        platform.messages.clear();
        writeAll(path("refused.csv"), bytes);
        platform.fileNames = {path("refused.csv")};
        control<QAction>(window, "mnuImport")->trigger();
        ASSERT_EQ(platform.messages.size(), 1u) << text.toStdString();
        EXPECT_EQ(platform.messages[0].text, text);
        EXPECT_EQ(platform.messages[0].icon, platform::Icon::Stop);
        // A refused file adds nobody; the two people from before stay.
        EXPECT_EQ(window.team().size(), 2u);
    }
    window.document().setModified(false);
    window.close();
}
