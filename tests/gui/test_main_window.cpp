/*
 * Checks the main window of the reading flow: its lists, placement, fonts and colours, menus, page
 * links, the missing-name checks and keyboard handling. Most tests use ReadingFlowTest, which
 * builds an Application over a recording platform; each calls showMainWindow and then reads or
 * drives controls found by their object names. Effects that leave the program are checked on that
 * platform's record: platform.urls for pages opened and platform.messages for message boxes, with
 * urlOpens set to false to make opening fail. The parameterised suites take their cases from
 * tables, one of them MainWindowLayout::Controls.
 */
#include "test_main_fixture.h"

#include "gui/widgets/LinkLabel.h"
#include "gui/widgets/Look.h"
#include "gui/windows/MainWindowLayout.h"
#include "support/PlacementCheck.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Item texts of the list in index order; an empty list gives an empty result.
QStringList itemsOf(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// Decimal strings from first to last with both ends included, so numbers(1, 31) has 31 items;
// first greater than last gives an empty list.
QStringList numbers(int first, int last)
{
    QStringList items;
    for (int n = first; n <= last; ++n)
        items << QString::number(n);
    return items;
}

} // namespace

using MainWindowTest = ReadingFlowTest;

// A font that names a missing family first makes Qt run a fallback search for
// each size and weight: the windows name an installed family first.
TEST_F(MainWindowTest, EveryControlNamesAnInstalledFontFamilyFirst)
{
    MainWindow& window = *app->showMainWindow();
    // findChildren walks every descendant, not only direct children, so controls inside group
    // boxes are checked too.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Popup menus take the desktop's own font.
        if (widget->isWindow())
            continue;
        const QStringList families = widget->font().families();
        // Asserted rather than expected: front() on an empty list would be undefined, so the test
        // stops before reaching it.
        ASSERT_FALSE(families.isEmpty()) << widget->objectName().toStdString();
        EXPECT_TRUE(QFontDatabase::hasFamily(families.front()))
            << widget->objectName().toStdString() << ": " << families.front().toStdString();
    }
}

// wanted is passed to Look::installedFamilies and expected is its exact result; label names the
// generated test.
struct FamilyCase {
    const char* label;
    QStringList wanted;
    QStringList expected;
};

class InstalledFamilies : public testing::TestWithParam<FamilyCase> { };

