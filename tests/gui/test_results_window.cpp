/*
 * Tests the results window: its design captions, where its controls stand, its tab strip and
 * keyboard paths, its menus and links, how a reading's texts and sign pictures land in its labels,
 * the birth-date notice on each profile page, and the sign-picture cache at several device pixel
 * ratios. ResultsWindowTest builds one window lazily through window() and deletes it in TearDown,
 * while flow tests go through app->showMainWindow() and read() from ReadingFlowTest and look
 * windows up through the application. Each career page holds 13 rows, a paragraph in row 0 and
 * trait sentences after it, so person p's rows start at 13 * p. The parameterised suites take
 * small case structs whose label field names each generated test.
 */
#include "test_main_fixture.h"

#include "core/reading/ReadingInput.h"
#include "core/reading/ReadingPresenter.h"
#include "core/reading/ReadingTables.h"
#include "core/sky/CuspNotice.h"
#include "gui/widgets/FittedLabel.h"
#include "gui/widgets/LinkLabel.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/SignPictureBox.h"
#include "gui/widgets/SignPictures.h"
#include "gui/windows/ExitWindow.h"
#include "gui/windows/ProfilePageLayout.h"
#include "gui/windows/ResultsWindowLayout.h"
#include "support/PlacementCheck.h"

#include <QAccessible>
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>

#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Builds the QString from an explicit length, so the view need not end in a NUL; the tables'
// string_views are compared with label texts this way.
QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The trait sentences each page shows before any reading; the user's page and the coworker's page
// carry different ones, and expectDesignCaptionsOnPage expects them on rows 1 to 12.
const QString kUserDesignSentence = QStringLiteral("You may not be very determined to achieve your goals.");
const QString kCoworkerDesignSentence = QStringLiteral("You will be motivated only if you know it is feasible.");

// Row 0 of both profile pages shows this paragraph at design time; the optional from findSign is
// dereferenced unchecked, so the table must know the name.
QString capricornParagraph()
{
    return text(ReadingTables::CareerParagraphs[*ReadingTables::findSign("Capricorn")]);
}

// Whether a picture box shows exactly item n of the image list.
bool showsPicture(const QLabel* box, int item)
{
    // A box with no pixmap never matches; otherwise the expected picture is drawn at the shown
    // pixmap's own ratio, so on a high-density screen both images have the same pixel size and
    // compare pixel for pixel.
    const QPixmap shown = box->pixmap();
    if (shown.isNull())
        return false;
    return shown.toImage() == SignPictures::picture(item, shown.devicePixelRatio()).toImage();
}

// Gives the object names of the indexed controls, for example ("lblDisplay", 3) gives
// "lblDisplay_3".
std::string indexedName(const char* name, int index)
{
    return std::string(name) + '_' + std::to_string(index);
}

} // namespace

// A results window of its own for what the window does by itself; the flow
// through the application for what it asks the application to do.
class ResultsWindowTest : public ReadingFlowTest {
protected:
    // m_window is a QPointer, so when no window was built or it was already destroyed data() is
    // null and the delete does nothing; the window goes before the base fixture tears down what it
    // was built on.
    void TearDown() override
    {
        delete m_window.data();
        ReadingFlowTest::TearDown();
    }

    // Built on first use only, so tests that never call window() pay nothing; since the QPointer
    // clears itself when the window is destroyed, a later call builds a new one.
    ResultsWindow& window()
    {
        if (!m_window)
            m_window = new ResultsWindow(platform);
        return *m_window;
    }

    // Row n of the career pages, 0 to 12 the user's and 13 to 25 the coworker's.
    static QLabel* display(const ResultsWindow& window, int row)
    {
        // Person 0 uses rows 0 to 12 and person 1 rows 13 to 25, matching the 13 * person offset
        // used throughout.
        return control<QLabel>(window, indexedName("lblDisplay", row).c_str());
    }
    static QLabel* caption(const ResultsWindow& window, int row)
    {
        return control<QLabel>(window, indexedName("lblLabel", row).c_str());
    }
    static QLabel* sunSign(const ResultsWindow& window, int person)
    {
        return control<QLabel>(window, indexedName("lblSunSign", person).c_str());
    }
    static SignPictureBox* picture(const ResultsWindow& window, int person)
    {
        return control<SignPictureBox>(window, indexedName("picSunSign", person).c_str());
    }
    static QWidget* page(const ResultsWindow& window, int index)
    {
        // Index 0 is the compatibility page and 1 and 2 the two profile pages, so person p's page
        // is page(window, p + 1); at() throws on any other index instead of reading past the
        // array.
        static constexpr std::array<const char*, 3> names{"fraCoworkerCompatibility", "fraCareerProfile_0",
                                                          "fraCareerProfile_1"};
        return control<QFrame>(window, names.at(index));
    }
    static QTabBar* tabs(const ResultsWindow& window) { return control<QTabBar>(window, "Tabs"); }
    // The birth-date notice on a person's page.
    static FittedLabel* notice(const ResultsWindow& window, int person)
    {
        return control<FittedLabel>(window, indexedName("lblSkyNotice", person).c_str());
    }
    static QPushButton* button(const ResultsWindow& window, const char* name)
    {
        return control<QPushButton>(window, name);
    }

    static void expectDesignCaptionsOnPage(const ResultsWindow& window, int person)
    {
        // For person 1 this is row 13, so the loop below checks rows 14 to 25 and row 13 must hold
        // the paragraph.
        const int first = 13 * person;
        EXPECT_EQ(sunSign(window, person)->text(), "Element");
        EXPECT_EQ(display(window, first)->text(), capricornParagraph());
        for (int row = 1; row <= 12; ++row)
            EXPECT_EQ(display(window, first + row)->text(), person == 0 ? kUserDesignSentence : kCoworkerDesignSentence)
                << "lblDisplay_" << first + row;
        // Item 11 of the picture list is the design picture on both pages.
        EXPECT_EQ(window.pictureItem(person), 11);
    }

    // Runs open(), which should show a modal window, and closes that window
    // as soon as it is up; returns its objectName (empty when none came).
    static QString closeModalOpenedBy(const std::function<void()>& open)
    {
        // The string is shared with the handler's copy of the lambda, so the name the handler
        // writes is the one read back here.
        auto seen = std::make_shared<QString>();
        // The handler is registered before open() runs, because a modal window keeps open() from
        // returning until that window is closed.
        whenModal([seen](QWidget* modal) {
            *seen = modal->objectName();
            modal->close();
        });
        open();
        // Lets the closed modal's queued deletion run before the next test step.
        flushDeletes();
        return *seen;
    }

    // A reading made in a fresh main window; the results window it shows.
    ResultsWindow* readAnnAndBob()
    {
        // Always starts from a fresh main window; the two dates here give ordinary signs for both
        // people.
        return read(*app->showMainWindow(), QStringLiteral("Ann"), QStringLiteral("May"), QStringLiteral("9"),
                    QStringLiteral("Bob"), QStringLiteral("July"), QStringLiteral("30"));
    }

private:
    // A QPointer rather than a raw pointer, so a window destroyed by the code under test is not
    // deleted a second time in TearDown.
    QPointer<ResultsWindow> m_window;
};

