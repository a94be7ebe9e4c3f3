#include "test_main_fixture.h"

#include "app/LinkLabel.h"
#include "app/Look.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>

namespace {

QStringList Items(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

QStringList Numbers(int first, int last)
{
    QStringList items;
    for (int n = first; n <= last; ++n)
        items << QString::number(n);
    return items;
}

} // namespace

using MainWindowTest = ReadingFlowTest;

TEST_F(MainWindowTest, FreshWindowListsStartAtTheirFirstItems)
{
    frmMain& window = app->showMainWindow();
    const QStringList months{"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};
    for (QComboBox* list : {window.cboMonth1, window.cboMonth2})
        EXPECT_EQ(Items(list), months) << list->objectName().toStdString();
    for (QComboBox* list : {window.cboDate1, window.cboDate2})
        EXPECT_EQ(Items(list), Numbers(1, 31)) << list->objectName().toStdString();
    for (QComboBox* list : {window.cboYear1, window.cboYear2})
        EXPECT_EQ(Items(list), Numbers(1900, 2050)) << list->objectName().toStdString();
    EXPECT_EQ(window.cboYear1->count(), 151);

    for (QComboBox* list : {window.cboMonth1, window.cboDate1, window.cboYear1, window.cboMonth2, window.cboDate2,
                            window.cboYear2}) {
        EXPECT_EQ(list->currentIndex(), 0) << list->objectName().toStdString();
        EXPECT_FALSE(list->isEditable()) << list->objectName().toStdString();
    }
    EXPECT_EQ(window.cboMonth1->currentText(), "January");
    EXPECT_EQ(window.cboDate2->currentText(), "1");
    EXPECT_EQ(window.cboYear2->currentText(), "1900");
    EXPECT_TRUE(window.txtName1->text().isEmpty());
    EXPECT_TRUE(window.txtName2->text().isEmpty());
    EXPECT_FALSE(window.blnHandingOver);
}

struct Placement {
    const char* name;
    int left, top, width, height;
};

class MainWindowPlacement : public ReadingFlowTest, public testing::WithParamInterface<Placement> {};

TEST_P(MainWindowPlacement, ControlStandsWhereDesigned)
{
    frmMain& window = app->showMainWindow();
    const Placement& p = GetParam();
    auto* control = window.findChild<QWidget*>(QLatin1String(p.name));
    ASSERT_NE(control, nullptr) << p.name;
    EXPECT_EQ(control->geometry(), Look::Twips(p.left, p.top, p.width, p.height)) << p.name;
}

INSTANTIATE_TEST_SUITE_P(
    Controls, MainWindowPlacement,
    testing::Values(Placement{"Label14", 1117, 0, 4950, 435}, Placement{"Label3", 0, 600, 7185, 615},
                    Placement{"cmdOpen", 1092, 1440, 5000, 375}, Placement{"fraDetails1", 1092, 1935, 5000, 1150},
                    Placement{"Label1", 600, 345, 555, 195}, Placement{"txtName1", 1410, 270, 3345, 345},
                    Placement{"Label2", 300, 780, 900, 195}, Placement{"cboMonth1", 1410, 720, 1400, 315},
                    Placement{"cboDate1", 2932, 720, 700, 315}, Placement{"cboYear1", 3755, 720, 1000, 315},
                    Placement{"fraDetails2", 1092, 3210, 5000, 1150}, Placement{"Label5", 600, 345, 555, 195},
                    Placement{"txtName2", 1410, 270, 3345, 345}, Placement{"Label4", 300, 780, 900, 195},
                    Placement{"cboMonth2", 1410, 720, 1400, 315}, Placement{"cboDate2", 2932, 720, 700, 315},
                    Placement{"cboYear2", 3755, 720, 1000, 315}, Placement{"cmdProceed", 1092, 4550, 5000, 375},
                    Placement{"fraFullBrand", 0, 5040, 7185, 855}, Placement{"lblCobrand", 120, 160, 6945, 615},
                    Placement{"lblFullBrand", 120, 165, 6945, 615}),
    [](const testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, WindowIsTheClientAreaBelowItsMenuBar)
{
    frmMain& window = app->showMainWindow();
    EXPECT_EQ(window.windowTitle(), "Corvalen v1.15");
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_EQ(window.client->size(), QSize(Look::Px(7185), Look::Px(5910)));
    EXPECT_EQ(window.menuBar->geometry().top(), 0);
    EXPECT_EQ(window.client->geometry().top(), window.menuBar->height());
    EXPECT_EQ(window.size(), QSize(Look::Px(7185), Look::Px(5910) + window.menuBar->height()));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

TEST_F(MainWindowTest, CaptionsFontsAndColours)
{
    frmMain& window = app->showMainWindow();
    EXPECT_EQ(window.cmdOpen->text(), "&Open Previously Saved Reading");
    EXPECT_EQ(window.cmdProceed->text(), "&Get My Compatibility With My Coworker");
    EXPECT_EQ(window.fraDetails1->title(), "Your Personal Details");
    EXPECT_EQ(window.fraDetails2->title(), "Your Coworker's Personal Details");
    EXPECT_EQ(window.Label1->text(), "Name");
    EXPECT_EQ(window.Label4->text(), "Birth Day");
    EXPECT_EQ(window.Label3->text(),
              "Are you a good colleague in your work place? Do you make a good boss? Or do you sneak behind "
              "people's backs? Know more about your Career Profile and Compatibility with your office "
              "colleagues with this software!");

    EXPECT_TRUE(window.cmdOpen->font().bold());
    EXPECT_DOUBLE_EQ(window.cmdOpen->font().pointSizeF(), 9.75);
    EXPECT_TRUE(window.cmdProceed->font().bold());
    EXPECT_DOUBLE_EQ(window.cmdProceed->font().pointSizeF(), 8.25);
    EXPECT_TRUE(window.fraDetails1->font().bold());
    EXPECT_DOUBLE_EQ(window.fraDetails1->font().pointSizeF(), 9.0);
    EXPECT_FALSE(window.txtName1->font().bold());
    EXPECT_DOUBLE_EQ(window.font().pointSizeF(), 8.25);

    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(86, 38, 22));
    EXPECT_EQ(window.fraDetails2->palette().color(QPalette::Window), QColor(86, 38, 22));
    EXPECT_EQ(window.fraDetails1->palette().color(QPalette::WindowText), QColor(192, 192, 192));
    EXPECT_EQ(window.Label5->palette().color(QPalette::WindowText), QColor(192, 192, 192));
    EXPECT_EQ(window.Label3->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_FALSE(window.Label3->autoFillBackground());
    // Text boxes and lists keep the desktop's colours, not the window's.
    EXPECT_EQ(window.txtName1->palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text));
    EXPECT_EQ(window.menuBar->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
}

TEST_F(MainWindowTest, FreshWindowShowsTheFullBrandOffer)
{
    frmMain& window = app->showMainWindow();
    EXPECT_TRUE(above(window.lblFullBrand, window.lblCobrand));
}

TEST_F(MainWindowTest, MenuBarReadsAsDesigned)
{
    frmMain& window = app->showMainWindow();
    QStringList bar;
    for (QAction* action : window.menuBar->actions())
        bar << action->text();
    EXPECT_EQ(bar, (QStringList{"&File", "&Help", "&Donate", "Make Money &Online"}));

    QStringList help;
    for (QAction* action : window.mnuHelp->actions())
        help << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(help, (QStringList{"&Online Help", "&Visit Us Online", "-", "Check for Software &Update", "-",
                                 "&About Software"}));
    EXPECT_EQ(window.mnuFile->actions(), QList<QAction*>{window.mnuExit});
    EXPECT_EQ(window.mnuExit->text(), "E&xit");

    EXPECT_FALSE(window.mnuMakeMoney->isEnabled());
    EXPECT_TRUE(window.mnuMakeMoney->isVisible());
    for (QAction* action : window.findChildren<QAction*>())
        EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
}

TEST_F(MainWindowTest, GreyedMakeMoneyEntryOpensNothing)
{
    frmMain& window = app->showMainWindow();
    QTest::mouseClick(window.menuBar, Qt::LeftButton, {}, window.menuBar->actionGeometry(window.mnuMakeMoney).center());
    window.mnuMakeMoney->trigger();
    EXPECT_TRUE(platform.urls.isEmpty());
}

// Each menu entry and link label opens its one page.
struct PageCase {
    const char* control;
    std::string_view key;
};

class MainWindowPages : public ReadingFlowTest, public testing::WithParamInterface<PageCase> {};

TEST_P(MainWindowPages, OpensExactlyItsPageOnce)
{
    frmMain& window = app->showMainWindow();
    const PageCase& c = GetParam();
    if (auto* label = window.findChild<LinkLabel*>(QLatin1String(c.control)))
        QTest::mouseClick(label, Qt::LeftButton);
    else if (auto* action = window.findChild<QAction*>(QLatin1String(c.control)))
        action->trigger();
    else
        FAIL() << "no control " << c.control;
    EXPECT_EQ(platform.urls, QStringList{Url(c.key)});
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Controls, MainWindowPages,
                         testing::Values(PageCase{"Label14", modHelp::PageKey::Home},
                                         PageCase{"lblCobrand", modHelp::PageKey::CoBrand},
                                         PageCase{"lblFullBrand", modHelp::PageKey::FullBrand},
                                         PageCase{"mnuOnline", modHelp::PageKey::Help},
                                         PageCase{"mnuVisit", modHelp::PageKey::Home},
                                         PageCase{"mnuUpdate", modHelp::PageKey::Download},
                                         PageCase{"mnuDonate", modHelp::PageKey::Donate}),
                         [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.control); });

// A missing name stops the action with a message and the focus in that box.
struct MissingName {
    const char* label;
    const char* user;
    const char* coworker;
    const char* message;
    const char* focus;
};

class MainWindowMissingName : public ReadingFlowTest, public testing::WithParamInterface<MissingName> {};

TEST_P(MainWindowMissingName, ShowsItsMessageAndKeepsTheWindow)
{
    frmMain& window = app->showMainWindow();
    ASSERT_TRUE(activate(&window));
    const MissingName& c = GetParam();
    window.txtName1->setText(QString::fromUtf8(c.user));
    window.txtName2->setText(QString::fromUtf8(c.coworker));
    window.cmdProceed->setFocus();
    bool handingOverDuringMessage = false;
    platform.onMessage = [&](const RecordingPlatform::Message&) { handingOverDuringMessage = window.blnHandingOver; };

    window.cmdProceed->click();
    flushDeletes();

    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, QString::fromUtf8(c.message));
    EXPECT_EQ(platform.messages[0].icon, platform::Icon::Stop);
    EXPECT_EQ(platform.messages[0].buttons, platform::Buttons::Ok);
    EXPECT_TRUE(handingOverDuringMessage);
    EXPECT_FALSE(window.blnHandingOver);
    EXPECT_EQ(QApplication::focusWidget(), window.findChild<QWidget*>(QLatin1String(c.focus)));
    EXPECT_EQ(app->mainWindow(), &window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(app->resultsWindow(), nullptr);
    EXPECT_TRUE(app->reading().user.name.empty());
    EXPECT_TRUE(app->reading().user.month.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MainWindowMissingName,
    testing::Values(MissingName{"BothEmpty", "", "", "Please enter your name", "txtName1"},
                    MissingName{"UserEmpty", "", "Bob", "Please enter your name", "txtName1"},
                    MissingName{"CoworkerEmpty", "Ann", "", "Please enter your co-worker's name", "txtName2"}),
    [](const testing::TestParamInfo<MissingName>& info) { return std::string(info.param.label); });

TEST_F(MainWindowTest, NameOfSpacesIsAcceptedAndRecordedAsTyped)
{
    frmMain& window = app->showMainWindow();
    select(window.cboYear1, QStringLiteral("1985"));
    select(window.cboYear2, QStringLiteral("2050"));
    frmCoworker* results =
        read(window, QStringLiteral("   "), QStringLiteral("March"), QStringLiteral("21"), QStringLiteral(" Bob "),
             QStringLiteral("March"), QStringLiteral("20"));
    EXPECT_TRUE(platform.messages.empty());
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isVisible());
    EXPECT_EQ(app->mainWindow(), nullptr);

    const Reading& reading = app->reading();
    EXPECT_EQ(reading.user, (PersonDetails{"   ", "21", "March", "1985"}));
    EXPECT_EQ(reading.coworker, (PersonDetails{" Bob ", "20", "March", "2050"}));
    EXPECT_EQ(reading.userSign, "Aries");
    EXPECT_EQ(reading.coworkerSign, "Pisces");
    EXPECT_EQ(results->lblSunSign[0]->text(), "Aries");
    EXPECT_EQ(results->lblSunSign[1]->text(), "Pisces");
    EXPECT_EQ(results->lblCompatibilitySigns->text(), "Aries-Pisces");
}

TEST_F(MainWindowTest, TabGoesThroughTheControlsInDesignOrder)
{
    frmMain& window = app->showMainWindow();
    ASSERT_TRUE(activate(&window));
    EXPECT_EQ(QApplication::focusWidget(), window.txtName1);
    const QList<QWidget*> order{window.cboMonth1, window.cboDate1, window.cboYear1, window.txtName2,
                                window.cboMonth2, window.cboDate2, window.cboYear2, window.cmdProceed,
                                window.cmdOpen,   window.txtName1};
    for (QWidget* expected : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, AltGRunsTheCompatibilityAction)
{
    frmMain& window = app->showMainWindow();
    ASSERT_TRUE(activate(&window));
    window.txtName1->setText(QStringLiteral("Ann"));
    window.txtName2->setText(QStringLiteral("Bob"));
    QPointer<frmMain> guard(&window);
    QTest::keyClick(window.txtName1, Qt::Key_G, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->resultsWindow() && app->resultsWindow()->isVisible(); }));
    flushDeletes();
    EXPECT_TRUE(guard.isNull());
}

TEST_F(MainWindowTest, AltOPressesOpenNotTheMenuBar)
{
    frmMain& window = app->showMainWindow();
    ASSERT_TRUE(activate(&window));
    QSignalSpy clicks(window.cmdOpen, &QPushButton::clicked);
    // Twice: Qt hands a key that two owners claim to each of them in turn.
    for (int press = 1; press <= 2; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return clicks.count() == press; })) << "press " << press;
        EXPECT_EQ(window.menuBar->activeAction(), nullptr);
    }
    QTest::qWait(150);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_TRUE(platform.urls.isEmpty());
}

TEST_F(MainWindowTest, EnterPressesTheFocusedButtonOnly)
{
    frmMain& window = app->showMainWindow();
    ASSERT_TRUE(activate(&window));
    for (QPushButton* button : window.findChildren<QPushButton*>())
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();

    // Enter in a text box presses nothing.
    QTest::keyClick(window.txtName1, Qt::Key_Return);
    EXPECT_TRUE(platform.messages.empty());

    QSignalSpy openClicks(window.cmdOpen, &QPushButton::clicked);
    window.cmdProceed->setFocus();
    QTest::keyClick(window.cmdProceed, Qt::Key_Return);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Please enter your name");
    EXPECT_EQ(openClicks.count(), 0);

    window.cmdOpen->setFocus();
    QTest::keyClick(window.cmdOpen, Qt::Key_Enter);
    EXPECT_EQ(openClicks.count(), 1);
}

TEST_F(MainWindowTest, AboutSoftwareIsModalOverTheWindow)
{
    frmMain& window = app->showMainWindow();
    const QString opened = closeModalOpenedBy([&] { window.mnuAbout->trigger(); });
    EXPECT_EQ(opened, "frmAbout");
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(shown<frmMain>().contains(&window));
}
