#include "test_main_fixture.h"

#include "app/LinkLabel.h"
#include "app/Look.h"
#include "reading/modCoworkerCompatibility.h"
#include "results/FillResultsWindow.h"
#include "results/FittedLabel.h"
#include "results/SignImageList.h"
#include "web/frmNagScreen2.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>

#include <set>

namespace mcc = modCoworkerCompatibility;

namespace {

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const QString kUserDesignSentence = QStringLiteral("You may not be very determined to achieve your goals.");
const QString kCoworkerDesignSentence = QStringLiteral("You will be motivated only if you know it is feasible.");

QString CapricornParagraph()
{
    return Text(mcc::CareerParagraphs[*mcc::FindSign("Capricorn")]);
}

// Whether a picture box shows exactly item n of the image list.
bool ShowsPicture(const QLabel* box, int item)
{
    const QPixmap shown = box->pixmap();
    if (shown.isNull())
        return false;
    return shown.toImage() == SignImageList::Picture(item, shown.devicePixelRatio()).toImage();
}

void ExpectDesignCaptionsOnPage(const frmCoworker& window, int person)
{
    const int p = 13 * person;
    EXPECT_EQ(window.lblSunSign[person]->text(), "Element");
    EXPECT_EQ(window.lblDisplay[p]->text(), CapricornParagraph());
    for (int row = 1; row <= 12; ++row)
        EXPECT_EQ(window.lblDisplay[p + row]->text(), person == 0 ? kUserDesignSentence : kCoworkerDesignSentence)
            << "lblDisplay(" << p + row << ")";
    EXPECT_EQ(window.SignPictureItem(person), 11);
}

} // namespace

using ResultsWindowTest = ReadingFlowTest;

TEST_F(ResultsWindowTest, FreshWindowShowsItsDesignCaptions)
{
    frmCoworker& window = app->resultsWindowInstance();
    EXPECT_EQ(window.lblCompatibilitySigns->text(), "Compatibility Signs");
    EXPECT_EQ(window.lblCompatibilityDesc->text(), "Compatibility Desc");
    ExpectDesignCaptionsOnPage(window, 0);
    ExpectDesignCaptionsOnPage(window, 1);
    EXPECT_EQ(window.lblLabel[0]->text(), "Your Career Profile");
    EXPECT_EQ(window.lblLabel[13]->text(), "Your Career Profile");
    for (int trait = 0; trait < mcc::TraitCount; ++trait) {
        EXPECT_EQ(window.lblLabel[trait + 1]->text(), Text(mcc::TraitNames[trait]));
        EXPECT_EQ(window.lblLabel[trait + 14]->text(), Text(mcc::TraitNames[trait]));
    }
    window.show();
    EXPECT_TRUE(ShowsPicture(window.picSunSign[0], 11));
    EXPECT_TRUE(ShowsPicture(window.picSunSign[1], 11));
    window.close();
}