TEST_F(ResultsWindowTest, FreshWindowShowsItsDesignCaptions)
{
    ResultsWindow& results = window();
    EXPECT_EQ(control<QLabel>(results, "lblCompatibilitySigns")->text(), "Compatibility Signs");
    EXPECT_EQ(control<QLabel>(results, "lblCompatibilityDesc")->text(), "Compatibility Desc");
    expectDesignCaptionsOnPage(results, 0);
    expectDesignCaptionsOnPage(results, 1);
    // Row 13 is the coworker page's paragraph caption and carries the same design text as the
    // user's row 0.
    EXPECT_EQ(caption(results, 0)->text(), "Your Career Profile");
    EXPECT_EQ(caption(results, 13)->text(), "Your Career Profile");
    // Trait t sits in row t + 1 on the user's page and row t + 14 (13 + 1 + t) on the coworker's,
    // both captioned with the table's trait name.
    for (int trait = 0; trait < ReadingTables::TraitCount; ++trait) {
        EXPECT_EQ(caption(results, trait + 1)->text(), text(ReadingTables::TraitNames[trait]));
        EXPECT_EQ(caption(results, trait + 14)->text(), text(ReadingTables::TraitNames[trait]));
    }
    // A page's picture is drawn when the page is first shown.
    results.show();
    for (int person = 0; person < 2; ++person) {
        tabs(results)->setCurrentIndex(person + 1);
        EXPECT_TRUE(showsPicture(picture(results, person), 11)) << person;
    }
    results.close();
}

TEST_F(ResultsWindowTest, EveryControlStandsWhereItsTableSays)
{
    const ResultsWindow& results = window();
    // Checked without showing the window; the client area's size comes from the layout table's
    // Client entry.
    EXPECT_EQ(control<QWidget>(results, "client")->size(),
              Look::rectFromTwips(0, 0, ResultsWindowLayout::Client.width, ResultsWindowLayout::Client.height).size());
    expectPlacedAsTable(results, ResultsWindowLayout::Controls);
    // Each profile page has its own layout table, checked the same way as the window's.
    for (const auto& page : ProfilePageLayout::Controls)
        expectPlacedAsTable(results, page);
}