TEST_P(InstalledFamilies, KeepTheWantedFamiliesFromTheFirstInstalledOne)
{
    EXPECT_EQ(Look::installedFamilies(GetParam().wanted), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InstalledFamilies,
    testing::Values(FamilyCase{"MissingFirst", {"No Such Family", "DejaVu Sans"}, {"DejaVu Sans"}},
                    FamilyCase{"InstalledFirst", {"DejaVu Sans", "No Such Family"}, {"DejaVu Sans", "No Such Family"}},
                    FamilyCase{"NoneInstalled", {"No Such Family", "Nor This"}, {"No Such Family", "Nor This"}},
                    FamilyCase{"Empty", {}, {}}),
    [](const testing::TestParamInfo<FamilyCase>& info) { return std::string(info.param.label); });

TEST_F(MainWindowTest, FreshWindowListsStartAtTheirFirstItems)
{
    MainWindow& window = *app->showMainWindow();
    const auto list = [&window](const char* name) { return control<QComboBox>(window, name); };
    const QStringList months{"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};
    for (const char* name : {"cboMonth1", "cboMonth2"})
        EXPECT_EQ(itemsOf(list(name)), months) << name;
    for (const char* name : {"cboDate1", "cboDate2"})
        EXPECT_EQ(itemsOf(list(name)), numbers(1, 31)) << name;
    for (const char* name : {"cboYear1", "cboYear2"})
        EXPECT_EQ(itemsOf(list(name)), numbers(1900, 2050)) << name;
    // 151 is 2050 − 1900 + 1, since both end years are listed.
    EXPECT_EQ(list("cboYear1")->count(), 151);

    for (const char* name : {"cboMonth1", "cboDate1", "cboYear1", "cboMonth2", "cboDate2", "cboYear2"}) {
        EXPECT_EQ(list(name)->currentIndex(), 0) << name;
        // Not editable, so only the listed values can be chosen.
        EXPECT_FALSE(list(name)->isEditable()) << name;
    }
    EXPECT_EQ(list("cboMonth1")->currentText(), "January");
    EXPECT_EQ(list("cboDate2")->currentText(), "1");
    EXPECT_EQ(list("cboYear2")->currentText(), "1900");
    EXPECT_TRUE(control<QLineEdit>(window, "txtName1")->text().isEmpty());
    EXPECT_TRUE(control<QLineEdit>(window, "txtName2")->text().isEmpty());
}

// Each instance takes one Placement row, so a misplaced control fails under its own name.
class MainWindowPlacement : public ReadingFlowTest, public testing::WithParamInterface<Placement> { };

TEST_P(MainWindowPlacement, ControlStandsWhereItsTableSays)
{
    const MainWindow& window = *app->showMainWindow();
    // A one-row table built from the row's address and a count of 1.
    expectPlacedAsTable(window, PlacementTable(&GetParam(), 1));
}

// Test names come from the control names, which must be unique for googletest; namesAreUnique is
// the check for a table.
INSTANTIATE_TEST_SUITE_P(Controls, MainWindowPlacement, testing::ValuesIn(MainWindowLayout::Controls),
                         [](const testing::TestParamInfo<Placement>& info) {
                             return std::string(info.param.name.view());
                         });

// Written out apart from the table, so that a slip in the table shows too.
TEST_F(MainWindowTest, AnchorsStandWhereDesigned)
{
    const MainWindow& window = *app->showMainWindow();
    EXPECT_EQ(control<QWidget>(window, "Label14")->geometry(), Look::rectFromTwips(1117, 0, 4950, 435));
    EXPECT_EQ(control<QWidget>(window, "fraDetails2")->geometry(), Look::rectFromTwips(1092, 3210, 5000, 1150));
    EXPECT_EQ(control<QWidget>(window, "cboDate2")->geometry(), Look::rectFromTwips(2932, 720, 700, 315));
    // cmdProceed is written in pixels rather than twips, so this line also pins the twip-to-pixel
    // conversion instead of only comparing it with itself.
    EXPECT_EQ(control<QWidget>(window, "cmdProceed")->geometry(), QRect(73, 303, 333, 25));
    // The co-branding offer stands 5 twips higher than the fully-branded one.
    EXPECT_EQ(control<QWidget>(window, "lblCobrand")->geometry(), Look::rectFromTwips(120, 160, 6945, 615));
    EXPECT_EQ(control<QWidget>(window, "lblFullBrand")->geometry(), Look::rectFromTwips(120, 165, 6945, 615));
}

TEST(PlacementTable, NumbersNamesAsTheDesignsControlArrays)
{
    // An index is appended after an underscore; with no index the name stays as given.
    EXPECT_EQ(ControlName("lblLabel", 0).view(), "lblLabel_0");
    EXPECT_EQ(ControlName("lblDisplay", 25).view(), "lblDisplay_25");
    EXPECT_EQ(ControlName("Label14").view(), "Label14");
    constexpr std::array<Placement, 2> twice{{{"Label1", {0, 0, 15, 15}}, {"Label1", {15, 0, 15, 15}}}};
    EXPECT_FALSE(namesAreUnique(twice));
    // Both rows of twice are named Label1, so only its first row on its own counts as unique.
    EXPECT_TRUE(namesAreUnique(PlacementTable(twice).first(1)));
}

TEST(PlacementTable, PlacesAControlByItsObjectName)
{
    // OwnSize in the width and height marks a control that keeps its own size.
    constexpr std::array<Placement, 3> table{{
        {"txtOther", {0, 0, 150, 150}},
        {"txtName", {1410, 270, 3345, 345}},
        {"lblLink", {75, 4250, OwnSize, OwnSize}},
    }};
    // twipsOf is usable in a constant expression, so the lookup by name is checked at compile
    // time.
    static_assert(twipsOf(table, "txtName") == TwipsRect{1410, 270, 3345, 345});
    QWidget parent;
    auto* box = new QLineEdit(&parent);
    box->setObjectName(QStringLiteral("txtName"));
    // place finds the box's row in the table by its object name, txtName, not by its position.
    Look::place(box, table);
    // Each twip value divided by 15: 1410, 270, 3345 and 345 give 94, 18, 223 and 23.
    EXPECT_EQ(box->geometry(), QRect(94, 18, 223, 23));
    // A caption of its own size: the table gives only its corner.
    auto* link = new QLabel(QStringLiteral("Click Here"), &parent);
    link->setObjectName(QStringLiteral("lblLink"));
    Look::place(link, table);
    // 75 / 15 is 5 and 4250 / 15 is about 283.3, giving 283; the size comes from sizeHint because
    // the row says OwnSize.
    EXPECT_EQ(link->pos(), QPoint(5, 283));
    EXPECT_EQ(link->size(), link->sizeHint());
}

TEST_F(MainWindowTest, WindowIsTheClientAreaBelowItsMenuBar)
{
    const MainWindow& window = *app->showMainWindow();
    const QWidget* client = control<QWidget>(window, "client");
    const QMenuBar* menuBar = control<QMenuBar>(window, "menuBar");
    EXPECT_EQ(window.windowTitle(), "Corvalen v1.15");
    EXPECT_FALSE(window.windowIcon().isNull());
    // The client area alone has the designed twip size; the menu bar is stacked on top of it, so
    // the window is taller by the bar's height.
    EXPECT_EQ(client->size(), QSize(Look::px(7185), Look::px(5910)));
    EXPECT_EQ(menuBar->geometry().top(), 0);
    EXPECT_EQ(client->geometry().top(), menuBar->height());
    EXPECT_EQ(window.size(), QSize(Look::px(7185), Look::px(5910) + menuBar->height()));
    // Equal minimum and maximum sizes fix the window's size, which fits the absent maximize
    // button.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

TEST_F(MainWindowTest, CaptionsFontsAndColours)
{
    const MainWindow& window = *app->showMainWindow();
    const QPushButton* open = control<QPushButton>(window, "cmdOpen");
    const QPushButton* proceed = control<QPushButton>(window, "cmdProceed");
    const QGroupBox* userDetails = control<QGroupBox>(window, "fraDetails1");
    const QGroupBox* coworkerDetails = control<QGroupBox>(window, "fraDetails2");
    const QLabel* intro = control<QLabel>(window, "Label3");
    const QLineEdit* userName = control<QLineEdit>(window, "txtName1");
    EXPECT_EQ(open->text(), "&Open Previously Saved Reading");
    EXPECT_EQ(proceed->text(), "&Get My Compatibility With My Coworker");
    EXPECT_EQ(userDetails->title(), "Your Personal Details");
    EXPECT_EQ(coworkerDetails->title(), "Your Coworker's Personal Details");
    EXPECT_EQ(control<QLabel>(window, "Label1")->text(), "Name");
    EXPECT_EQ(control<QLabel>(window, "Label4")->text(), "Birth Day");
    EXPECT_EQ(intro->text(),
              "Are you a good colleague in your work place? Do you make a good boss? Or do you sneak behind "
              "people's backs? Know more about your Career Profile and Compatibility with your office "
              "colleagues with this software!");

    EXPECT_TRUE(open->font().bold());
    // The point sizes 9.75, 8.25 and 9.0 are exact in binary floating point, so an exact
    // comparison holds.
    EXPECT_DOUBLE_EQ(open->font().pointSizeF(), 9.75);
    EXPECT_TRUE(proceed->font().bold());
    EXPECT_DOUBLE_EQ(proceed->font().pointSizeF(), 8.25);
    EXPECT_TRUE(userDetails->font().bold());
    EXPECT_DOUBLE_EQ(userDetails->font().pointSizeF(), 9.0);
    EXPECT_FALSE(userName->font().bold());
    EXPECT_DOUBLE_EQ(window.font().pointSizeF(), 8.25);

    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(86, 38, 22));
    // The coworker group box shares the window's background colour.
    EXPECT_EQ(coworkerDetails->palette().color(QPalette::Window), QColor(86, 38, 22));
    EXPECT_EQ(userDetails->palette().color(QPalette::WindowText), QColor(192, 192, 192));
    EXPECT_EQ(control<QLabel>(window, "Label5")->palette().color(QPalette::WindowText), QColor(192, 192, 192));
    EXPECT_EQ(intro->palette().color(QPalette::WindowText), QColor(Qt::white));
    // Without a filled background of its own, the intro label shows the window colour behind its
    // white text.
    EXPECT_FALSE(intro->autoFillBackground());
    // Text boxes and lists keep the desktop's colours, not the window's.
    EXPECT_EQ(userName->palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text));
    EXPECT_EQ(control<QMenuBar>(window, "menuBar")->palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Window));
}

