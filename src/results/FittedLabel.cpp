/*
 * Draws a label's plain text in a font shrunk just enough to fit its contents rectangle, no
 * smaller than 6 points. fittedFont caches the result against the text, size and font it was
 * computed for, so repeated paints skip the fitting.
 */
#include "results/FittedLabel.h"

#include "app/Look.h"

#include <QPainter>
#include <QStyle>

namespace {

constexpr double kSmallestPoints = 6.0;

} // namespace

FittedLabel::FittedLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

QFont FittedLabel::fittedFont() const
{
    const QRect area = contentsRect();
    // The cache is reused only while the text, contents size and base font all match what it was
    // fitted for.
    if (m_fittedText == text() && m_fittedSize == area.size() && m_fittedFor == font())
        return m_fitted;

    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    m_fittedText = text();
    m_fittedSize = area.size();
    m_fittedFor = font();
    m_fitted = Look::FittedFont(font(), area, flags, text(), kSmallestPoints);
    return m_fitted;
}

void FittedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(fittedFont());
    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    // Uses the same alignment and wrap flags as the fitting, so the drawn text takes the space
    // that was measured.
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(), foregroundRole());
}