TEST_F(ResultsWindowTest, WindowTabsAndControlsAsDesigned)
{
    ResultsWindow& results = window();
    auto* menuBar = control<QMenuBar>(results, "menuBar");
    EXPECT_EQ(results.windowTitle(), "Corvalen v1.15");
    EXPECT_FALSE(results.windowIcon().isNull());
    EXPECT_EQ(control<QWidget>(results, "client")->size(), QSize(Look::px(9795), Look::px(7515)));
    // The window is the client area plus the menu bar stacked on top, so only the height grows by
    // the bar.
    EXPECT_EQ(results.size(), QSize(Look::px(9795), Look::px(7515) + menuBar->height()));
    // Equal minimum and maximum sizes keep the window at one size.
    EXPECT_EQ(results.minimumSize(), results.maximumSize());
    EXPECT_FALSE(results.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(results.palette().color(QPalette::Window), QColor(64, 0, 0));

    QTabBar* strip = tabs(results);
    ASSERT_EQ(strip->count(), 3);
    EXPECT_EQ(strip->tabText(0), "Coworker Compatibility");
    EXPECT_EQ(strip->tabText(1), "Your Career Profile");
    EXPECT_EQ(strip->tabText(2), "Your Co-worker's Career Profile");
    EXPECT_TRUE(strip->font().bold());
    // The strip covers the whole body of the window, from the top of the client area below the
    // menu to the buttons' band.
    EXPECT_EQ(strip->geometry(), Look::rectFromTwips(0, 360, 9800, 6200));
    // The headers stay above the pages.
    for (int tab = 0; tab < 3; ++tab)
        EXPECT_LE(strip->tabRect(tab).bottom() + strip->y(), Look::px(650)) << tab;

    // The pages lie over the strip's body.
    auto* pages = control<QStackedWidget>(results, "pages");
    EXPECT_EQ(pages->geometry(), Look::rectFromTwips(0, 650, 9800, 5955));
    // The stacked pages lie over the strip's body, so only its headers remain visible.
    EXPECT_TRUE(above(pages, strip));
    ASSERT_EQ(pages->count(), 3);
    for (int index = 0; index < 3; ++index) {
        QWidget* shown = page(results, index);
        EXPECT_EQ(pages->widget(index), shown) << index;
        EXPECT_EQ(shown->palette().color(QPalette::Window), QColor(86, 38, 22));
        EXPECT_TRUE(shown->autoFillBackground());
    }

    auto* coBrand = control<LinkLabel>(results, "lblCobrand");
    EXPECT_TRUE(above(coBrand, control<LinkLabel>(results, "lblFullBrand")));
    // This link label goes by a numbered name; its text must end in " Now" with no full stop.
    auto* forum = control<LinkLabel>(results, "Label14");
    EXPECT_FALSE(forum->text().endsWith(QLatin1Char('.')));
    EXPECT_TRUE(forum->text().endsWith(QLatin1String(" Now")));

    QPushButton* print = button(results, "cmdPrint");
    QPushButton* exit = button(results, "cmdExit");
    QPushButton* back = button(results, "cmdBack");
    EXPECT_EQ(back->geometry(), Look::rectFromTwips(8765, 6840, 1005, 345));
    EXPECT_EQ(print->text(), "&Print");
    EXPECT_EQ(exit->text(), "E&xit");
    EXPECT_EQ(back->text(), "&Back");
    // None of the three buttons is the window's default button.
    for (QPushButton* each : {print, exit, back})
        EXPECT_FALSE(each->isDefault());

    // Anchors of the profile pages' grid, written out apart from its table:
    // the user's sentences are wider than the coworker's.
    EXPECT_EQ(picture(results, 0)->geometry(), Look::rectFromTwips(6585, 480, 3000, 3000));
    EXPECT_EQ(caption(results, 1)->geometry(), Look::rectFromTwips(60, 3480, 1020, 195));
    EXPECT_EQ(display(results, 1)->geometry(), Look::rectFromTwips(60, 3675, 4800, 195));
    EXPECT_EQ(caption(results, 8)->geometry(), Look::rectFromTwips(4950, 3870, 1500, 195));
    // The user's sentence row is 4800 wide and the coworker's 4440, as the anchors of rows 1 and
    // 25 show.
    EXPECT_EQ(display(results, 25)->geometry(), Look::rectFromTwips(4950, 5625, 4440, 195));
    auto* pairKey = control<QLabel>(results, "lblCompatibilitySigns");
    // Sentence rows, sign labels and the pair key each have their own colour, size and weight,
    // pinned here.
    EXPECT_EQ(display(results, 5)->palette().color(QPalette::WindowText), QColor(172, 162, 151));
    EXPECT_EQ(sunSign(results, 0)->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    EXPECT_DOUBLE_EQ(sunSign(results, 0)->font().pointSizeF(), 14.25);
    EXPECT_TRUE(pairKey->font().bold());
    EXPECT_DOUBLE_EQ(pairKey->font().pointSizeF(), 9.0);

    QStringList bar;
    for (QAction* action : menuBar->actions())
        bar << action->text();
    EXPECT_EQ(bar, (QStringList{"&File", "&Help", "&Donate", "Make Money &Online"}));
    // A menu is a window of its own, so it is looked up without control().
    auto* fileMenu = results.findChild<QMenu*>(QStringLiteral("mnuFile"));
    ASSERT_NE(fileMenu, nullptr);
    QStringList file;
    for (QAction* action : fileMenu->actions())
        file << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(file, (QStringList{"&Print", "Save Report as P&DF...", "&Back", "-", "E&xit"}));
    // The make-money entry stays in the bar but disabled.
    EXPECT_FALSE(control<QAction>(results, "mnuMakeMoney")->isEnabled());
}

// What the presenter writes for two sign texts.
struct ReadingCase {
    // Names the generated test.
    const char* label;
    // Sign names passed straight to presentReading; an empty name stands for a missing sign.
    const char* user;
    const char* coworker;
    const char* pairKey; // nullptr: the pair keeps its design captions
    // Expected picture item 1 to 12 for the user's sign; 0 means the page must keep everything
    // expectDesignCaptionsOnPage checks.
    int userPicture; // 0: the user's page keeps its design captions
    // Same rule as userPicture, for the coworker's page.
    int coworkerPicture;
};

// Combines the window fixture with a ReadingCase parameter.
class ResultsWindowReading : public ResultsWindowTest, public testing::WithParamInterface<ReadingCase> { };

TEST_P(ResultsWindowReading, LandsInTheRightControls)
{
    const ReadingCase& c = GetParam();
    ResultsWindow& results = window();
    // The two-name overload of presentReading is used, so no dates and no notice are involved.
    results.showReading(ReadingPresenter::presentReading(c.user, c.coworker));

    auto* pairKey = control<QLabel>(results, "lblCompatibilitySigns");
    auto* pairText = control<QLabel>(results, "lblCompatibilityDesc");
    // With a pair key the description must be exactly the pair table's text; the ASSERT stops
    // before a missing pair is dereferenced.
    if (c.pairKey) {
        EXPECT_EQ(pairKey->text(), QString::fromUtf8(c.pairKey));
        const auto pair = ReadingTables::lookUpPair(c.user, c.coworker);
        ASSERT_TRUE(pair);
        EXPECT_EQ(pairText->text(), text(pair->text));
    } else {
        EXPECT_EQ(pairKey->text(), "Compatibility Signs");
        EXPECT_EQ(pairText->text(), "Compatibility Desc");
    }

    // Arrays indexed by person let one loop check both profile pages.
    const std::array<const char*, 2> signs{c.user, c.coworker};
    const std::array<int, 2> pictures{c.userPicture, c.coworkerPicture};
    for (int person = 0; person < 2; ++person) {
        // A page whose person had no sign must be left as designed, not blanked.
        if (pictures[person] == 0) {
            expectDesignCaptionsOnPage(results, person);
            continue;
        }
        const SignIndex sign = *ReadingTables::findSign(signs[person]);
        EXPECT_EQ(sunSign(results, person)->text(), QString::fromUtf8(signs[person]));
        EXPECT_EQ(results.pictureItem(person), pictures[person]);
        EXPECT_TRUE(showsPicture(picture(results, person), pictures[person]));
        // For the coworker, person 1, the paragraph is row 13 and trait t sits in row 14 + t.
        EXPECT_EQ(display(results, 13 * person)->text(), text(ReadingTables::CareerParagraphs[sign]));
        for (int trait = 0; trait < ReadingTables::TraitCount; ++trait)
            EXPECT_EQ(display(results, 13 * person + trait + 1)->text(),
                      text(ReadingTables::traitSentence(sign, trait)))
                << "person " << person << " trait " << trait;
    }
}

// Swapped signs give a different key, since the key is written user first; same signs, the last
// picture, and an empty sign on either side are covered, and an empty sign leaves the pair's
// design captions.
INSTANTIATE_TEST_SUITE_P(Cases, ResultsWindowReading,
                         testing::Values(ReadingCase{"AriesTaurus", "Aries", "Taurus", "Aries-Taurus", 1, 2},
                                         ReadingCase{"TaurusAries", "Taurus", "Aries", "Taurus-Aries", 2, 1},
                                         ReadingCase{"SameSign", "Leo", "Leo", "Leo-Leo", 5, 5},
                                         ReadingCase{"PiscesIsTheLastPicture", "Pisces", "Capricorn",
                                                     "Pisces-Capricorn", 12, 10},
                                         ReadingCase{"EmptyUserSign", "", "Leo", nullptr, 0, 5},
                                         ReadingCase{"EmptyCoworkerSign", "Virgo", "", nullptr, 6, 0}),
                         [](const testing::TestParamInfo<ReadingCase>& info) { return std::string(info.param.label); });

// Literal sentences pinned apart from the tables: rows 1, 2 and 6 are the user's (Aries), rows 14
// and 25 the coworker's (Taurus), and row 25 is the twelfth trait, 13 + 12.
TEST_F(ResultsWindowTest, AriesAndTaurusSentencesStandUnderTheirTraits)
{
    ResultsWindow& results = window();
    results.showReading(ReadingPresenter::presentReading("Aries", "Taurus"));
    EXPECT_EQ(display(results, 1)->text(), "You will be motivated only if you know it is feasible.");
    EXPECT_EQ(display(results, 2)->text(), "You make decisions from your heart.");
    EXPECT_EQ(display(results, 6)->text(), "You are highly determined.");
    EXPECT_EQ(display(results, 14)->text(), "You can go to any extent to realize your dreams.");
    EXPECT_EQ(display(results, 25)->text(), "You are good at planning and organization.");
    EXPECT_EQ(caption(results, 1)->text(), "Motivation");
    EXPECT_EQ(caption(results, 25)->text(), "Planning");
}

// The main window lets February 31 through and the reading still gives Pisces, with picture item
// 12; the new window opens on the compatibility tab.
TEST_F(ResultsWindowTest, FebruaryThirtyOneFromTheMainWindowGivesPisces)
{
    ResultsWindow* results =
        read(*app->showMainWindow(), QStringLiteral("Ann"), QStringLiteral("February"), QStringLiteral("31"),
             QStringLiteral("Bob"), QStringLiteral("June"), QStringLiteral("1"));
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(sunSign(*results, 0)->text(), "Pisces");
    EXPECT_EQ(sunSign(*results, 1)->text(), "Gemini");
    EXPECT_EQ(results->pictureItem(0), 12);
    EXPECT_TRUE(showsPicture(picture(*results, 0), 12));
    EXPECT_EQ(control<QLabel>(*results, "lblCompatibilitySigns")->text(), "Pisces-Gemini");
    EXPECT_EQ(tabs(*results)->currentIndex(), 0);
    EXPECT_EQ(frontPage(*results), page(*results, 0));
}

TEST_F(ResultsWindowTest, ClickingTabsBringsTheirPagesToTheFront)
{
    ResultsWindow& results = window();
    results.show();
    QTabBar* strip = tabs(results);
    EXPECT_EQ(strip->currentIndex(), 0);
    EXPECT_EQ(frontPage(results), page(results, 0));

    // The page in front is shown whole, where the pages lie.
    const auto expectInFront = [&](int index) {
        QWidget* front = frontPage(results);
        EXPECT_EQ(front, page(results, index));
        EXPECT_TRUE(front->isVisible());
        QWidget* client = control<QWidget>(results, "client");
        EXPECT_EQ(QRect(front->mapTo(client, QPoint(0, 0)), front->size()), Look::rectFromTwips(0, 650, 9800, 5955))
            << index;
    };
    const auto clickTab = [&](int index) {
        // Clicks the centre of the tab header, as a user would.
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(index).center());
    };
    clickTab(2);
    expectInFront(2);
    clickTab(1);
    expectInFront(1);
    // The selected tab clicked again keeps its page.
    clickTab(1);
    expectInFront(1);
    EXPECT_EQ(strip->currentIndex(), 1);
    clickTab(0);
    expectInFront(0);
    results.close();
}

struct TabKey {
    const char* label;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Starting from page 0, forward keys give 1, 2 and then wrap to 0; backward keys give 2, 1, 0.
    std::array<int, 3> pages; // the page in front after each of three presses
};

class ResultsWindowTabKeys : public ResultsWindowTest, public testing::WithParamInterface<TabKey> { };

TEST_P(ResultsWindowTabKeys, SwitchPagesWhileTheFocusIsOnAButton)
{
    ResultsWindow& results = window();
    // The window must be active for the button to take keyboard focus.
    ASSERT_TRUE(activate(&results));
    QPushButton* back = button(results, "cmdBack");
    back->setFocus();
    for (int press = 0; press < 3; ++press) {
        // Each key goes to whatever has the focus, which must stay the Back button.
        QTest::keyClick(QApplication::focusWidget(), GetParam().key, GetParam().modifiers);
        EXPECT_EQ(frontPage(results), page(results, GetParam().pages[press])) << "press " << press;
    }
    // Switching pages by key must not move the focus off the button.
    EXPECT_EQ(QApplication::focusWidget(), back);
    results.close();
}

// The "Unshifted" case sends Key_Tab with Shift held, which must also go backward.
INSTANTIATE_TEST_SUITE_P(
    Keys, ResultsWindowTabKeys,
    testing::Values(TabKey{"CtrlTab", Qt::Key_Tab, Qt::ControlModifier, {1, 2, 0}},
                    TabKey{"CtrlPageDown", Qt::Key_PageDown, Qt::ControlModifier, {1, 2, 0}},
                    TabKey{"CtrlShiftTab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, {2, 1, 0}},
                    TabKey{"CtrlShiftTabUnshifted", Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, {2, 1, 0}},
                    TabKey{"CtrlPageUp", Qt::Key_PageUp, Qt::ControlModifier, {2, 1, 0}}),
    [](const testing::TestParamInfo<TabKey>& info) { return std::string(info.param.label); });

TEST_F(ResultsWindowTest, TabStripTakesTheFocusAndArrowsSwitchPages)
{
    ResultsWindow& results = window();
    ASSERT_TRUE(activate(&results));
    QTabBar* strip = tabs(results);
    QPushButton* back = button(results, "cmdBack");
    back->setFocus();
    // Tab order: Tabs, Print, Exit, Back, and round again.
    QTest::keyClick(back, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), strip);
    // Right arrow on the focused strip moves from page 0 to page 1.
    QTest::keyClick(strip, Qt::Key_Right);
    EXPECT_EQ(frontPage(results), page(results, 1));
    QTest::keyClick(strip, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button(results, "cmdPrint"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button(results, "cmdExit"));
    results.close();
}

struct BackWay {
    const char* label;
    // True triggers the File menu's Back entry, false clicks the Back button.
    bool menu;
};

class ResultsWindowBack : public ResultsWindowTest, public testing::WithParamInterface<BackWay> { };

TEST_P(ResultsWindowBack, BringsAFreshMainWindowAndNeverTheExitWindow)
{
    // A QPointer, since the first main window may be destroyed when the reading is shown.
    QPointer<MainWindow> first = app->showMainWindow();
    QPointer<ResultsWindow> results = read(*first, QStringLiteral("Ann"), QStringLiteral("May"), QStringLiteral("9"),
                                           QStringLiteral("Bob"), QStringLiteral("July"), QStringLiteral("30"));
    ASSERT_FALSE(results.isNull());
    // After a reading the first main window is either gone or hidden.
    ASSERT_FALSE(first && first->isVisible());

    platform.onMessage = [&](const RecordingPlatform::Message&) {};
    if (GetParam().menu)
        control<QAction>(*results, "mnuBack")->trigger();
    else
        button(*results, "cmdBack")->click();
    // Counted before flushDeletes, so an exit window that was shown and queued for deletion still
    // counts.
    const qsizetype exitWindowsSeen = shown<ExitWindow>().size();
    flushDeletes();

    EXPECT_EQ(exitWindowsSeen, 0);
    EXPECT_EQ(app->exitWindow(), nullptr);
    EXPECT_FALSE(results && results->isVisible());
    MainWindow* main = app->mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    // Exactly one main window is shown after Back, not the first one alongside a new one.
    EXPECT_EQ(shown<MainWindow>().size(), 1);
    EXPECT_TRUE(control<QLineEdit>(*main, "txtName1")->text().isEmpty());
    EXPECT_TRUE(control<QLineEdit>(*main, "txtName2")->text().isEmpty());
    // Every date list is back at its first entry.
    for (const char* list : {"cboMonth1", "cboDate1", "cboYear1", "cboMonth2", "cboDate2", "cboYear2"})
        EXPECT_EQ(control<QComboBox>(*main, list)->currentIndex(), 0) << list;
    // On the main window the full-brand label lies over the co-brand one, the reverse of the
    // results window's order.
    EXPECT_TRUE(above(control<QLabel>(*main, "lblFullBrand"), control<QLabel>(*main, "lblCobrand")));
    EXPECT_FALSE(app->hasQuit());
    // The reading outlives the windows.
    EXPECT_EQ(app->reading().user.name, "Ann");
}

// The main window comes back as a window just built would be, whatever the
// user left in it: nothing to undo, the user's name focused.
TEST_F(ResultsWindowTest, BackLeavesNothingOfTheLastReadingInTheMainWindow)
{
    MainWindow* main = app->showMainWindow();
    // Activated so the focus checks below mean something.
    ASSERT_TRUE(activate(main));
    QPointer<ResultsWindow> results = read(*main, QStringLiteral("Ann"), QStringLiteral("May"), QStringLiteral("9"),
                                           QStringLiteral("Bob"), QStringLiteral("July"), QStringLiteral("30"));
    ASSERT_FALSE(results.isNull());
    button(*results, "cmdBack")->click();
    flushDeletes();

    main = app->mainWindow();
    ASSERT_NE(main, nullptr);
    // Back gives a new main window, so it is looked up and activated again.
    ASSERT_TRUE(activate(main));
    auto* userName = control<QLineEdit>(*main, "txtName1");
    EXPECT_EQ(QApplication::focusWidget(), userName);
    for (const char* name : {"txtName1", "txtName2"}) {
        auto* box = control<QLineEdit>(*main, name);
        // No undo history, and Ctrl+Z still leaves the box empty, so no earlier text can be
        // brought back.
        EXPECT_FALSE(box->isUndoAvailable()) << name;
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(box->text().isEmpty()) << name;
    }
    // The user's year list shows "1900" again.
    EXPECT_EQ(control<QComboBox>(*main, "cboYear1")->currentText(), "1900");
}

// The next reading opens on its first page, with no control of the last one
// still focused (Enter on a focused Back would leave at once).
TEST_F(ResultsWindowTest, NextReadingOpensOnTheFirstPageWithNothingFocused)
{
    QPointer<ResultsWindow> results = readAnnAndBob();
    ASSERT_FALSE(results.isNull());
    ASSERT_TRUE(activate(results));
    // The last reading is left on its third page with Back focused, the state the next reading
    // must not inherit.
    tabs(*results)->setCurrentIndex(2);
    button(*results, "cmdBack")->setFocus();
    button(*results, "cmdBack")->click();
    flushDeletes();

    // March 21 and March 20 give the key "Aries-Pisces" checked below.
    ResultsWindow* next = read(*app->mainWindow(), QStringLiteral("Cy"), QStringLiteral("March"), QStringLiteral("21"),
                               QStringLiteral("Di"), QStringLiteral("March"), QStringLiteral("20"));
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(activate(next));
    EXPECT_EQ(tabs(*next)->currentIndex(), 0);
    EXPECT_EQ(frontPage(*next), page(*next, 0));
    EXPECT_NE(QApplication::focusWidget(), button(*next, "cmdBack"));
    EXPECT_EQ(control<QLabel>(*next, "lblCompatibilitySigns")->text(), "Aries-Pisces");
    // Only the new results window is shown; the main window is hidden again.
    EXPECT_EQ(shown<ResultsWindow>().size(), 1);
    EXPECT_EQ(shown<MainWindow>().size(), 0);
}

// Back is checked both through the button and through the File menu.
INSTANTIATE_TEST_SUITE_P(Ways, ResultsWindowBack, testing::Values(BackWay{"Button", false}, BackWay{"Menu", true}),
                         [](const testing::TestParamInfo<BackWay>& info) { return std::string(info.param.label); });

TEST_F(ResultsWindowTest, PrintOpensTheReportModallyAndKeepsThePage)
{
    ResultsWindow* results = readAnnAndBob();
    ASSERT_NE(results, nullptr);
    // The third page is put in front to show that printing does not move it.
    tabs(*results)->setCurrentIndex(2);
    // Both the button and the File menu entry open the same modal window, named frmSave, and the
    // results window stays open with no exit window.
    EXPECT_EQ(closeModalOpenedBy([&] { button(*results, "cmdPrint")->click(); }), "frmSave");
    EXPECT_EQ(frontPage(*results), page(*results, 2));
    EXPECT_EQ(closeModalOpenedBy([&] { control<QAction>(*results, "mnuPrint")->trigger(); }), "frmSave");
    EXPECT_EQ(frontPage(*results), page(*results, 2));
    EXPECT_TRUE(results->isVisible());
    EXPECT_EQ(app->exitWindow(), nullptr);
}

TEST_F(ResultsWindowTest, AboutSoftwareIsModal)
{
    ResultsWindow* results = readAnnAndBob();
    ASSERT_NE(results, nullptr);
    // The About entry opens frmAbout modally and the results window stays up behind it.
    EXPECT_EQ(closeModalOpenedBy([&] { control<QAction>(*results, "mnuAbout")->trigger(); }), "frmAbout");
    EXPECT_TRUE(results->isVisible());
}

struct PageCase {
    const char* label;
    // Looked up first as a LinkLabel and otherwise as a QAction.
    const char* control; // a link label or a menu entry
    // The page key handed to Url() to build the one address expected.
    std::string_view key;
};

class ResultsWindowPages : public ResultsWindowTest, public testing::WithParamInterface<PageCase> { };

TEST_P(ResultsWindowPages, OpensExactlyItsPageOnce)
{
    ResultsWindow& results = window();
    const PageCase& c = GetParam();
    // A link label is clicked with the mouse; any other name is taken as a menu action and
    // triggered.
    if (auto* label = results.findChild<LinkLabel*>(QLatin1String(c.control)))
        QTest::mouseClick(label, Qt::LeftButton);
    else
        control<QAction>(results, c.control)->trigger();
    // Exactly one address is opened, the one for the case's key, and no message is shown.
    EXPECT_EQ(platform.urls, QStringList{Url(c.key)});
    EXPECT_TRUE(platform.messages.empty());
}

// The forum link and Visit Us Online both lead to the home page.
INSTANTIATE_TEST_SUITE_P(Controls, ResultsWindowPages,
                         testing::Values(PageCase{"ForumLink", "Label14", Publisher::PageKey::Home},
                                         PageCase{"CoBrandOffer", "lblCobrand", Publisher::PageKey::CoBrand},
                                         PageCase{"FullBrandOffer", "lblFullBrand", Publisher::PageKey::FullBrand},
                                         PageCase{"OnlineHelp", "mnuOnline", Publisher::PageKey::Help},
                                         PageCase{"VisitUsOnline", "mnuVisit", Publisher::PageKey::Home},
                                         PageCase{"CheckForUpdate", "mnuUpdate", Publisher::PageKey::Download},
                                         PageCase{"Donate", "mnuDonate", Publisher::PageKey::Donate}),
                         [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.label); });

TEST_F(ResultsWindowTest, GreyedMakeMoneyEntryOpensNothing)
{
    ResultsWindow& results = window();
    results.show();
    auto* menuBar = control<QMenuBar>(results, "menuBar");
    QAction* makeMoney = control<QAction>(results, "mnuMakeMoney");
    // The greyed entry is both clicked in the bar and triggered directly; neither may open an
    // address.
    QTest::mouseClick(menuBar, Qt::LeftButton, {}, menuBar->actionGeometry(makeMoney).center());
    makeMoney->trigger();
    EXPECT_TRUE(platform.urls.isEmpty());
    results.close();
}

TEST_F(ResultsWindowTest, EveryReadingTextIsDrawnWhole)
{
    // The longest paragraph and every sentence must fit their labels, in a
    // smaller font where needed but never below the readable floor.
    ResultsWindow& results = window();
    // Each sign is read for both people, so every paragraph and sentence of the tables is shown
    // once in both column widths.
    for (SignIndex sign = 0; sign < ReadingTables::SignCount; ++sign) {
        const std::string_view name = ReadingTables::SignNames[sign];
        results.showReading(ReadingPresenter::presentReading(name, name));
        for (int row = 0; row < 26; ++row) {
            auto* label = control<FittedLabel>(results, indexedName("lblDisplay", row).c_str());
            const QFont font = label->fittedFont();
            // A fitted font may shrink but never below 6 points.
            EXPECT_GE(font.pointSizeF(), 6.0);
            const QRectF needed = QFontMetricsF(font).boundingRect(
                QRectF(label->contentsRect()), int(label->alignment()) | Qt::TextWordWrap, label->text());
            // The wrapped text's height may exceed the label by at most half a pixel, a margin for
            // fractional font metrics.
            EXPECT_LE(needed.height(), label->contentsRect().height() + 0.5)
                << label->objectName().toStdString() << " " << name;
        }
        auto* signName = control<FittedLabel>(results, "lblSunSign_0");
        // The sign name is measured on one line, by its width rather than a wrapped height.
        EXPECT_LE(QFontMetricsF(signName->fittedFont()).horizontalAdvance(signName->text()),
                  signName->contentsRect().width() + 0.5)
            << name;
    }
}

namespace {

// Birth dates for the notice, each with its classic sign.
const PersonDetails kCuspAnn{"Ann", "20", "March", "2024"}; // Pisces; the sun entered Aries at 03:06 UTC
// Both Ann dates are in one month and year, so the two readings differ only in the notice.
const PersonDetails kPlainAnn{"Ann", "10", "March", "2024"}; // Pisces, nothing to say
const PersonDetails kOffTableBob{"Bob", "21", "July", "1990"}; // Leo by the table, Cancer in the sky
const PersonDetails kPlainBob{"Bob", "4", "August", "1990"}; // Leo, nothing to say

// A reading recorded as the main window records it.
ReadingPresenter::Presentation presented(const PersonDetails& user, const PersonDetails& coworker)
{
    Reading reading;
    ReadingInput::recordReading(reading, user, coworker);
    return ReadingPresenter::presentReading(reading);
}

} // namespace

struct NoticeCase {
    const char* label;
    PersonDetails user;
    PersonDetails coworker;
};

class ResultsWindowNotice : public ResultsWindowTest, public testing::WithParamInterface<NoticeCase> { };

// The expected notice comes from CuspNotice itself, so each case checks only that the window shows
// what noticeFor returns, on the right page.
TEST_P(ResultsWindowNotice, ShownOnlyOnTheFlaggedPersonsPage)
{
    const NoticeCase& c = GetParam();
    ResultsWindow& results = window();
    results.showReading(presented(c.user, c.coworker));
    const std::array<const PersonDetails*, 2> people{&c.user, &c.coworker};
    for (int person = 0; person < 2; ++person) {
        SCOPED_TRACE(person);
        const std::optional<CuspNotice::Notice> expected = CuspNotice::noticeFor(*people[person]);
        FittedLabel* label = notice(results, person);
        // Visibility is checked relative to the person's page, which holds whether or not the
        // window is shown.
        EXPECT_EQ(label->isVisibleTo(page(results, person + 1)), expected.has_value());
        // The reading keeps the classic sign either way.
        EXPECT_EQ(sunSign(results, person)->text().toStdString(),
                  sunSignOf(people[person]->month, people[person]->day));
        if (!expected) {
            // Without a notice the label is empty and cannot take focus, so Tab passes it by.
            EXPECT_TRUE(label->text().isEmpty());
            EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
            continue;
        }
        EXPECT_EQ(label->text().toStdString(), expected->text);
        // Named after whose date it is, as the page's tab.
        const QString owner = person == 0 ? "Your birth date" : "Your co-worker's birth date";
        // The accessible name begins with whose date it is, worded like the page's tab, and ends
        // with the kind of notice.
        EXPECT_EQ(label->accessibleName(),
                  owner + (expected->kind == CuspNotice::Kind::OnCusp ? ": on a cusp" : ": off the classic dates"));
        EXPECT_EQ(label->accessibleDescription().toStdString(), expected->text);
        // Only a shown notice takes the focus, and by Tab only.
        EXPECT_EQ(label->focusPolicy(), Qt::TabFocus);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(192, 192, 192));
        EXPECT_EQ(label->font().family(), Look::verdana(8.25).family());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultsWindowNotice,
                         testing::Values(NoticeCase{"NeitherFlagged", kPlainAnn, kPlainBob},
                                         NoticeCase{"UserOnACusp", kCuspAnn, kPlainBob},
                                         NoticeCase{"CoworkerOffTheTable", kPlainAnn, kOffTableBob},
                                         NoticeCase{"BothFlagged", kCuspAnn, kOffTableBob},
                                         NoticeCase{"NotADate", {"Ann", "31", "February", "2024"}, kPlainBob}),
                         [](const testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.label); });

