/*
 * A QLabel that paints its own text in a font shrunk to fit its rectangle, never below 6 points.
 * fittedFont caches its result against the text, rectangle size and base font it was computed for,
 * and repeated paints reuse it until one of the three changes. paintEvent draws with the same
 * alignment and wrap flags that the fit was measured with.
 */
#include "gui/widgets/FittedLabel.h"

#include "gui/widgets/Look.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

constexpr double kSmallestPoints = 6.0;

} // namespace

FittedLabel::FittedLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    // Plain text, so a caption is never read as markup; paintEvent draws the raw text as well.
    setTextFormat(Qt::PlainText);
}

FittedLabel* FittedLabel::add(QWidget* parent, const QString& name, const QString& caption, const QFont& font,
                              const QColor& colour, bool wrap)
{
    auto* label = new FittedLabel(caption, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Look::setTextColour(label, colour);
    return label;
}

QFont FittedLabel::fittedFont() const
{
    const QRect area = contentsRect();
    if (m_fittedText == text() && m_fittedSize == area.size() && m_fittedFor == font())
        return m_fitted;

    // Wrap enters the flags only when the label wraps, so a single-line label is fitted as one
    // line.
    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    m_fittedText = text();
    m_fittedSize = area.size();
    m_fittedFor = font();
    m_fitted = Look::fittedFont(font(), area, flags, text(), kSmallestPoints);
    return m_fitted;
}

void FittedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(fittedFont());
    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(), foregroundRole());
    // A label that takes the focus shows it, as a button does.
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
