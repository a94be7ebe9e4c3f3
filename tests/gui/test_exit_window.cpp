#include "support/GuiTest.h"

#include "app/Application.h"
#include "app/LinkLabel.h"
#include "app/frmMain.h"
#include "web/ExitWindowText.h"
#include "web/PageUrl.h"
#include "web/ReferralForm.h"
#include "web/frmNagScreen2.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

QString Page(std::string_view key)
{
    return QString::fromStdString(modHelp::PageUrl(key));
}

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class ExitWindow : public GuiTest {
protected:
    void TearDown() override
    {
        if (window)
            window->close();
        GuiTest::TearDown();
    }

    frmNagScreen2& open(float r = 0.0f)
    {
        platform.randoms = {r};
        app.RunExitSequence();
        window = app.exitWindow();
        EXPECT_TRUE(window && window->isVisible());
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return *window;
    }

    Application app{platform};
    QPointer<frmNagScreen2> window;
};

struct AppealRow {
    const char* name;
    float r;
    int appeal;
};

class AppealRows : public ExitWindow, public testing::WithParamInterface<AppealRow> {};

TEST_P(AppealRows, DrawShowsOneOfFourAppeals)
{
    frmNagScreen2& exit = open(GetParam().r);
    EXPECT_EQ(exit.Label2->text(), Text(ExitWindowText::Appeals[static_cast<std::size_t>(GetParam().appeal)]));
    EXPECT_EQ(platform.seeds, 1) << "seeded before the draw";
    EXPECT_TRUE(platform.randoms.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, AppealRows,
                         testing::Values(AppealRow{"Zero", 0.0f, 0}, AppealRow{"JustBelowAQuarter", 0.24999999f, 0},
                                         AppealRow{"AQuarter", 0.25f, 1}, AppealRow{"AHalf", 0.5f, 2},
                                         AppealRow{"ThreeQuarters", 0.75f, 3},
                                         AppealRow{"JustBelowOne", 0.99999994f, 3}),
                         [](const testing::TestParamInfo<AppealRow>& info) { return std::string(info.param.name); });

TEST(ExitWindowText, AppealsAreDistinctAndTheFirstNamesTheFamily)
{
    EXPECT_TRUE(Text(ExitWindowText::Appeals[0]).contains(QStringLiteral("Starloom")));
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = i + 1; j < 4; ++j)
            EXPECT_NE(ExitWindowText::Appeals[i], ExitWindowText::Appeals[j]);
}

TEST_F(ExitWindow, CheckBoxOpensTheHomePageAndNeverStaysTicked)
{
    frmNagScreen2& exit = open();
    const QPoint onCaption(exit.Check1->width() / 2, exit.Check1->height() / 2);
    QTest::mouseClick(exit.Check1, Qt::LeftButton, {}, onCaption);
    EXPECT_FALSE(exit.Check1->isChecked());
    QTest::mouseClick(exit.Check1, Qt::LeftButton, {}, onCaption);
    EXPECT_FALSE(exit.Check1->isChecked());
    exit.Check1->setFocus();
    QTest::keyClick(exit.Check1, Qt::Key_Space);
    EXPECT_FALSE(exit.Check1->isChecked());
    EXPECT_EQ(platform.urls, QStringList(3, Page(modHelp::PageKey::Home)));
    EXPECT_FALSE(app.hasQuit());
}

TEST_F(ExitWindow, EnterRightAfterOpeningEndsTheProgram)
{
    frmNagScreen2& exit = open();
    ASSERT_EQ(QApplication::focusWidget(), exit.cmdClose);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(app.hasQuit());
    flushDeletes();
    EXPECT_TRUE(window.isNull());
}

TEST_F(ExitWindow, SpaceOnExitEndsTheProgram)
{
    frmNagScreen2& exit = open();
    QTest::keyClick(exit.cmdClose, Qt::Key_Space);
    EXPECT_TRUE(app.hasQuit());
}