TEST_F(ResultsWindowTest, UnflaggedPagesLookAsWithoutTheNotice)
{
    ResultsWindow& results = window();
    results.show();
    for (int person = 0; person < 2; ++person) {
        SCOPED_TRACE(person);
        // The page is brought to the front before each grab so it has been shown and laid out.
        tabs(results)->setCurrentIndex(person + 1);
        QWidget* shown = page(results, person + 1);
        // Plain, then flagged, then plain again: the last image must equal the first, so a flagged
        // reading leaves nothing behind.
        results.showReading(presented(kPlainAnn, kPlainBob));
        const QImage plain = shown->grab().toImage();
        // A flagged reading before leaves nothing behind.
        results.showReading(presented(kCuspAnn, kOffTableBob));
        EXPECT_NE(shown->grab().toImage(), plain);
        results.showReading(presented(kPlainAnn, kPlainBob));
        EXPECT_EQ(shown->grab().toImage(), plain);
    }
    // The pages as they were before the notice: the same pixels.
    for (int person = 0; person < 2; ++person) {
        tabs(results)->setCurrentIndex(person + 1);
        QWidget* shown = page(results, person + 1);
        const QImage plain = shown->grab().toImage();
        // Deleting the notice label must not change a pixel, so an unflagged page looks exactly as
        // one built with no notice at all.
        delete notice(results, person);
        EXPECT_EQ(shown->grab().toImage(), plain) << person;
    }
    results.close();
}

