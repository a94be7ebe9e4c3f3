/*
 * Checks the program's own style wrapper against the Qt style it wraps. Installing it keeps the
 * application's previously chosen style as its base. Painting the main and results windows under
 * it maps no image-format plugin or SVG library into the process. Its group box frames and toolbar
 * extension icons match the base style's pixel for pixel. The plugin case has to run first,
 * because later cases ask the stock styles for pictures and that loads the plugins. Those later
 * cases build their own ProgramStyle from a named base instead of relying on the installed one.
 */
#include "support/GuiTest.h"

#include "core/reading/ReadingPresenter.h"
#include "gui/widgets/ProgramStyle.h"
#include "gui/windows/MainWindow.h"
#include "gui/windows/ResultsWindow.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

class ProgramStyleTest : public GuiTest { };

// Reads the process's own memory map and reports whether any mapped path contains the given text.
// A map that cannot be opened counts as nothing mapped.
bool mapped(const char* library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

// First in this program: the other cases ask Qt's own styles for pictures,
// which loads the plugins.
TEST_F(ProgramStyleTest, MainAndResultsWindowsLoadNoImageFormatPlugin)
{
    // Taken before install, so the base can be compared with whatever style the application had
    // already chosen.
    const QString chosen = QApplication::style()->name();
    ProgramStyle::install();
    auto* installed = qobject_cast<ProgramStyle*>(QApplication::style());
    ASSERT_NE(installed, nullptr);
    EXPECT_EQ(installed->baseStyle()->name(), chosen);
    // Checked before any window exists, so a later hit can only come from building and painting
    // those windows.
    ASSERT_FALSE(mapped("/imageformats/")) << "loaded before the windows were made";
    {
        MainWindow main(platform);
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        main.grab(); // every control painted, the group box frames included
        ResultsWindow results(platform);
        // A real reading fills the results window, so its labels are painted with content rather
        // than left empty.
        results.showReading(ReadingPresenter::presentReading("Aries", "Taurus"));
        results.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&results));
        results.grab();
    }
    // Checked after both windows have been exposed, grabbed and destroyed at the end of the block.
    EXPECT_FALSE(mapped("/imageformats/"));
    EXPECT_FALSE(mapped("libQt6Svg"));
}

// One group box variant: name only labels the trace, an empty title gives an untitled box, and
// checkable adds the title's check box.
struct BoxCase {
    const char* name;
    const char* title;
    bool checkable;
};

// A group box drawn by the given style, as the window shows it.
QImage drawnBox(QStyle* style, const BoxCase& box)
{
    // The fixed size makes the two styles' images directly comparable. grab renders the widget
    // into a pixmap without it being shown.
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
    // Each base is drawn twice, once as the stock factory style and once wrapped in ProgramStyle
    // under the same name, so any drawing the wrapper changes shows as an image difference.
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
    // A flat box of the same size is a reference with no frame. If the titled box matched it, the
    // equalities above would say nothing about frames.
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
    // Both directions are checked because the option's direction is passed to standardIcon and may
    // change the picture.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        QStyleOption option;
        option.direction = direction;
        const QIcon expected = plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
        const QIcon icon = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
        // An empty size list would let the size and pixmap comparisons below pass with nothing
        // compared.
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

TEST_F(ProgramStyleTest, InstallingAgainKeepsTheStyleAndMenuBarsGetTheirArrow)
{
    // Installed twice: the second call must leave the very same style object in place rather than
    // wrapping or replacing it.
    ProgramStyle::install();
    QStyle* installed = QApplication::style();
    ASSERT_NE(qobject_cast<ProgramStyle*>(installed), nullptr);
    ProgramStyle::install();
    EXPECT_EQ(QApplication::style(), installed);
    // A menu bar built under it carries the arrow.
    QMenuBar bar;
    bool arrowFound = false;
    // Any tool button child of the menu bar that carries an icon counts as the arrow.
    for (const QToolButton* button : bar.findChildren<QToolButton*>())
        arrowFound = arrowFound || !button->icon().isNull();
    EXPECT_TRUE(arrowFound);
}

} // namespace
