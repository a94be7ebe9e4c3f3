/*
 * Paints table cells in one of three ways, chosen by the model's roles. A level cell gets a shaded
 * background, three bars and its number; a count-row cell gets a plain button-coloured panel; any
 * other cell is painted by the base delegate. paint and sizeHint share the bars' size and text
 * widths, cached in m_measures for one font at a time and measured again only when the cell font
 * changes.
 */
#include "gui/widgets/LevelDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include <cmath>

namespace {

constexpr int kBars = 3;

// The bars' box in pixels for a font: a little taller than its capitals,
// each bar wide enough to show hollow or filled on a plain screen.
QSizeF barsSize(const QFontMetrics& metrics)
{
    // For a metrics height of 16, 12.8 rounds to 13, which gives a box 15.6 wide and 13 high.
    const qreal height = std::round(metrics.height() * 0.8);
    return {height * 1.2, height};
}

} // namespace

LevelDelegate::LevelDelegate(int levelRole, int countRole, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_levelRole(levelRole)
    , m_countRole(countRole)
{
}

QColor LevelDelegate::shade(const QPalette& palette, int level)
{
    // One hue in three steps of depth: told apart by lightness, which
    // colour-blind eyes and high-contrast palettes keep.
    const QColor base = palette.color(QPalette::Normal, QPalette::Base);
    const QColor hue = palette.color(QPalette::Normal, QPalette::Highlight);
    // Any level below 2, zero included, takes the lightest step, and any level above 2 takes the
    // deepest. Each channel moves that share of the way from Base toward Highlight: with Base 1.0
    // and Highlight 0.0, level 2 gives 0.68.
    const float share = level <= 1 ? 0.12F : level == 2 ? 0.32F : 0.55F;
    return QColor::fromRgbF(base.redF() + (hue.redF() - base.redF()) * share,
                            base.greenF() + (hue.greenF() - base.greenF()) * share,
                            base.blueF() + (hue.blueF() - base.blueF()) * share);
}

void LevelDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant levelData = index.data(m_levelRole);
    if (!levelData.isValid()) {
        const QVariant countRow = m_countRole >= 0 ? index.data(m_countRole) : QVariant();
        if (!countRow.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        item.backgroundBrush = option.palette.brush(QPalette::Normal, QPalette::Button);
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        // Only the first count row gets the 2-pixel rule along its top edge.
        if (countRow.toInt() == 1) {
            painter->save();
            painter->setPen(QPen(option.palette.color(QPalette::Normal, QPalette::Text), 2));
            painter->drawLine(option.rect.topLeft() + QPoint(0, 1), option.rect.topRight() + QPoint(1, 1));
            painter->restore();
        }
        return;
    }
    const int level = levelData.toInt();

    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString number = item.text;
    // The text is cleared so that the style paints only background, selection and focus; the
    // number is drawn after the bars.
    item.text.clear();
    item.backgroundBrush = shade(option.palette, level);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // Background, selection and focus as the style draws them.
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    const bool selected = option.state & QStyle::State_Selected;
    const QColor ink = option.palette.color(QPalette::Normal, selected ? QPalette::HighlightedText : QPalette::Text);
    Measures& measures = measuresFor(item.font);
    const QSizeF bars = measures.bars;
    const qreal gap = measures.gap;
    const qreal width = bars.width() + gap + numberWidth(measures, number);
    const QRectF cell = option.rect;
    // The bars, a space and the number are centred together, and bottom puts the bars' box in the
    // vertical middle of the cell.
    const qreal left = cell.center().x() - width / 2;
    const qreal bottom = cell.center().y() + bars.height() / 2;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Bars stand 1.5 bar widths apart, so the three span four bar widths of the box. A box 15.6
    // wide gives bars 3.47 wide, starting at 0, 5.2 and 10.4.
    const qreal barWidth = bars.width() / (kBars * 1.5);
    for (int bar = 0; bar < kBars; ++bar) {
        const qreal height = bars.height() * (bar + 1) / kBars;
        const QRectF rect(left + bar * barWidth * 1.5 + 0.5, bottom - height + 0.5, barWidth - 1, height - 1);
        painter->setPen(QPen(ink, 1));
        // A bar is filled when its index is below the level, so level 2 fills the two shorter
        // bars.
        painter->setBrush(bar < level ? QBrush(ink) : Qt::NoBrush);
        painter->drawRect(rect);
    }
    painter->setPen(ink);
    painter->setFont(item.font);
    const QRectF textRect(left + bars.width() + gap, cell.top(), cell.right() - left, cell.height());
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, number);
    painter->restore();
}

QSize LevelDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (index.data(m_levelRole).isValid()) {
        const Measures& measures = measuresFor(option.font);
        // The base sizeHint already counts the number's text, so only the bars and the gap are
        // added.
        size.rwidth() += qRound(measures.bars.width()) + measures.gap;
    }
    return size;
}

LevelDelegate::Measures& LevelDelegate::measuresFor(const QFont& font) const
{
    // There is only one cached entry: a new font replaces it and drops the number widths along
    // with it.
    if (!m_measures || m_measures->font != font) {
        const QFontMetrics metrics(font);
        const int gap = metrics.horizontalAdvance(QLatin1Char(' '));
        m_measures = Measures{.font = font, .bars = barsSize(metrics), .gap = gap, .numbers = {}};
    }
    return *m_measures;
}

int LevelDelegate::numberWidth(Measures& measures, const QString& number)
{
    auto found = measures.numbers.constFind(number);
    if (found == measures.numbers.cend())
        found = measures.numbers.insert(number, QFontMetrics(measures.font).horizontalAdvance(number));
    return *found;
}
