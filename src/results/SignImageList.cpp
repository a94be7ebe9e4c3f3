/*
 * Maps image-list items 1 to 12 to sign names and back, and renders each sign's vector picture on
 * request. Both Picture overloads end in the item form, so an unknown name or out-of-range item
 * gives a null pixmap.
 */
#include "results/SignImageList.h"

#include "reading/modCoworkerCompatibility.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace SignImageList {

QString Key(int item)
{
    if (item < 1 || item > ItemCount)
        return {};
    const std::string_view name = modCoworkerCompatibility::SignNames[item - 1];
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

int Item(const QString& key)
{
    const std::optional<SignIndex> sign = modCoworkerCompatibility::FindSign(key.toStdString());
    // No match gives 0, which Key rejects, so Picture then returns a null pixmap.
    return sign ? *sign + 1 : 0;
}

QPixmap Picture(int item, qreal devicePixelRatio)
{
    const QString key = Key(item);
    if (key.isEmpty())
        return {};
    // A zero or negative ratio is treated as 1.
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // At ratio 1.5 this is lround(300), a 300-pixel square; setting the ratio afterwards makes it
    // measure 200 logical pixels.
    const int pixels = static_cast<int>(std::lround(PictureSize * ratio));
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    // The resource name is the lower-cased sign name.
    QSvgRenderer renderer(QStringLiteral(":/corvalen/signs/%1.svg").arg(key.toLower()));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QPixmap Picture(const QString& key, qreal devicePixelRatio)
{
    return Picture(Item(key), devicePixelRatio);
}

} // namespace SignImageList