TEST_F(ResultsWindowTest, FlaggedPageChangesNothingOutsideTheNoticeStrip)
{
    // Both dates give Pisces; only the first is on a cusp.
    ResultsWindow& results = window();
    results.show();
    tabs(results)->setCurrentIndex(1);
    QWidget* shown = page(results, 1);
    // Records every child's name and geometry, so a notice that pushed any control aside would
    // show up.
    const auto geometries = [shown] {
        std::vector<std::pair<QString, QRect>> all;
        for (const QWidget* child : shown->findChildren<QWidget*>())
            all.emplace_back(child->objectName(), child->geometry());
        return all;
    };
    results.showReading(presented(kPlainAnn, kPlainBob));
    const QImage plain = shown->grab().toImage();
    const auto plainGeometries = geometries();
    results.showReading(presented(kCuspAnn, kPlainBob));
    const QImage flagged = shown->grab().toImage();
    EXPECT_EQ(geometries(), plainGeometries);

    ASSERT_EQ(flagged.size(), plain.size());
    const qreal ratio = flagged.devicePixelRatio();
    const QRect strip = Look::rectFromTwips(ProfilePageLayout::NoticeTwips);
    // The grab is in device pixels, so the strip's rectangle is scaled by the ratio; at ratio 2
    // both its corner and its size double.
    const QRect stripPixels(strip.topLeft() * ratio, strip.size() * ratio);
    int changedInside = 0;
    int changedOutside = 0;
    for (int y = 0; y < flagged.height(); ++y) {
        for (int x = 0; x < flagged.width(); ++x) {
            if (flagged.pixel(x, y) != plain.pixel(x, y))
                ++(stripPixels.contains(x, y) ? changedInside : changedOutside);
        }
    }
    EXPECT_GT(changedInside, 0);
    // The notice must draw something, and only inside its strip.
    EXPECT_EQ(changedOutside, 0);
    results.close();
}