TEST_F(ExitWindow, AccessKeyEndsTheProgram)
{
    frmNagScreen2& exit = open();
    exit.Check1->setFocus();
    // Through the window, so the key goes the way of a real one, shortcuts included.
    QTest::keyClick(exit.windowHandle(), Qt::Key_X, Qt::AltModifier);
    // An access key presses the button with a short animation.
    EXPECT_TRUE(QTest::qWaitFor([this] { return app.hasQuit(); }));
}

TEST_F(ExitWindow, CloseBoxEndsTheProgram)
{
    frmNagScreen2& exit = open();
    exit.close();
    EXPECT_TRUE(app.hasQuit());
    flushDeletes();
    EXPECT_TRUE(window.isNull());
}

TEST_F(ExitWindow, OtherProgramsLinkOpensTheirPage)
{
    frmNagScreen2& exit = open();
    QTest::mouseClick(exit.lblGoToHome, Qt::LeftButton);
    EXPECT_EQ(platform.urls, QStringList{Page(modHelp::PageKey::OtherPrograms)});
    EXPECT_FALSE(app.hasQuit());
    EXPECT_TRUE(exit.isVisible());
}

TEST_F(ExitWindow, StaysOnTopWithItsCaptionAndLook)
{
    frmNagScreen2& exit = open();
    EXPECT_TRUE(exit.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(exit.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(exit.windowTitle(), QStringLiteral("Corvalen v1.15"));
    EXPECT_EQ(exit.lblNagScreen2Caption->text(), QStringLiteral("Corvalen v1.15"));
    EXPECT_EQ(exit.size(), QSize(741, 315));
    EXPECT_EQ(exit.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(exit.Check1->text(), QStringLiteral("Click Here To Visit ") + Text(modHelp::SiteRoot()) + QStringLiteral(" Now"));
    EXPECT_EQ(exit.Check1->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    EXPECT_EQ(exit.Check1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(exit.cmdClose->text(), QStringLiteral("E&xit"));
    EXPECT_EQ(exit.cmdClose->geometry(), QRect(400, 184, 83, 25));
    EXPECT_EQ(exit.Frame2->geometry(), QRect(8, 216, 471, 97));
    EXPECT_EQ(exit.Frame2->title(), QStringLiteral("Refer A Friend"));
    EXPECT_EQ(exit.Frame2->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_EQ(exit.Frame6->geometry(), QRect(488, 8, 249, 305));
    EXPECT_EQ(exit.Frame6->title(), QStringLiteral("Download Starloom"));
    EXPECT_EQ(exit.Frame6->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_EQ(exit.Frame6->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(exit.lblGoToHome->text(), QStringLiteral("Click Here To Visit Starloom"));
    EXPECT_EQ(exit.lblGoToHome->pos(), QPoint(5, 283));
    EXPECT_EQ(exit.lblGoToHome->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_TRUE(exit.Label3->text().contains(QStringLiteral("\n\n"))) << "two paragraphs";
}

TEST_F(ExitWindow, TabGoesThroughTheControlsInTheirOrder)
{
    frmNagScreen2& exit = open();
    ReferralForm& form = *exit.Frame2;
    const QList<QWidget*> order{exit.Check1,       form.txtName,       form.cmdSubmit,  form.txtEmail,
                                form.txtFriendEmail, form.txtFriendName, form.txtMessage, exit.cmdClose};
    for (QWidget* expected : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    }
}

TEST_F(ExitWindow, MessageBoxIsClippedAwayYetKeepsItsText)
{
    frmNagScreen2& exit = open();
    QPlainTextEdit* message = exit.Frame2->txtMessage;
    EXPECT_FALSE(exit.Frame2->rect().intersects(message->geometry()));
    EXPECT_TRUE(message->visibleRegion().isEmpty());
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(exit.Frame2->messageText(), QStringLiteral("Your Message\r\n"));
}

TEST_F(ExitWindow, ClosingTheMainWindowOpensItOnce)
{
    ASSERT_TRUE(app.StartApplication());
    app.mainWindow()->close();
    window = app.exitWindow();
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(app.hasQuit());
    app.RunExitSequence();
    EXPECT_EQ(app.exitWindow(), window.data());
}

} // namespace
