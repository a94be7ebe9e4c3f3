/*
 * Wraps the application's style in a QProxyStyle that changes only two pictures. The horizontal
 * toolbar extension arrow and Fusion's group box frame are read from Qt's own resources as PNG
 * through Look, and every other request goes to the base style. install() needs a QApplication to
 * exist. The frame pixmap is read on first use and then kept for the style's life.
 */
#include "gui/widgets/ProgramStyle.h"

#include "gui/widgets/Look.h"

#include <QApplication>
#include <qdrawutil.h>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyleOption>

ProgramStyle::ProgramStyle(const QString& baseStyle)
    : QProxyStyle(baseStyle)
{
}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // Without an option, the application's layout direction picks the mirrored arrow.
    const bool rightToLeft = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    // The pictures Qt's common style draws this arrow with.
    const QString pattern = QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-")
        + (rightToLeft ? QStringLiteral("rtl-%1.png") : QStringLiteral("%1.png"));
    const QIcon icon = Look::pngIcon(pattern, {8, 16, 32});
    // If any of the three sizes cannot be read, the icon is null and the base style's own arrow is
    // used.
    return icon.isNull() ? QProxyStyle::standardIcon(standardIcon, option, widget) : icon;
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    // Without an option there is no rect or font metrics to draw by, so the base style draws the
    // frame.
    const QPixmap* frame = element == PE_FrameGroupBox && option ? groupBoxFrame() : nullptr;
    if (!frame) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // As Fusion draws it: the frame starts below the title, or just below the
    // top of a box without title or check box.
    constexpr int kFusionTopMargin = 3;
    int topMargin = kFusionTopMargin;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    if (!box || box->isCheckable() || !box->title().isEmpty())
        topMargin += qMax(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
    // The 6-pixel margins keep the picture's corners unstretched while its middle is stretched
    // over the rest of the rect.
    qDrawBorderPixmap(painter, option->rect.adjusted(0, topMargin, 0, 0), QMargins(6, 6, 6, 6), *frame);
}

const QPixmap* ProgramStyle::groupBoxFrame() const
{
    if (!m_groupBoxFrame) {
        // Other base styles store an empty pixmap, so the style name is checked only once.
        m_groupBoxFrame = baseStyle()->name() == QLatin1String("fusion")
            ? QPixmap::fromImage(
                Look::readPng(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png")))
            : QPixmap();
    }
    return m_groupBoxFrame->isNull() ? nullptr : &*m_groupBoxFrame;
}

// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks): the analyzer misses that setStyle() takes ownership
void ProgramStyle::install()
{
    QStyle* current = QApplication::style();
    // A second call finds the wrapper already installed and does nothing.
    if (qobject_cast<ProgramStyle*>(current))
        return;
    // QApplication takes the style and deletes it with itself.
    QApplication::setStyle(new ProgramStyle(current->name()));
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