TEST_F(ResultsWindowTest, EveryNoticeIsDrawnWholeAndReadable)
{
    // Every notice a date of the lists can give, in the strip's font.
    ResultsWindow& results = window();
    const FittedLabel* label = notice(results, 0);
    // The same alignment and wrapping the label uses, so the measured height matches what it
    // draws.
    const int flags = int(label->alignment()) | Qt::TextWordWrap;
    // Starts above any size a font is fitted to, so the first notice found always sets it.
    double smallest = 100;
    std::string smallestText;
    int notices = 0;
    // Every date the main window's lists offer, in every year; dates without a notice are skipped.
    for (const std::string& year : ReadingInput::yearItems()) {
        for (const std::string& month : ReadingInput::monthItems()) {
            for (const std::string& day : ReadingInput::dayItems()) {
                const auto shown = CuspNotice::noticeFor(PersonDetails{"Ann", day, month, year});
                if (!shown)
                    continue;
                ++notices;
                const QString text = QString::fromStdString(shown->text);
                // Fitted with the 6-point floor, the same floor the sentence rows have.
                const QFont font = Look::fittedFont(label->font(), label->contentsRect(), flags, text, 6.0);
                const QRectF needed = QFontMetricsF(font).boundingRect(QRectF(label->contentsRect()), flags, text);
                ASSERT_LE(needed.height(), label->contentsRect().height() + 0.5) << shown->text;
                if (font.pointSizeF() < smallest) {
                    smallest = font.pointSizeF();
                    smallestText = shown->text;
                }
            }
        }
    }
    // At least one date must give a notice, so the loop has checked something.
    EXPECT_GT(notices, 0);
    // Stricter than the floor: no notice may need to go below 7 points; the text that needed the
    // smallest size is printed on failure.
    EXPECT_GE(smallest, 7.0) << smallestText;
}

