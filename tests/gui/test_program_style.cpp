#include "support/GuiTest.h"

#include "gui/widgets/ProgramStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QStyleFactory>
#include <QToolButton>

#include <memory>

namespace {

class ProgramStyleTest : public GuiTest { };

struct BoxCase {
    const char* name;
    const char* title;
    bool checkable;
};

// A group box drawn by the given style, as the window shows it.
QImage drawnBox(QStyle* style, const BoxCase& box)
{
    QGroupBox widget(QString::fromUtf8(box.title));
    widget.setStyle(style);
    widget.setCheckable(box.checkable);
    widget.resize(160, 90);
    return widget.grab().toImage();
}

TEST_F(ProgramStyleTest, GroupBoxFramesArePixelForPixelTheBaseStyles)
{
    const BoxCase cases[] = {
        {"titled", "Your Details", false},
        {"untitled", "", false},
        {"checkable", "Person", true},
        {"checkable untitled", "", true},
    };
    for (const char* base : {"fusion", "windows"}) {
        std::unique_ptr<QStyle> plain(QStyleFactory::create(QString::fromLatin1(base)));
        ProgramStyle style{QString::fromLatin1(base)};
        ASSERT_TRUE(plain);
        for (const BoxCase& box : cases) {
            SCOPED_TRACE(std::string(base) + ", " + box.name);
            const QImage expected = drawnBox(plain.get(), box);
            EXPECT_EQ(drawnBox(&style, box), expected);
        }
    }
    // A planted difference would show: the frame is drawn at all.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    QGroupBox empty;
    empty.setStyle(fusion.get());
    empty.setFlat(true);
    empty.resize(160, 90);
    EXPECT_NE(drawnBox(fusion.get(), cases[0]), empty.grab().toImage());
}

TEST_F(ProgramStyleTest, MenuBarOverflowArrowIsTheBaseStylesInBothDirections)
{
    std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("fusion")));
    ProgramStyle style{QStringLiteral("fusion")};
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        QStyleOption option;
        option.direction = direction;
        const QIcon expected = plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
        const QIcon icon = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
        ASSERT_FALSE(expected.availableSizes().isEmpty());
        EXPECT_EQ(icon.availableSizes(), expected.availableSizes());
        for (const QSize size : expected.availableSizes())
            EXPECT_EQ(icon.pixmap(size).toImage(), expected.pixmap(size).toImage()) << size.width();
    }
    // Every other icon is the base style's own.
    for (const QStyle::StandardPixmap other : {QStyle::SP_MessageBoxWarning, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon expected = plain->standardIcon(other);
        EXPECT_EQ(style.standardIcon(other).pixmap(32).toImage(), expected.pixmap(32).toImage());
    }
}

TEST_F(ProgramStyleTest, InstallKeepsTheStyleQtChose)
{
    QStyle* before = QApplication::style();
    const QString chosen = before->name();
    ProgramStyle::install();
    auto* installed = qobject_cast<ProgramStyle*>(QApplication::style());
    ASSERT_NE(installed, nullptr);
    EXPECT_EQ(installed->baseStyle()->name(), chosen);
    // A menu bar built under it carries the arrow.
    QMenuBar bar;
    bool arrowFound = false;
    for (const QToolButton* button : bar.findChildren<QToolButton*>())
        arrowFound = arrowFound || !button->icon().isNull();
    EXPECT_TRUE(arrowFound);
}

} // namespace
