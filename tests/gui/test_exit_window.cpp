/*
 * Tests the exit window on its own. It checks which appeal text a random draw picks, that the site
 * checkbox opens a page but never stays ticked, the keys and close box that end the program, the
 * other-programs link, the window's fixed look and layout, its tab order, and the clipped message
 * box of its referral form. ExitWindowTest builds an Application on the recording platform. open()
 * queues one random value, shows the window through the application and waits until it is active,
 * so that focus and keys behave as they would for a user. TearDown closes the window if it still
 * exists and destroys the application before the base class checks that no window is left.
 */
#include "support/GuiTest.h"
#include "support/PlacementCheck.h"

#include "app/Application.h"
#include "core/publisher/ExitWindowText.h"
#include "core/publisher/PageUrl.h"
#include "gui/widgets/LinkLabel.h"
#include "gui/widgets/ReferralForm.h"
#include "gui/widgets/ReferralFormLayout.h"
#include "gui/windows/ExitWindow.h"
#include "gui/windows/ExitWindowLayout.h"
#include "gui/windows/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Converts the publisher's URL for a page key into the form the platform records in urls, so the
// two can be compared.
QString page(std::string_view key)
{
    return QString::fromStdString(Publisher::pageUrl(key));
}

// Turns the UTF-8 string views of the text tables into QString for comparison with widget text.
QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8);
}

class ExitWindowTest : public GuiTest {
protected:
    void TearDown() override
    {
        if (window)
            window->close();
        // The application owns its kept windows: it goes before the check that
        // no window is left.
        app.reset();
        GuiTest::TearDown();
    }

    // The value r becomes the only value the platform's nextRandom has queued, so the appeal drawn
    // when the window opens is decided by the caller.
    ExitWindow& open(float r = 0.0f)
    {
        platform.randoms = {r};
        app->showExitWindow();
        window = app->exitWindow();
        EXPECT_TRUE(window && window->isVisible());
        // Keyboard and focus tests need the window to be active; qWaitForWindowActive waits until
        // the window system reports it.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return *window;
    }

    // Held by unique_ptr so TearDown can destroy it at a chosen moment; a test that closes the
    // window leaves the pointer below null.
    std::unique_ptr<Application> app = std::make_unique<Application>(platform);
    // Becomes null once the window is deleted, which the close tests check after flushDeletes.
    QPointer<ExitWindow> window;
};

struct AppealRow {
    const char* name;
    float r;
    // Index into ExitWindowText::Appeals that the row expects for r.
    int appeal;
};

class AppealRows : public ExitWindowTest, public testing::WithParamInterface<AppealRow> { };

// The rows expect the index floor(4·r). For example, 0.24999999 gives 0, 0.25 gives 1, and
// 0.99999994, the largest float below 1, gives 3.
TEST_P(AppealRows, DrawShowsOneOfFourAppeals)
{
    const ExitWindow& exit = open(GetParam().r);
    EXPECT_EQ(control<QLabel>(exit, "Label2")->text(),
              text(ExitWindowText::Appeals[static_cast<std::size_t>(GetParam().appeal)]));
    EXPECT_EQ(platform.seeds, 1) << "seeded before the draw";
    // The single queued value has been taken by the draw.
    EXPECT_TRUE(platform.randoms.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, AppealRows,
                         testing::Values(AppealRow{"Zero", 0.0f, 0}, AppealRow{"JustBelowAQuarter", 0.24999999f, 0},
                                         AppealRow{"AQuarter", 0.25f, 1}, AppealRow{"AHalf", 0.5f, 2},
                                         AppealRow{"ThreeQuarters", 0.75f, 3},
                                         AppealRow{"JustBelowOne", 0.99999994f, 3}),
                         [](const testing::TestParamInfo<AppealRow>& info) { return std::string(info.param.name); });

// The first appeal must contain the family name. The nested loop compares each pair of the four
// appeals once, six comparisons in all.
TEST(ExitWindowText, AppealsAreDistinctAndTheFirstNamesTheFamily)
{
    EXPECT_TRUE(text(ExitWindowText::Appeals[0]).contains(QStringLiteral("Starloom")));
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = i + 1; j < 4; ++j)
            EXPECT_NE(ExitWindowText::Appeals[i], ExitWindowText::Appeals[j]);
}