TEST_F(ResultsWindowTest, TabReachesANoticeAndAScreenReaderHearsIt)
{
    ResultsWindow& results = window();
    results.showReading(presented(kCuspAnn, kOffTableBob));
    ASSERT_TRUE(activate(&results));
    QTabBar* strip = tabs(results);
    // From the tab strip to the shown page's notice, then to the buttons.
    const auto tabFromTheStrip = [&](int tab) {
        strip->setCurrentIndex(tab);
        strip->setFocus();
        QStringList reached;
        for (int press = 0; press < 2; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget()->objectName();
        }
        return reached.join(QStringLiteral(", ")).toStdString();
    };
    // On each profile page the notice comes right after the strip, then the Print button.
    EXPECT_EQ(tabFromTheStrip(1), "lblSkyNotice_0, cmdPrint");
    EXPECT_EQ(tabFromTheStrip(2), "lblSkyNotice_1, cmdPrint");

    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(notice(results, 0));
    ASSERT_NE(heard, nullptr);
    // A screen reader hears the notice as static text with the same name and description the label
    // carries, and may focus it.
    EXPECT_EQ(heard->role(), QAccessible::StaticText);
    EXPECT_EQ(heard->text(QAccessible::Name), "Your birth date: on a cusp");
    EXPECT_EQ(heard->text(QAccessible::Description).toStdString(), CuspNotice::noticeFor(kCuspAnn)->text);
    EXPECT_TRUE(heard->state().focusable);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(notice(results, 1))->text(QAccessible::Name),
              "Your co-worker's birth date: off the classic dates");

    // With nothing to say, Tab goes from the strip to the buttons as designed.
    results.showReading(presented(kPlainAnn, kPlainBob));
    // With no notice, Tab goes from the strip straight to Print and then Exit.
    EXPECT_EQ(tabFromTheStrip(1), "cmdPrint, cmdExit");
    EXPECT_EQ(tabFromTheStrip(2), "cmdPrint, cmdExit");
    results.close();
}

TEST_F(ResultsWindowTest, CuspFromTheMainWindowShowsOnTheUsersPage)
{
    MainWindow* main = app->showMainWindow();
    // The year is set before the reading, since it is part of the date the notice is made from;
    // kCuspAnn uses the same year.
    select(control<QComboBox>(*main, "cboYear1"), QStringLiteral("2024"));
    ResultsWindow* results = read(*main, QStringLiteral("Ann"), QStringLiteral("March"), QStringLiteral("20"),
                                  QStringLiteral("Bob"), QStringLiteral("August"), QStringLiteral("4"));
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(sunSign(*results, 0)->text(), "Pisces");
    // The user's page carries the same notice kCuspAnn gives, while the coworker's stays hidden.
    EXPECT_EQ(notice(*results, 0)->text().toStdString(), CuspNotice::noticeFor(kCuspAnn)->text);
    EXPECT_TRUE(notice(*results, 0)->isVisibleTo(page(*results, 1)));
    EXPECT_FALSE(notice(*results, 1)->isVisibleTo(page(*results, 2)));
}

TEST(SignPictures, TwelveDistinctPicturesKeyedBySignName)
{
    // The raw bytes of each image go into a set, so twelve entries prove twelve different
    // pictures.
    std::set<QByteArray> seen;
    for (int item = 1; item <= 12; ++item) {
        const QString key = SignPictures::key(item);
        // Item n is keyed by the name of sign n - 1 in the table, and itemOf maps the key back to
        // n.
        EXPECT_EQ(key, text(ReadingTables::SignNames[item - 1]));
        EXPECT_EQ(SignPictures::itemOf(key), item);
        const QPixmap picture = SignPictures::picture(item);
        ASSERT_FALSE(picture.isNull()) << item;
        EXPECT_EQ(picture.size(), QSize(200, 200));
        EXPECT_EQ(SignPictures::picture(key).toImage(), picture.toImage());
        const QImage image = picture.toImage();
        seen.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    EXPECT_EQ(seen.size(), 12u);
    // Items outside 1 to 12 give no picture, itemOf is case-sensitive and gives 0 for an unknown
    // key, and key(0) is empty.
    EXPECT_TRUE(SignPictures::picture(0).isNull());
    EXPECT_TRUE(SignPictures::picture(13).isNull());
    EXPECT_EQ(SignPictures::itemOf(QStringLiteral("aries")), 0);
    EXPECT_TRUE(SignPictures::key(0).isEmpty());
}

TEST(SignPictures, SharpOnHighDensityScreens)
{
    // At ratio 2 the pixmap has 400 device pixels a side but still 200 logical ones.
    const QPixmap picture = SignPictures::picture(3, 2.0);
    EXPECT_EQ(picture.size(), QSize(400, 400));
    EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(200, 200));
}

namespace {

// Device pixel ratios of real screens: those the build draws the pictures for
// and ones in between or beyond, which get a drawn picture scaled.
struct RatioCase {
    const char* label;
    // The device pixel ratio asked for.
    qreal ratio;
    // Expected pixels per side, 200 times the ratio rounded; 1.25 gives 250 and 4/3 gives 266.67,
    // so 267.
    int pixels;
    // True where a picture is drawn for this ratio, false where one is scaled.
    bool drawn;
};

constexpr std::array<RatioCase, 9> kScreens{{
    {"One", 1.0, 200, true},
    {"OneAndAHalf", 1.5, 300, true},
    {"Two", 2.0, 400, true},
    {"Three", 3.0, 600, true},
    {"OneAndAQuarter", 1.25, 250, false},
    {"OneAndThreeQuarters", 1.75, 350, false},
    {"TwoAndAHalf", 2.5, 500, false},
    // 266.67 pixels, rounded.
    {"FourThirds", 4.0 / 3.0, 267, false},
    // Beyond the largest drawing, which is enlarged.
    {"Four", 4.0, 800, false},
}};

std::string screenName(const testing::TestParamInfo<RatioCase>& info)
{
    return info.param.label;
}

class SignPictureAtRatio : public testing::TestWithParam<RatioCase> { };
// The screens denser than 1:1.
class SignPictureAboveOneToOne : public testing::TestWithParam<RatioCase> { };

// The mean difference of two images of the same size, in levels of 255 per
// colour channel.
double meanDifference(const QImage& a, const QImage& b)
{
    // Both images go to one 32-bit format so pixels of different stored formats compare by colour
    // alone.
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < first.height(); ++y) {
        const auto* one = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const auto* other = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        // The second image is read with the first's dimensions, so the sizes must match.
        for (int x = 0; x < first.width(); ++x)
            sum += std::abs(qRed(one[x]) - qRed(other[x])) + std::abs(qGreen(one[x]) - qGreen(other[x]))
                + std::abs(qBlue(one[x]) - qBlue(other[x]));
    }
    // Averaged over three channels and every pixel: a 1x1 pair differing by 30 in red alone gives
    // 10.
    return sum / (3.0 * first.width() * first.height());
}