TEST_F(MainWindowTest, OpenListsAreMadeWhenOpenedWithTheirListsFontAndColours)
{
    const MainWindow& window = *app->showMainWindow();
    // The open lists are windows of their own: none is made before it opens.
    const auto openLists = [&window] {
        // Counts direct children of each list that are windows, which is where a made popup
        // appears.
        int count = 0;
        for (const QComboBox* list : window.findChildren<QComboBox*>())
            for (const QWidget* child : list->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                count += child->isWindow() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(openLists(), 0);
    for (const char* name : {"cboMonth1", "cboDate2", "cboYear1"}) {
        SCOPED_TRACE(name);
        auto* list = control<QComboBox>(window, name);
        // showPopup is what makes the popup; view() is the list inside it.
        list->showPopup();
        const QWidget* open = list->view();
        EXPECT_TRUE(open->isVisible());
        EXPECT_EQ(open->font(), list->font());
        EXPECT_DOUBLE_EQ(open->font().pointSizeF(), 8.25);
        EXPECT_FALSE(open->font().bold());
        EXPECT_EQ(open->palette().color(QPalette::Text), list->palette().color(QPalette::Text));
        EXPECT_EQ(open->palette().color(QPalette::Base), list->palette().color(QPalette::Base));
        // Hiding leaves the popup made, so each opened list still counts afterwards.
        list->hidePopup();
    }
    // 3 is one popup for each of the three lists opened.
    EXPECT_EQ(openLists(), 3);
}

TEST_F(MainWindowTest, FreshWindowShowsTheFullBrandOffer)
{
    const MainWindow& window = *app->showMainWindow();
    // above compares places in the parent's child list: a later sibling is painted over an earlier
    // one, and the two labels overlap, so the full-brand label is the one seen.
    EXPECT_TRUE(above(control<QLabel>(window, "lblFullBrand"), control<QLabel>(window, "lblCobrand")));
}

TEST_F(MainWindowTest, MenuBarReadsAsDesigned)
{
    const MainWindow& window = *app->showMainWindow();
    QStringList bar;
    for (QAction* action : control<QMenuBar>(window, "menuBar")->actions())
        bar << action->text();
    EXPECT_EQ(bar, (QStringList{"&File", "&Help", "&Donate", "Make Money &Online"}));

    QStringList help;
    for (QAction* action : menu(window, "mnuHelp")->actions())
        help << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(
        help,
        (QStringList{"&Online Help", "&Visit Us Online", "-", "Check for Software &Update", "-", "&About Software"}));
    QStringList file;
    for (QAction* action : menu(window, "mnuFile")->actions())
        file << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(file, (QStringList{"&Team Reading...", "-", "E&xit"}));
    // Checks that the last entry is the exit action object itself, not only one with the same
    // text.
    EXPECT_EQ(menu(window, "mnuFile")->actions().back(), control<QAction>(window, "mnuExit"));

    const QAction* makeMoney = control<QAction>(window, "mnuMakeMoney");
    // Disabled but visible: the entry is shown greyed.
    EXPECT_FALSE(makeMoney->isEnabled());
    EXPECT_TRUE(makeMoney->isVisible());
    // Every action found, in the bar and in its menus, must have no shortcut.
    for (QAction* action : window.findChildren<QAction*>())
        EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
}

TEST_F(MainWindowTest, GreyedMakeMoneyEntryOpensNothing)
{
    const MainWindow& window = *app->showMainWindow();
    QMenuBar* menuBar = control<QMenuBar>(window, "menuBar");
    QAction* makeMoney = control<QAction>(window, "mnuMakeMoney");
    // The mouse path through the bar and a direct trigger are both tried; neither may open a page.
    QTest::mouseClick(menuBar, Qt::LeftButton, {}, menuBar->actionGeometry(makeMoney).center());
    makeMoney->trigger();
    EXPECT_TRUE(platform.urls.isEmpty());
}

// Each menu entry and link label opens its one page.
struct PageCase {
    // Object name of a link label or action, and the key whose page it must open.
    const char* control;
    std::string_view key;
};

class MainWindowPages : public ReadingFlowTest, public testing::WithParamInterface<PageCase> { };

TEST_P(MainWindowPages, OpensExactlyItsPageOnce)
{
    const MainWindow& window = *app->showMainWindow();
    const PageCase& c = GetParam();
    // Link labels are tried before actions: a label takes a mouse click, an action is triggered
    // directly.
    if (auto* label = window.findChild<LinkLabel*>(QLatin1String(c.control)))
        QTest::mouseClick(label, Qt::LeftButton);
    else if (auto* action = window.findChild<QAction*>(QLatin1String(c.control)))
        action->trigger();
    else
        FAIL() << "no control " << c.control;
    // An exact one-item list: a second opening or a different address both fail.
    EXPECT_EQ(platform.urls, QStringList{Url(c.key)});
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(window.isVisible());
}

TEST_P(MainWindowPages, WithNoBrowserSayWhereThePageIs)
{
    // Makes the platform report that no page could be opened.
    platform.urlOpens = false;
    const MainWindow& window = *app->showMainWindow();
    const PageCase& c = GetParam();
    if (auto* label = window.findChild<LinkLabel*>(QLatin1String(c.control)))
        QTest::mouseClick(label, Qt::LeftButton);
    else if (auto* action = window.findChild<QAction*>(QLatin1String(c.control)))
        action->trigger();
    else
        FAIL() << "no control " << c.control;
    ASSERT_EQ(platform.messages.size(), 1u);
    const RecordingPlatform::Message& message = platform.messages.front();
    // The address follows a blank line, and selectable lets the user copy it out of the message.
    EXPECT_EQ(message.text,
              "No web browser could be started to show the page. Its address, to copy into a browser:\n\n"
                  + Url(c.key));
    EXPECT_EQ(message.icon, platform::Icon::Stop);
    EXPECT_EQ(message.buttons, platform::Buttons::Ok);
    EXPECT_TRUE(message.selectable);
    EXPECT_TRUE(window.isVisible());
}

// The Home page is opened by both Label14 and mnuVisit, so the tests are named by control, not by
// key.
INSTANTIATE_TEST_SUITE_P(Controls, MainWindowPages,
                         testing::Values(PageCase{"Label14", Publisher::PageKey::Home},
                                         PageCase{"lblCobrand", Publisher::PageKey::CoBrand},
                                         PageCase{"lblFullBrand", Publisher::PageKey::FullBrand},
                                         PageCase{"mnuOnline", Publisher::PageKey::Help},
                                         PageCase{"mnuVisit", Publisher::PageKey::Home},
                                         PageCase{"mnuUpdate", Publisher::PageKey::Download},
                                         PageCase{"mnuDonate", Publisher::PageKey::Donate}),
                         [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.control); });

// A missing name stops the action with a message and the focus in that box.
struct MissingName {
    // label names the test; user and coworker are typed into the two name boxes; message is the
    // text expected; focus names the control that must hold focus afterwards.
    const char* label;
    const char* user;
    const char* coworker;
    const char* message;
    const char* focus;
};

class MainWindowMissingName : public ReadingFlowTest, public testing::WithParamInterface<MissingName> { };

TEST_P(MainWindowMissingName, ShowsItsMessageAndKeepsTheWindow)
{
    MainWindow& window = *app->showMainWindow();
    // The window must be active for focusWidget to report where focus went.
    ASSERT_TRUE(activate(&window));
    const MissingName& c = GetParam();
    control<QLineEdit>(window, "txtName1")->setText(QString::fromUtf8(c.user));
    control<QLineEdit>(window, "txtName2")->setText(QString::fromUtf8(c.coworker));
    QPushButton* proceed = control<QPushButton>(window, "cmdProceed");
    // Focus starts on the button, so the check below shows the action moving it back to a name
    // box.
    proceed->setFocus();

    proceed->click();
    flushDeletes();

    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, QString::fromUtf8(c.message));
    EXPECT_EQ(platform.messages[0].icon, platform::Icon::Stop);
    EXPECT_EQ(platform.messages[0].buttons, platform::Buttons::Ok);
    EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(window, c.focus));
    EXPECT_EQ(app->mainWindow(), &window);
    EXPECT_TRUE(window.isVisible());
    // The reading is left untouched and no results window is made.
    EXPECT_EQ(app->resultsWindow(), nullptr);
    EXPECT_TRUE(app->reading().user.name.empty());
    EXPECT_TRUE(app->reading().user.month.empty());
}