TEST_F(ExitWindowTest, CheckBoxOpensTheHomePageAndNeverStaysTicked)
{
    QCheckBox* visitSite = control<QCheckBox>(open(), "Check1");
    // Clicks land in the middle of the box, which is on its caption.
    const QPoint onCaption(visitSite->width() / 2, visitSite->height() / 2);
    QTest::mouseClick(visitSite, Qt::LeftButton, {}, onCaption);
    EXPECT_FALSE(visitSite->isChecked());
    QTest::mouseClick(visitSite, Qt::LeftButton, {}, onCaption);
    EXPECT_FALSE(visitSite->isChecked());
    visitSite->setFocus();
    QTest::keyClick(visitSite, Qt::Key_Space);
    EXPECT_FALSE(visitSite->isChecked());
    // Two clicks and one Space make three activations, and each opens the home page once, while
    // the box stays unticked throughout.
    EXPECT_EQ(platform.urls, QStringList(3, page(Publisher::PageKey::Home)));
    EXPECT_FALSE(app->hasQuit());
}

TEST_F(ExitWindowTest, EnterRightAfterOpeningEndsTheProgram)
{
    const ExitWindow& exit = open();
    // Right after opening, the Exit button holds focus, so Return presses it.
    ASSERT_EQ(QApplication::focusWidget(), control<QPushButton>(exit, "cmdClose"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(app->hasQuit());
    flushDeletes();
    // Ending the program also deletes the window, which the QPointer shows after the deferred
    // deletions run.
    EXPECT_TRUE(window.isNull());
}

TEST_F(ExitWindowTest, SpaceOnExitEndsTheProgram)
{
    QTest::keyClick(control<QPushButton>(open(), "cmdClose"), Qt::Key_Space);
    EXPECT_TRUE(app->hasQuit());
}

TEST_F(ExitWindowTest, AccessKeyEndsTheProgram)
{
    // Focus is placed on the checkbox, away from the button, so only the Alt+X access key from the
    // button's E&xit text can press it.
    const ExitWindow& exit = open();
    control<QCheckBox>(exit, "Check1")->setFocus();
    // Through the window, so the key goes the way of a real one, shortcuts included.
    QTest::keyClick(exit.windowHandle(), Qt::Key_X, Qt::AltModifier);
    // An access key presses the button with a short animation.
    EXPECT_TRUE(QTest::qWaitFor([this] { return app->hasQuit(); }));
}

TEST_F(ExitWindowTest, CloseBoxEndsTheProgram)
{
    open().close();
    EXPECT_TRUE(app->hasQuit());
    flushDeletes();
    EXPECT_TRUE(window.isNull());
}

// The link opens the other-programs page and, unlike the exit routes, leaves the window open and
// the program running.
TEST_F(ExitWindowTest, OtherProgramsLinkOpensTheirPage)
{
    const ExitWindow& exit = open();
    QTest::mouseClick(control<LinkLabel>(exit, "lblGoToHome"), Qt::LeftButton);
    EXPECT_EQ(platform.urls, QStringList{page(Publisher::PageKey::OtherPrograms)});
    EXPECT_FALSE(app->hasQuit());
    EXPECT_TRUE(exit.isVisible());
}

TEST_F(ExitWindowTest, StaysOnTopWithItsCaptionAndLook)
{
    const ExitWindow& exit = open();
    const QCheckBox* visitSite = control<QCheckBox>(exit, "Check1");
    const QPushButton* exitButton = control<QPushButton>(exit, "cmdClose");
    const QGroupBox* referral = control<QGroupBox>(exit, "Frame2");
    const QGroupBox* otherPrograms = control<QGroupBox>(exit, "Frame6");
    const LinkLabel* otherProgramsLink = control<LinkLabel>(exit, "lblGoToHome");
    EXPECT_EQ(exit.objectName(), QStringLiteral("frmNagScreen2"));
    EXPECT_TRUE(exit.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(exit.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(exit.windowTitle(), QStringLiteral("Corvalen v1.15"));
    EXPECT_EQ(control<QLabel>(exit, "lblNagScreen2Caption")->text(), QStringLiteral("Corvalen v1.15"));
    // The fixed size must equal the layout table's client size converted from twips.
    EXPECT_EQ(exit.size(), QSize(741, 315));
    EXPECT_EQ(exit.size(),
              Look::rectFromTwips(0, 0, ExitWindowLayout::Client.width, ExitWindowLayout::Client.height).size());
    // Checks every control of both layout tables against where the window actually placed it.
    expectPlacedAsTable(exit, ExitWindowLayout::Controls);
    expectPlacedAsTable(exit, ReferralFormLayout::Controls);
    EXPECT_EQ(exit.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(visitSite->text(),
              QStringLiteral("Click Here To Visit ") + text(Publisher::siteRoot()) + QStringLiteral(" Now"));
    EXPECT_EQ(visitSite->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    EXPECT_EQ(visitSite->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(exitButton->text(), QStringLiteral("E&xit"));
    EXPECT_EQ(exitButton->geometry(), QRect(400, 184, 83, 25));
    EXPECT_EQ(referral->geometry(), QRect(8, 216, 471, 97));
    EXPECT_EQ(referral->title(), QStringLiteral("Refer A Friend"));
    EXPECT_EQ(referral->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_EQ(otherPrograms->geometry(), QRect(488, 8, 249, 305));
    EXPECT_EQ(otherPrograms->title(), QStringLiteral("Download Starloom"));
    EXPECT_EQ(otherPrograms->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_EQ(otherPrograms->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(otherProgramsLink->text(), QStringLiteral("Click Here To Visit Starloom"));
    EXPECT_EQ(otherProgramsLink->pos(), QPoint(5, 283));
    EXPECT_EQ(otherProgramsLink->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_TRUE(control<QLabel>(exit, "Label3")->text().contains(QStringLiteral("\n\n"))) << "two paragraphs";
}

// Each Tab moves on from wherever focus is. Focus starts on cmdClose, so the first Tab wraps to
// Check1, and the submit button sits between the name and email boxes.
TEST_F(ExitWindowTest, TabGoesThroughTheControlsInTheirOrder)
{
    const ExitWindow& exit = open();
    for (const char* expected :
         {"Check1", "txtName", "cmdSubmit", "txtEmail", "txtFriendEmail", "txtFriendName", "txtMessage", "cmdClose"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(exit, expected))
            << expected << " expected, focus on "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    }
}

// The message box lies wholly outside its form's rectangle, so none of it can be seen. It still
// counts as visible, and the form still reads its text.
TEST_F(ExitWindowTest, MessageBoxIsClippedAwayYetKeepsItsText)
{
    const ExitWindow& exit = open();
    const ReferralForm* form = control<ReferralForm>(exit, "Frame2");
    const QPlainTextEdit* message = control<QPlainTextEdit>(exit, "txtMessage");
    EXPECT_EQ(message->parentWidget(), form);
    EXPECT_FALSE(form->rect().intersects(message->geometry()));
    EXPECT_TRUE(message->visibleRegion().isEmpty());
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(form->messageText(), QStringLiteral("Your Message\r\n"));
}

// Closing the main window opens the exit window without quitting, and a second showExitWindow
// returns that same window instead of building another.
TEST_F(ExitWindowTest, ClosingTheMainWindowOpensItOnce)
{
    ASSERT_TRUE(app->start());
    app->mainWindow()->close();
    window = app->exitWindow();
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(app->hasQuit());
    app->showExitWindow();
    EXPECT_EQ(app->exitWindow(), window.data());
}

} // namespace