TEST_F(ResultsWindowTest, WindowTabsAndControlsAsDesigned)
{
    frmCoworker& window = app->resultsWindowInstance();
    EXPECT_EQ(window.windowTitle(), "Corvalen v1.15");
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_EQ(window.client->size(), QSize(Look::Px(9795), Look::Px(7515)));
    EXPECT_EQ(window.size(), QSize(Look::Px(9795), Look::Px(7515) + window.menuBar->height()));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(64, 0, 0));

    EXPECT_EQ(window.Tabs->objectName(), "Tabs");
    ASSERT_EQ(window.Tabs->count(), 3);
    EXPECT_EQ(window.Tabs->tabText(0), "Coworker Compatibility");
    EXPECT_EQ(window.Tabs->tabText(1), "Your Career Profile");
    EXPECT_EQ(window.Tabs->tabText(2), "Your Co-worker's Career Profile");
    EXPECT_TRUE(window.Tabs->font().bold());
    EXPECT_EQ(window.Tabs->geometry(), Look::Twips(0, 360, 9800, 6200));
    // The headers stay above the pages.
    for (int tab = 0; tab < 3; ++tab)
        EXPECT_LE(window.Tabs->tabRect(tab).bottom() + window.Tabs->y(), Look::Px(650)) << tab;

    for (QFrame* page : {window.fraCoworkerCompatibility, window.fraCareerProfile[0], window.fraCareerProfile[1]}) {
        EXPECT_EQ(page->geometry(), Look::Twips(0, 650, 9800, 5955)) << page->objectName().toStdString();
        EXPECT_EQ(page->palette().color(QPalette::Window), QColor(86, 38, 22));
        EXPECT_TRUE(page->autoFillBackground());
        EXPECT_TRUE(above(page, window.Tabs));
    }
    EXPECT_EQ(window.fraCareerProfile[1]->objectName(), "fraCareerProfile_1");
    EXPECT_EQ(window.lblDisplay[13]->objectName(), "lblDisplay_13");
    EXPECT_EQ(window.picSunSign[1]->objectName(), "picSunSign_1");

    EXPECT_EQ(window.fraFullBrand->geometry(), Look::Twips(0, 6650, 6585, 855));
    EXPECT_EQ(window.lblCobrand->geometry(), Look::Twips(120, 165, 6345, 615));
    EXPECT_TRUE(above(window.lblCobrand, window.lblFullBrand));
    EXPECT_EQ(window.Label14->geometry(), Look::Twips(202, 30, 9390, 195));
    EXPECT_FALSE(window.Label14->text().endsWith(QLatin1Char('.')));
    EXPECT_TRUE(window.Label14->text().endsWith(QLatin1String(" Now")));

    EXPECT_EQ(window.cmdPrint->geometry(), Look::Twips(6650, 6840, 1005, 345));
    EXPECT_EQ(window.cmdExit->geometry(), Look::Twips(7700, 6840, 1005, 345));
    EXPECT_EQ(window.cmdBack->geometry(), Look::Twips(8765, 6840, 1005, 345));
    EXPECT_EQ(window.cmdPrint->text(), "&Print");
    EXPECT_EQ(window.cmdExit->text(), "E&xit");
    EXPECT_EQ(window.cmdBack->text(), "&Back");
    for (QPushButton* button : {window.cmdPrint, window.cmdExit, window.cmdBack})
        EXPECT_FALSE(button->isDefault());

    // The profile pages' grid: the user's sentences are wider than the coworker's.
    EXPECT_EQ(window.lblDisplay[0]->geometry(), Look::Twips(180, 480, 6240, 2640));
    EXPECT_EQ(window.picSunSign[0]->geometry(), Look::Twips(6585, 480, 3000, 3000));
    EXPECT_EQ(window.lblSunSign[1]->geometry(), Look::Twips(7410, 120, 1350, 345));
    EXPECT_EQ(window.lblLabel[1]->geometry(), Look::Twips(60, 3480, 1020, 195));
    EXPECT_EQ(window.lblDisplay[1]->geometry(), Look::Twips(60, 3675, 4800, 195));
    EXPECT_EQ(window.lblLabel[8]->geometry(), Look::Twips(4950, 3870, 1500, 195));
    EXPECT_EQ(window.lblDisplay[25]->geometry(), Look::Twips(4950, 5625, 4440, 195));
    EXPECT_EQ(window.lblCompatibilitySigns->geometry(), Look::Twips(180, 270, 1905, 210));
    EXPECT_EQ(window.lblCompatibilityDesc->geometry(), Look::Twips(180, 720, 9375, 4815));
    EXPECT_EQ(window.lblDisplay[5]->palette().color(QPalette::WindowText), QColor(172, 162, 151));
    EXPECT_EQ(window.lblSunSign[0]->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    EXPECT_DOUBLE_EQ(window.lblSunSign[0]->font().pointSizeF(), 14.25);
    EXPECT_TRUE(window.lblCompatibilitySigns->font().bold());
    EXPECT_DOUBLE_EQ(window.lblCompatibilitySigns->font().pointSizeF(), 9.0);

    QStringList bar;
    for (QAction* action : window.menuBar->actions())
        bar << action->text();
    EXPECT_EQ(bar, (QStringList{"&File", "&Help", "&Donate", "Make Money &Online"}));
    QStringList file;
    for (QAction* action : window.mnuFile->actions())
        file << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(file, (QStringList{"&Print", "&Back", "-", "E&xit"}));
    EXPECT_FALSE(window.mnuMakeMoney->isEnabled());
}