// With both names empty, the user's name is reported first.
INSTANTIATE_TEST_SUITE_P(Cases, MainWindowMissingName,
                         testing::Values(MissingName{"BothEmpty", "", "", "Please enter your name", "txtName1"},
                                         MissingName{"UserEmpty", "", "Bob", "Please enter your name", "txtName1"},
                                         MissingName{"CoworkerEmpty", "Ann", "", "Please enter your co-worker's name",
                                                     "txtName2"}),
                         [](const testing::TestParamInfo<MissingName>& info) { return std::string(info.param.label); });

// The action is under way while its message is up: a close then is no
// request to leave the program, and the exit window stays away.
TEST_F(MainWindowTest, ClosingDuringTheMissingNameMessageOpensNoExitWindow)
{
    MainWindow& window = *app->showMainWindow();
    QSignalSpy exitRequests(&window, &MainWindow::exitRequested);
    bool closedDuringMessage = false;
    // Runs while the message is up, closing the window from inside the action and recording
    // whether the close was accepted.
    platform.onMessage = [&](const RecordingPlatform::Message&) { closedDuringMessage = window.close(); };

    control<QPushButton>(window, "cmdProceed")->click();
    flushDeletes();

    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(closedDuringMessage);
    EXPECT_EQ(exitRequests.count(), 0);
    EXPECT_EQ(app->exitWindow(), nullptr);
    // The close went through quietly: nothing is left shown and no exit was asked for.
    EXPECT_EQ(shown<QWidget>().size(), 0);
}

