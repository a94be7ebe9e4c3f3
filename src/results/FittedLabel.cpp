#include "results/FittedLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

constexpr double kSmallestPoints = 6.0;
constexpr double kStep = 0.25;

} // namespace

FittedLabel::FittedLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

QFont FittedLabel::fittedFont() const
{
    const QRect area = contentsRect();
    if (m_fittedText == text() && m_fittedSize == area.size() && m_fittedFor == font())
        return m_fitted;

    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    QFont candidate = font();
    // Pixel-sized fonts are left as they are.
    while (candidate.pointSizeF() > kSmallestPoints) {
        const QRectF needed = QFontMetricsF(candidate).boundingRect(QRectF(area), flags, text());
        if (needed.width() <= area.width() + 0.5 && needed.height() <= area.height() + 0.5)
            break;
        candidate.setPointSizeF(std::max(kSmallestPoints, candidate.pointSizeF() - kStep));
    }
    m_fittedText = text();
    m_fittedSize = area.size();
    m_fittedFor = font();
    m_fitted = candidate;
    return m_fitted;
}

void FittedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(fittedFont());
    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(), foregroundRole());
}
