#include "support/GuiTest.h"

#include "app/LinkLabel.h"
#include "web/PageUrl.h"
#include "web/frmAbout.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

QString Page(std::string_view key)
{
    return QString::fromStdString(modHelp::PageUrl(key));
}

class AboutWindow : public GuiTest {
protected:
    // The base's clean-up deletes every top-level window left over, so the
    // window lives on the heap and goes before it.
    void TearDown() override
    {
        window.reset();
        GuiTest::TearDown();
    }

    std::unique_ptr<frmAbout> window = std::make_unique<frmAbout>(platform);
    frmAbout& about = *window;
};

enum class Closing { Enter, Return, Escape, ClickOk };

class ClosingKeys : public AboutWindow, public testing::WithParamInterface<Closing> {};

TEST_P(ClosingKeys, CloseTheWindow)
{
    whenModal([this](QWidget* modal) {
        EXPECT_EQ(modal, &about);
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : modal;
        switch (GetParam()) {
        case Closing::Enter:
            QTest::keyClick(target, Qt::Key_Enter);
            break;
        case Closing::Return:
            QTest::keyClick(target, Qt::Key_Return);
            break;
        case Closing::Escape:
            QTest::keyClick(target, Qt::Key_Escape);
            break;
        case Closing::ClickOk:
            QTest::mouseClick(about.cmdOK, Qt::LeftButton);
            break;
        }
    });
    about.exec();
    EXPECT_FALSE(about.isVisible());
    EXPECT_TRUE(platform.urls.isEmpty());
}

std::string ClosingName(const testing::TestParamInfo<Closing>& info)
{
    const char* const names[] = {"Enter", "Return", "Escape", "ClickOk"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Keys, ClosingKeys,
                         testing::Values(Closing::Enter, Closing::Return, Closing::Escape, Closing::ClickOk),
                         ClosingName);

TEST_F(AboutWindow, LinksOpenTheirPagesAndLeaveTheWindowOpenAndModal)
{
    bool stillModal = false;
    whenModal([&](QWidget*) {
        QTest::mouseClick(about.lblHomePage, Qt::LeftButton);
        QTest::mouseClick(about.lblCoBrand, Qt::LeftButton);
        stillModal = about.isVisible() && QApplication::activeModalWidget() == &about;
        about.cmdOK->click();
    });
    about.exec();
    EXPECT_TRUE(stillModal);
    // "Click here for more details" goes to the fully-branded offer, whatever the label's name.
    EXPECT_EQ(platform.urls,
              (QStringList{Page(modHelp::PageKey::Home), Page(modHelp::PageKey::FullBrand)}));
}

TEST_F(AboutWindow, ShowsItsTextsColoursAndPlaces)
{
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Corvalen v1.15"));
    EXPECT_EQ(about.size(), QSize(428, 227));
    EXPECT_EQ(about.palette().color(QPalette::Window), QColor(86, 38, 22));
    EXPECT_EQ(about.Label2->text(), QStringLiteral("Corvalen v1.15"));
    EXPECT_EQ(about.Label2->palette().color(QPalette::WindowText), QColor(192, 192, 192));
    EXPECT_TRUE(about.Label1->text().startsWith(
        QStringLiteral("Corvalen generates your working compatibility based on the sun signs of Western Astrology. "
                       "This shows how well you get along with your colleagues in your work place. ")));
    EXPECT_EQ(about.lblHomePage->text(), QStringLiteral("Click here to visit ") + QString::fromUtf8(modHelp::SiteRoot().data()));
    EXPECT_EQ(about.lblHomePage->pos(), QPoint(151, 102));
    EXPECT_EQ(about.lblHomePage->palette().color(QPalette::WindowText), QColor(192, 255, 255));
    EXPECT_EQ(about.lblHomePage->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(about.Label3->palette().color(QPalette::WindowText), QColor(108, 177, 253));
    EXPECT_EQ(about.lblCoBrand->text(), QStringLiteral("Click here for more details"));
    EXPECT_EQ(about.lblCoBrand->pos(), QPoint(268, 169));
    EXPECT_EQ(about.Line2->geometry(), QRect(-2, 193, 474, 2));
    EXPECT_EQ(about.cmdOK->geometry(), QRect(337, 200, 84, 23));
    EXPECT_TRUE(about.cmdOK->isDefault());
}

} // namespace