TEST_F(MainWindowTest, NameOfSpacesIsAcceptedAndRecordedAsTyped)
{
    MainWindow& window = *app->showMainWindow();
    // Years are set here because read() fills only names, months and days.
    select(control<QComboBox>(window, "cboYear1"), QStringLiteral("1985"));
    select(control<QComboBox>(window, "cboYear2"), QStringLiteral("2050"));
    ResultsWindow* results = read(window, QStringLiteral("   "), QStringLiteral("March"), QStringLiteral("21"),
                                  QStringLiteral(" Bob "), QStringLiteral("March"), QStringLiteral("20"));
    EXPECT_TRUE(platform.messages.empty());
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isVisible());
    EXPECT_FALSE(app->mainWindow()->isVisible());

    const Reading& reading = app->reading();
    // Names are stored untrimmed, exactly as typed; the fields read name, day, month, year.
    EXPECT_EQ(reading.user, (PersonDetails{"   ", "21", "March", "1985"}));
    EXPECT_EQ(reading.coworker, (PersonDetails{" Bob ", "20", "March", "2050"}));
    // 21 March gives Aries and 20 March gives Pisces, so the two dates sit on either side of that
    // sign boundary.
    EXPECT_EQ(reading.userSign, "Aries");
    EXPECT_EQ(reading.coworkerSign, "Pisces");
    EXPECT_EQ(control<QLabel>(*results, "lblSunSign_0")->text(), "Aries");
    EXPECT_EQ(control<QLabel>(*results, "lblSunSign_1")->text(), "Pisces");
    // The pair is written user sign first, joined by a hyphen.
    EXPECT_EQ(control<QLabel>(*results, "lblCompatibilitySigns")->text(), "Aries-Pisces");
}