// What the presenter writes for two sign texts.
struct ReadingCase {
    const char* label;
    const char* user;
    const char* coworker;
    const char* pairKey; // nullptr: the pair keeps its design captions
    int userPicture;     // 0: the user's page keeps its design captions
    int coworkerPicture;
};

class ResultsWindowReading : public ReadingFlowTest, public testing::WithParamInterface<ReadingCase> {};

TEST_P(ResultsWindowReading, LandsInTheRightControls)
{
    const ReadingCase& c = GetParam();
    frmCoworker& window = app->resultsWindowInstance();
    FillResultsWindow(window, c.user, c.coworker);

    if (c.pairKey) {
        EXPECT_EQ(window.lblCompatibilitySigns->text(), QString::fromUtf8(c.pairKey));
        const auto pair = mcc::LookUpPair(c.user, c.coworker);
        ASSERT_TRUE(pair);
        EXPECT_EQ(window.lblCompatibilityDesc->text(), Text(pair->text));
    } else {
        EXPECT_EQ(window.lblCompatibilitySigns->text(), "Compatibility Signs");
        EXPECT_EQ(window.lblCompatibilityDesc->text(), "Compatibility Desc");
    }

    const std::array<const char*, 2> signs{c.user, c.coworker};
    const std::array<int, 2> pictures{c.userPicture, c.coworkerPicture};
    for (int person = 0; person < 2; ++person) {
        if (pictures[person] == 0) {
            ExpectDesignCaptionsOnPage(window, person);
            continue;
        }
        const SignIndex sign = *mcc::FindSign(signs[person]);
        EXPECT_EQ(window.lblSunSign[person]->text(), QString::fromUtf8(signs[person]));
        EXPECT_EQ(window.SignPictureItem(person), pictures[person]);
        EXPECT_TRUE(ShowsPicture(window.picSunSign[person], pictures[person]));
        EXPECT_EQ(window.lblDisplay[13 * person]->text(), Text(mcc::CareerParagraphs[sign]));
        for (int trait = 0; trait < mcc::TraitCount; ++trait)
            EXPECT_EQ(window.lblDisplay[13 * person + trait + 1]->text(), Text(mcc::TraitSentence(sign, trait)))
                << "person " << person << " trait " << trait;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResultsWindowReading,
    testing::Values(ReadingCase{"AriesTaurus", "Aries", "Taurus", "Aries-Taurus", 1, 2},
                    ReadingCase{"TaurusAries", "Taurus", "Aries", "Taurus-Aries", 2, 1},
                    ReadingCase{"SameSign", "Leo", "Leo", "Leo-Leo", 5, 5},
                    ReadingCase{"PiscesIsTheLastPicture", "Pisces", "Capricorn", "Pisces-Capricorn", 12, 10},
                    ReadingCase{"EmptyUserSign", "", "Leo", nullptr, 0, 5},
                    ReadingCase{"EmptyCoworkerSign", "Virgo", "", nullptr, 6, 0}),
    [](const testing::TestParamInfo<ReadingCase>& info) { return std::string(info.param.label); });

TEST_F(ResultsWindowTest, AriesAndTaurusSentencesStandUnderTheirTraits)
{
    frmCoworker& window = app->resultsWindowInstance();
    FillResultsWindow(window, "Aries", "Taurus");
    EXPECT_EQ(window.lblDisplay[1]->text(), "You will be motivated only if you know it is feasible.");
    EXPECT_EQ(window.lblDisplay[2]->text(), "You make decisions from your heart.");
    EXPECT_EQ(window.lblDisplay[6]->text(), "You are highly determined.");
    EXPECT_EQ(window.lblDisplay[14]->text(), "You can go to any extent to realize your dreams.");
    EXPECT_EQ(window.lblDisplay[25]->text(), "You are good at planning and organization.");
    EXPECT_EQ(window.lblLabel[1]->text(), "Motivation");
    EXPECT_EQ(window.lblLabel[25]->text(), "Planning");
}

TEST_F(ResultsWindowTest, FebruaryThirtyOneFromTheMainWindowGivesPisces)
{
    frmMain& main = app->showMainWindow();
    frmCoworker* window = read(main, QStringLiteral("Ann"), QStringLiteral("February"), QStringLiteral("31"),
                               QStringLiteral("Bob"), QStringLiteral("June"), QStringLiteral("1"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->lblSunSign[0]->text(), "Pisces");
    EXPECT_EQ(window->lblSunSign[1]->text(), "Gemini");
    EXPECT_EQ(window->SignPictureItem(0), 12);
    EXPECT_TRUE(ShowsPicture(window->picSunSign[0], 12));
    EXPECT_EQ(window->lblCompatibilitySigns->text(), "Pisces-Gemini");
    EXPECT_EQ(window->Tabs->currentIndex(), 0);
    EXPECT_EQ(frontPage(*window), window->fraCoworkerCompatibility);
}

TEST_F(ResultsWindowTest, ClickingTabsBringsTheirPagesToTheFront)
{
    frmCoworker& window = app->resultsWindowInstance();
    window.show();
    EXPECT_EQ(window.Tabs->currentIndex(), 0);
    EXPECT_EQ(frontPage(window), window.fraCoworkerCompatibility);

    const auto clickTab = [&](int index) {
        QTest::mouseClick(window.Tabs, Qt::LeftButton, {}, window.Tabs->tabRect(index).center());
    };
    clickTab(2);
    EXPECT_EQ(frontPage(window), window.fraCareerProfile[1]);
    clickTab(1);
    EXPECT_EQ(frontPage(window), window.fraCareerProfile[0]);
    clickTab(1);
    EXPECT_EQ(frontPage(window), window.fraCareerProfile[0]);
    EXPECT_EQ(window.Tabs->currentIndex(), 1);
    clickTab(0);
    EXPECT_EQ(frontPage(window), window.fraCoworkerCompatibility);
    // Nothing is hidden or moved.
    for (QFrame* page : {window.fraCoworkerCompatibility, window.fraCareerProfile[0], window.fraCareerProfile[1]}) {
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(page->geometry(), Look::Twips(0, 650, 9800, 5955));
    }
    window.close();
}

struct TabKey {
    const char* label;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::array<int, 3> pages; // the page in front after each of three presses
};

class ResultsWindowTabKeys : public ReadingFlowTest, public testing::WithParamInterface<TabKey> {};

TEST_P(ResultsWindowTabKeys, SwitchPagesWhileTheFocusIsOnAButton)
{
    frmCoworker& window = app->resultsWindowInstance();
    ASSERT_TRUE(activate(&window));
    window.cmdBack->setFocus();
    const std::array<QWidget*, 3> pages{window.fraCoworkerCompatibility, window.fraCareerProfile[0],
                                        window.fraCareerProfile[1]};
    for (int press = 0; press < 3; ++press) {
        QTest::keyClick(QApplication::focusWidget(), GetParam().key, GetParam().modifiers);
        EXPECT_EQ(frontPage(window), pages[GetParam().pages[press]]) << "press " << press;
    }
    EXPECT_EQ(QApplication::focusWidget(), window.cmdBack);
    window.close();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ResultsWindowTabKeys,
    testing::Values(TabKey{"CtrlTab", Qt::Key_Tab, Qt::ControlModifier, {1, 2, 0}},
                    TabKey{"CtrlPageDown", Qt::Key_PageDown, Qt::ControlModifier, {1, 2, 0}},
                    TabKey{"CtrlShiftTab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, {2, 1, 0}},
                    TabKey{"CtrlPageUp", Qt::Key_PageUp, Qt::ControlModifier, {2, 1, 0}}),
    [](const testing::TestParamInfo<TabKey>& info) { return std::string(info.param.label); });

TEST_F(ResultsWindowTest, TabStripTakesTheFocusAndArrowsSwitchPages)
{
    frmCoworker& window = app->resultsWindowInstance();
    ASSERT_TRUE(activate(&window));
    window.cmdBack->setFocus();
    // Tab order: Tabs, Print, Exit, Back, and round again.
    QTest::keyClick(window.cmdBack, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.Tabs);
    QTest::keyClick(window.Tabs, Qt::Key_Right);
    EXPECT_EQ(frontPage(window), window.fraCareerProfile[0]);
    QTest::keyClick(window.Tabs, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.cmdPrint);
    QTest::keyClick(window.cmdPrint, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.cmdExit);
    window.close();
}

struct BackWay {
    const char* label;
    bool menu;
};

class ResultsWindowBack : public ReadingFlowTest, public testing::WithParamInterface<BackWay> {};

TEST_P(ResultsWindowBack, BringsAFreshMainWindowAndNeverTheExitWindow)
{
    frmMain& first = app->showMainWindow();
    QPointer<frmMain> firstGuard(&first);
    frmCoworker* window = read(first, QStringLiteral("Ann"), QStringLiteral("May"), QStringLiteral("9"),
                               QStringLiteral("Bob"), QStringLiteral("July"), QStringLiteral("30"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(firstGuard.isNull());
    QPointer<frmCoworker> results(window);

    int exitWindowsSeen = 0;
    platform.onMessage = [&](const RecordingPlatform::Message&) {};
    if (GetParam().menu)
        window->mnuBack->trigger();
    else
        window->cmdBack->click();
    exitWindowsSeen += shown<frmNagScreen2>().size();
    flushDeletes();

    EXPECT_EQ(exitWindowsSeen, 0);
    EXPECT_EQ(app->exitWindow(), nullptr);
    EXPECT_TRUE(results.isNull());
    EXPECT_EQ(app->resultsWindow(), nullptr);
    frmMain* main = app->mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(shown<frmMain>().size(), 1);
    EXPECT_TRUE(main->txtName1->text().isEmpty());
    EXPECT_TRUE(main->txtName2->text().isEmpty());
    for (QComboBox* list : {main->cboMonth1, main->cboDate1, main->cboYear1, main->cboMonth2, main->cboDate2,
                            main->cboYear2})
        EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_TRUE(above(main->lblFullBrand, main->lblCobrand));
    EXPECT_FALSE(app->hasQuit());
    // The reading outlives the windows.
    EXPECT_EQ(app->reading().user.name, "Ann");
}

INSTANTIATE_TEST_SUITE_P(Ways, ResultsWindowBack, testing::Values(BackWay{"Button", false}, BackWay{"Menu", true}),
                         [](const testing::TestParamInfo<BackWay>& info) { return std::string(info.param.label); });

TEST_F(ResultsWindowTest, PrintOpensTheReportModallyAndKeepsThePage)
{
    frmCoworker& window = app->resultsWindowInstance();
    FillResultsWindow(window, "Aries", "Taurus");
    window.show();
    window.Tabs->setCurrentIndex(2);
    EXPECT_EQ(closeModalOpenedBy([&] { window.cmdPrint->click(); }), "frmSave");
    EXPECT_EQ(frontPage(window), window.fraCareerProfile[1]);
    EXPECT_EQ(closeModalOpenedBy([&] { window.mnuPrint->trigger(); }), "frmSave");
    EXPECT_EQ(frontPage(window), window.fraCareerProfile[1]);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(app->exitWindow(), nullptr);
    window.close();
}

TEST_F(ResultsWindowTest, AboutSoftwareIsModal)
{
    frmCoworker& window = app->resultsWindowInstance();
    window.show();
    EXPECT_EQ(closeModalOpenedBy([&] { window.mnuAbout->trigger(); }), "frmAbout");
    EXPECT_TRUE(window.isVisible());
    window.close();
}

struct PageCase {
    const char* control;
    std::string_view key;
};

class ResultsWindowPages : public ReadingFlowTest, public testing::WithParamInterface<PageCase> {};

TEST_P(ResultsWindowPages, OpensExactlyItsPageOnce)
{
    frmCoworker& window = app->resultsWindowInstance();
    const PageCase& c = GetParam();
    if (auto* label = window.findChild<LinkLabel*>(QLatin1String(c.control)))
        QTest::mouseClick(label, Qt::LeftButton);
    else if (auto* action = window.findChild<QAction*>(QLatin1String(c.control)))
        action->trigger();
    else
        FAIL() << "no control " << c.control;
    EXPECT_EQ(platform.urls, QStringList{Url(c.key)});
    EXPECT_TRUE(platform.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Controls, ResultsWindowPages,
                         testing::Values(PageCase{"Label14", modHelp::PageKey::Home},
                                         PageCase{"lblCobrand", modHelp::PageKey::CoBrand},
                                         PageCase{"lblFullBrand", modHelp::PageKey::FullBrand},
                                         PageCase{"mnuOnline", modHelp::PageKey::Help},
                                         PageCase{"mnuVisit", modHelp::PageKey::Home},
                                         PageCase{"mnuUpdate", modHelp::PageKey::Download},
                                         PageCase{"mnuDonate", modHelp::PageKey::Donate}),
                         [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.control); });

TEST_F(ResultsWindowTest, GreyedMakeMoneyEntryOpensNothing)
{
    frmCoworker& window = app->resultsWindowInstance();
    window.show();
    QTest::mouseClick(window.menuBar, Qt::LeftButton, {}, window.menuBar->actionGeometry(window.mnuMakeMoney).center());
    window.mnuMakeMoney->trigger();
    EXPECT_TRUE(platform.urls.isEmpty());
    window.close();
}

TEST_F(ResultsWindowTest, EveryReadingTextIsDrawnWhole)
{
    // The longest paragraph and every sentence must fit their labels, in a
    // smaller font where needed but never below the readable floor.
    frmCoworker& window = app->resultsWindowInstance();
    for (SignIndex sign = 0; sign < mcc::SignCount; ++sign) {
        FillResultsWindow(window, mcc::SignNames[sign], mcc::SignNames[sign]);
        for (QLabel* label : window.lblDisplay) {
            auto* fitted = static_cast<FittedLabel*>(label);
            const QFont font = fitted->fittedFont();
            EXPECT_GE(font.pointSizeF(), 6.0);
            const QRectF needed = QFontMetricsF(font).boundingRect(
                QRectF(label->contentsRect()), int(label->alignment()) | Qt::TextWordWrap, label->text());
            EXPECT_LE(needed.height(), label->contentsRect().height() + 0.5)
                << label->objectName().toStdString() << " " << mcc::SignNames[sign];
        }
        auto* sunSign = static_cast<FittedLabel*>(window.lblSunSign[0]);
        EXPECT_LE(QFontMetricsF(sunSign->fittedFont()).horizontalAdvance(sunSign->text()),
                  sunSign->contentsRect().width() + 0.5)
            << mcc::SignNames[sign];
    }
}

TEST(SignImageList, TwelveDistinctPicturesKeyedBySignName)
{
    std::set<QByteArray> seen;
    for (int item = 1; item <= 12; ++item) {
        const QString key = SignImageList::Key(item);
        EXPECT_EQ(key, Text(mcc::SignNames[item - 1]));
        EXPECT_EQ(SignImageList::Item(key), item);
        const QPixmap picture = SignImageList::Picture(item);
        ASSERT_FALSE(picture.isNull()) << item;
        EXPECT_EQ(picture.size(), QSize(200, 200));
        EXPECT_EQ(SignImageList::Picture(key).toImage(), picture.toImage());
        const QImage image = picture.toImage();
        seen.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    EXPECT_EQ(seen.size(), 12u);
    EXPECT_TRUE(SignImageList::Picture(0).isNull());
    EXPECT_TRUE(SignImageList::Picture(13).isNull());
    EXPECT_EQ(SignImageList::Item(QStringLiteral("aries")), 0);
    EXPECT_TRUE(SignImageList::Key(0).isEmpty());
}

TEST(SignImageList, SharpOnHighDensityScreens)
{
    const QPixmap picture = SignImageList::Picture(3, 2.0);
    EXPECT_EQ(picture.size(), QSize(400, 400));
    EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(200, 200));
}

TEST_F(ResultsWindowTest, AThousandReadingsLeaveNothingBehind)
{
    frmMain* main = &app->showMainWindow();
    const auto oneReading = [&] {
        frmCoworker* results = read(*main, QStringLiteral("Ann"), QStringLiteral("April"), QStringLiteral("2"),
                                    QStringLiteral("Bob"), QStringLiteral("October"), QStringLiteral("30"));
        ASSERT_NE(results, nullptr);
        results->cmdBack->click();
        flushDeletes();
        main = app->mainWindow();
        ASSERT_NE(main, nullptr);
    };
    oneReading();
    const qsizetype widgets = QApplication::allWidgets().size();
    const qsizetype objects = main->findChildren<QObject*>().size();
    for (int reading = 0; reading < 1000; ++reading) {
        oneReading();
        if (HasFatalFailure())
            return;
    }
    EXPECT_EQ(QApplication::allWidgets().size(), widgets);
    EXPECT_EQ(main->findChildren<QObject*>().size(), objects);
    EXPECT_EQ(shown<frmMain>().size(), 1);
    EXPECT_EQ(app->exitWindow(), nullptr);
}