// How crisp the edges are: the mean square step in grey between neighbouring
// pixels. A picture drawn for the screen keeps each edge within a pixel or
// two; an enlarged smaller one smears it over several, with smaller steps.
double edgeCrispness(const QImage& picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    // Each pixel with a neighbour to the right and below adds both squared steps, so the last row
    // and column are left out of the loop and the divisor alike.
    for (int y = 0; y + 1 < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        const uchar* below = grey.constScanLine(y + 1);
        for (int x = 0; x + 1 < grey.width(); ++x) {
            const int across = row[x + 1] - row[x];
            const int down = below[x] - row[x];
            sum += across * across + down * down;
        }
    }
    return sum / (double(grey.width() - 1) * (grey.height() - 1));
}

} // namespace

TEST_P(SignPictureAtRatio, EverySignFillsTwoHundredLogicalPixels)
{
    const RatioCase& screen = GetParam();
    for (int item = 1; item <= SignPictures::ItemCount; ++item) {
        const QPixmap picture = SignPictures::picture(item, screen.ratio);
        ASSERT_FALSE(picture.isNull()) << item;
        EXPECT_EQ(picture.size(), QSize(screen.pixels, screen.pixels)) << item;
        EXPECT_EQ(picture.devicePixelRatio(), screen.ratio) << item;
        // Within half a device pixel of 200 logical pixels, whatever the rounding.
        EXPECT_NEAR(picture.deviceIndependentSize().width(), 200, 0.5 / screen.ratio) << item;
        EXPECT_NEAR(picture.deviceIndependentSize().height(), 200, 0.5 / screen.ratio) << item;
        // Opaque to the last pixel: nothing of the window shows through.
        const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        bool opaque = true;
        // Stops at the first pixel that is not fully opaque.
        for (int y = 0; y < image.height() && opaque; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width() && opaque; ++x)
                opaque = qAlpha(row[x]) == 255;
        }
        EXPECT_TRUE(opaque) << item;
        // A second window showing the sign gets the same pixmap, not a new one.
        EXPECT_EQ(SignPictures::picture(item, screen.ratio).cacheKey(), picture.cacheKey()) << item;
        EXPECT_EQ(SignPictures::picture(SignPictures::key(item), screen.ratio).cacheKey(), picture.cacheKey()) << item;
    }
}

TEST_P(SignPictureAtRatio, ShowsTheSameSignAsAtOneToOne)
{
    const RatioCase& screen = GetParam();
    std::vector<QImage> plain;
    // The 1:1 pictures are the reference every other ratio is compared against.
    for (int item = 1; item <= SignPictures::ItemCount; ++item)
        plain.push_back(SignPictures::picture(item, 1.0).toImage());
    for (int item = 1; item <= SignPictures::ItemCount; ++item) {
        // Each picture is smoothed back down to 200 pixels so it can be compared with the 1:1 set.
        const QImage shrunk = SignPictures::picture(item, screen.ratio)
                                  .toImage()
                                  .scaled(200, 200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int nearest = 0;
        // 255 is the largest possible mean difference, so any real comparison replaces it.
        double nearestDifference = 255;
        for (int other = 1; other <= SignPictures::ItemCount; ++other) {
            const double difference = meanDifference(shrunk, plain[other - 1]);
            if (difference < nearestDifference) {
                nearest = other;
                nearestDifference = difference;
            }
        }
        // The nearest 1:1 picture must be its own sign's, and close to it, under 3 levels.
        EXPECT_EQ(nearest, item);
        EXPECT_LT(nearestDifference, 3.0) << item;
    }
}

TEST_P(SignPictureAboveOneToOne, SharperThanTheOneToOnePictureEnlarged)
{
    const RatioCase& screen = GetParam();
    for (int item = 1; item <= SignPictures::ItemCount; ++item) {
        // The 1:1 picture enlarged smoothly to this screen's pixel size, the blurrier result a
        // picture drawn for the screen must beat.
        const QImage enlarged = SignPictures::picture(item, 1.0).toImage().scaled(
            screen.pixels, screen.pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double crispness = edgeCrispness(SignPictures::picture(item, screen.ratio).toImage());
        // Drawn for the screen, the edges are about as crisp as at 1:1, which
        // makes the picture about "ratio" times crisper than an enlarged one;
        // a picture scaled from the next larger drawing comes close.
        EXPECT_GT(crispness, (screen.drawn ? 0.9 * screen.ratio : 1.15) * edgeCrispness(enlarged)) << item;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SignPictureAtRatio, testing::ValuesIn(kScreens), screenName);
INSTANTIATE_TEST_SUITE_P(Screens, SignPictureAboveOneToOne, testing::ValuesIn(kScreens.begin() + 1, kScreens.end()),
                         screenName);

TEST(SignPictures, NoPictureOutsideTheTwelveAtAnyRatio)
{
    for (const qreal ratio : {1.0, 1.25, 2.0, 3.0}) {
        // Items outside 1 to 12, and keys off by case, by a trailing space, empty or unknown, give
        // no picture at any ratio.
        for (const int item : {-1, 0, 13, 100})
            EXPECT_TRUE(SignPictures::picture(item, ratio).isNull()) << item << " at " << ratio;
        for (const char* key : {"", "aries", "ARIES", "Aries ", "Ophiuchus"})
            EXPECT_TRUE(SignPictures::picture(QString::fromLatin1(key), ratio).isNull()) << key << " at " << ratio;
    }
}

TEST_F(ResultsWindowTest, AThousandReadingsLeaveNothingBehind)
{
    MainWindow* main = app->showMainWindow();
    // One full round: a reading from the current main window, then Back and a wait for deletions;
    // main is refreshed since Back brings a new main window.
    const auto oneReading = [&] {
        ResultsWindow* results = read(*main, QStringLiteral("Ann"), QStringLiteral("April"), QStringLiteral("2"),
                                      QStringLiteral("Bob"), QStringLiteral("October"), QStringLiteral("30"));
        ASSERT_NE(results, nullptr);
        button(*results, "cmdBack")->click();
        flushDeletes();
        main = app->mainWindow();
        ASSERT_NE(main, nullptr);
    };
    // One round before the baseline, so anything built once and kept, such as cached pictures, is
    // already counted.
    oneReading();
    const qsizetype widgets = QApplication::allWidgets().size();
    const qsizetype objects = main->findChildren<QObject*>().size();
    for (int reading = 0; reading < 1000; ++reading) {
        oneReading();
        // An ASSERT inside the lambda only leaves the lambda, so the loop checks for it and stops.
        if (HasFatalFailure())
            return;
    }
    // After a thousand rounds the counts of widgets in the application and of objects under the
    // main window must be where they started.
    EXPECT_EQ(QApplication::allWidgets().size(), widgets);
    EXPECT_EQ(main->findChildren<QObject*>().size(), objects);
    EXPECT_EQ(shown<MainWindow>().size(), 1);
    EXPECT_EQ(app->exitWindow(), nullptr);
}