TEST_F(MainWindowTest, TabGoesThroughTheControlsInDesignOrder)
{
    MainWindow& window = *app->showMainWindow();
    ASSERT_TRUE(activate(&window));
    EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(window, "txtName1"));
    for (const char* expected : {"cboMonth1", "cboDate1", "cboYear1", "txtName2", "cboMonth2", "cboDate2", "cboYear2",
                                 "cmdProceed", "cmdOpen", "txtName1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(window, expected)) << expected;
    }
}

TEST_F(MainWindowTest, AltGRunsTheCompatibilityAction)
{
    MainWindow& window = *app->showMainWindow();
    ASSERT_TRUE(activate(&window));
    QLineEdit* userName = control<QLineEdit>(window, "txtName1");
    userName->setText(QStringLiteral("Ann"));
    control<QLineEdit>(window, "txtName2")->setText(QStringLiteral("Bob"));
    // The window may be deleted once the results show; QPointer turns null then, so the final
    // check holds whether it is hidden or gone.
    QPointer<MainWindow> guard(&window);
    QTest::keyClick(userName, Qt::Key_G, Qt::AltModifier);
    // qWaitFor keeps processing events until the results window is shown or its default timeout
    // passes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->resultsWindow() && app->resultsWindow()->isVisible(); }));
    flushDeletes();
    EXPECT_FALSE(guard && guard->isVisible());
}

