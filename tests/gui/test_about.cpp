/*
 * Tests the about window as a modal dialog: each way of closing it, its two links and its fixed
 * look. Each test builds the window on the heap through the fixture. Interaction happens inside
 * whenModal callbacks, which act on the window while exec() is blocking. platform.urls records
 * every page the window asks to open, and page() turns a Publisher key into the URL to compare
 * against.
 */
#include "support/GuiTest.h"

#include "core/publisher/PageUrl.h"
#include "gui/widgets/LinkLabel.h"
#include "gui/windows/AboutWindow.h"
#include "gui/windows/AboutWindowLayout.h"
#include "support/PlacementCheck.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

QString page(std::string_view key)
{
    return QString::fromStdString(Publisher::pageUrl(key));
}

class AboutWindowTest : public GuiTest {
protected:
    // The base's clean-up deletes every top-level window left over, so the
    // window lives on the heap and goes before it.
    void TearDown() override
    {
        window.reset();
        GuiTest::TearDown();
    }

    QPushButton* okButton() const { return control<QPushButton>(about, "cmdOK"); }

    // Declared before about, so it is already built when about binds to it; swapping the two
    // members would make about dereference an empty pointer.
    std::unique_ptr<AboutWindow> window = std::make_unique<AboutWindow>(platform, nullptr);
    AboutWindow& about = *window;
};

enum class Closing { Enter, Return, Escape, ClickOk };

class ClosingKeys : public AboutWindowTest, public testing::WithParamInterface<Closing> { };

TEST_P(ClosingKeys, CloseTheWindow)
{
    whenModal([this](QWidget* modal) {
        EXPECT_EQ(modal, &about);
        // The key goes to the focused control when there is one, as a real key press would, and to
        // the window itself otherwise.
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
            QTest::mouseClick(okButton(), Qt::LeftButton);
            break;
        }
    });
    about.exec();
    EXPECT_FALSE(about.isVisible());
    EXPECT_TRUE(platform.urls.isEmpty());
}

std::string ClosingName(const testing::TestParamInfo<Closing>& info)
{
    // Indexed by the enum's value, so these names must stay in the order Closing declares its
    // members.
    const char* const names[] = {"Enter", "Return", "Escape", "ClickOk"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Keys, ClosingKeys,
                         testing::Values(Closing::Enter, Closing::Return, Closing::Escape, Closing::ClickOk),
                         ClosingName);

TEST_F(AboutWindowTest, LinksOpenTheirPagesAndLeaveTheWindowOpenAndModal)
{
    bool stillModal = false;
    // Both links are clicked while exec() is still running. The visibility and modal state are
    // read before OK ends the loop, because afterwards the window is hidden.
    whenModal([&](QWidget*) {
        QTest::mouseClick(control<LinkLabel>(about, "lblHomePage"), Qt::LeftButton);
        QTest::mouseClick(control<LinkLabel>(about, "lblCoBrand"), Qt::LeftButton);
        stillModal = about.isVisible() && QApplication::activeModalWidget() == &about;
        okButton()->click();
    });
    about.exec();
    EXPECT_TRUE(stillModal);
    // "Click here for more details" goes to the fully-branded offer, whatever the label's name.
    EXPECT_EQ(platform.urls, (QStringList{page(Publisher::PageKey::Home), page(Publisher::PageKey::FullBrand)}));
}

TEST_F(AboutWindowTest, ShowsItsTextsColoursAndPlaces)
{
    const QLabel* caption = control<QLabel>(about, "Label2");
    const LinkLabel* homePage = control<LinkLabel>(about, "lblHomePage");
    const LinkLabel* offer = control<LinkLabel>(about, "lblCoBrand");
    EXPECT_EQ(about.objectName(), QStringLiteral("frmAbout"));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Corvalen v1.15"));
    // The two size checks tie the literal 428 by 227 pixels to the layout table's client size in
    // twips, so a change to either one fails here.
    EXPECT_EQ(about.size(), QSize(428, 227));
    EXPECT_EQ(about.size(),
              Look::rectFromTwips(0, 0, AboutWindowLayout::Client.width, AboutWindowLayout::Client.height).size());
    // Every control is compared against its row in AboutWindowLayout::Controls, in addition to the
    // explicit positions checked below.
    expectPlacedAsTable(about, AboutWindowLayout::Controls);
    EXPECT_EQ(about.palette().color(QPalette::Window), QColor(86, 38, 22));
    EXPECT_EQ(caption->text(), QStringLiteral("Corvalen v1.15"));
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(192, 192, 192));
    EXPECT_TRUE(control<QLabel>(about, "Label1")
                    ->text()
                    .startsWith(QStringLiteral(
                        "Corvalen generates your working compatibility based on the sun signs of Western Astrology. "
                        "This shows how well you get along with your colleagues in your work place. ")));
    EXPECT_EQ(homePage->text(), QStringLiteral("Click here to visit ") + QString::fromUtf8(Publisher::siteRoot()));
    EXPECT_EQ(homePage->pos(), QPoint(151, 102));
    EXPECT_EQ(homePage->palette().color(QPalette::WindowText), QColor(192, 255, 255));
    EXPECT_EQ(homePage->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(control<QLabel>(about, "Label3")->palette().color(QPalette::WindowText), QColor(108, 177, 253));
    EXPECT_EQ(offer->text(), QStringLiteral("Click here for more details"));
    EXPECT_EQ(offer->pos(), QPoint(268, 169));
    EXPECT_EQ(control<QFrame>(about, "Line2")->geometry(), QRect(-2, 193, 474, 2));
    EXPECT_EQ(okButton()->geometry(), QRect(337, 200, 84, 23));
    EXPECT_TRUE(okButton()->isDefault());
}

} // namespace
