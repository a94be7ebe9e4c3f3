#include "gui/widgets/Look.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Look {

int px(int twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

QRect rectFromTwips(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(rectFromTwips(left, top, width, height));
}

void setClientSize(QWidget* window, int width, int height)
{
    window->setFixedSize(px(width), px(height));
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

QFont verdana(double points, bool bold, bool underline)
{
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QFont msSansSerif(double points, bool bold)
{
    QFont font;
    font.setFamilies(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont fittedFont(const QFont& font, const QRect& area, int flags, const QString& text, double smallest)
{
    QFont candidate = font;
    // Pixel-sized fonts are left as they are.
    while (candidate.pointSizeF() > smallest) {
        const QRectF needed = QFontMetricsF(candidate).boundingRect(QRectF(area), flags, text);
        if (needed.width() <= area.width() + 0.5 && needed.height() <= area.height() + 0.5)
            break;
        candidate.setPointSizeF(std::max(smallest, candidate.pointSizeF() - 0.25));
    }
    return candidate;
}

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void pressButtonsOnEnter(QWidget* window)
{
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        button->setAutoDefault(true);
        button->setDefault(false);
    }
}

QIcon programIcon()
{
    // Rendered here rather than through Qt's SVG icon plugin, which is a
    // separate package the program does not need.
    QIcon result;
    QSvgRenderer renderer(QStringLiteral(":/corvalen/icon.svg"));
    for (int size : {16, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        result.addPixmap(pixmap);
    }
    return result;
}

} // namespace Look