TEST_F(MainWindowTest, AltOPressesOpenNotTheMenuBar)
{
    MainWindow& window = *app->showMainWindow();
    ASSERT_TRUE(activate(&window));
    QPushButton* open = control<QPushButton>(window, "cmdOpen");
    const QMenuBar* menuBar = control<QMenuBar>(window, "menuBar");
    QSignalSpy clicks(open, &QPushButton::clicked);
    // Twice: Qt hands a key that two owners claim to each of them in turn.
    for (int press = 1; press <= 2; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        // Waits for each press's own click before the next, so the count shows both presses landed
        // on the button.
        ASSERT_TRUE(QTest::qWaitFor([&] { return clicks.count() == press; })) << "press " << press;
        // The Alt key opened no menu.
        EXPECT_EQ(menuBar->activeAction(), nullptr);
    }
    // An access key presses the button with an animation that holds it down
    // until its click; a further press on its way would show there.
    QCoreApplication::processEvents();
    EXPECT_FALSE(open->isDown());
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_TRUE(platform.urls.isEmpty());
}

TEST_F(MainWindowTest, EnterPressesTheFocusedButtonOnly)
{
    MainWindow& window = *app->showMainWindow();
    ASSERT_TRUE(activate(&window));
    for (QPushButton* button : window.findChildren<QPushButton*>())
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();

    // Enter in a text box presses nothing.
    QTest::keyClick(control<QLineEdit>(window, "txtName1"), Qt::Key_Return);
    EXPECT_TRUE(platform.messages.empty());

    QPushButton* open = control<QPushButton>(window, "cmdOpen");
    QPushButton* proceed = control<QPushButton>(window, "cmdProceed");
    QSignalSpy openClicks(open, &QPushButton::clicked);
    proceed->setFocus();
    QTest::keyClick(proceed, Qt::Key_Return);
    // The names are empty, so pressing proceed gives the missing-name message, and open must not
    // be clicked.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Please enter your name");
    EXPECT_EQ(openClicks.count(), 0);

    open->setFocus();
    // Key_Enter, the keypad key, presses the focused button as Return does.
    QTest::keyClick(open, Qt::Key_Enter);
    EXPECT_EQ(openClicks.count(), 1);
}

TEST_F(MainWindowTest, AboutSoftwareIsModalOverTheWindow)
{
    MainWindow& window = *app->showMainWindow();
    QString opened;
    const QWidget* over = nullptr;
    // The assertion fails when no modal appears by the deadline; the lambda records the modal's
    // name and parent before it is closed.
    ASSERT_TRUE(lookAtModalOpenedBy([&] { control<QAction>(window, "mnuAbout")->trigger(); },
                                    [&](QWidget* modal) {
                                        opened = modal->objectName();
                                        over = modal->parentWidget();
                                    }));
    EXPECT_EQ(opened, "frmAbout");
    EXPECT_EQ(over, &window);
    EXPECT_TRUE(window.isVisible());
    // The main window stays shown once the about window is closed.
    EXPECT_TRUE(shown<MainWindow>().contains(&window));
}
