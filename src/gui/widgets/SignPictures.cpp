#include "gui/widgets/SignPictures.h"

#include "core/reading/ReadingTables.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <cmath>

namespace SignPictures {

QString key(int item)
{
    if (item < 1 || item > ItemCount)
        return {};
    return QString::fromUtf8(ReadingTables::SignNames[item - 1]);
}

int itemOf(const QString& key)
{
    const std::optional<SignIndex> sign = ReadingTables::findSign(key.toStdString());
    return sign ? *sign + 1 : 0;
}

QPixmap picture(int item, qreal devicePixelRatio)
{
    const QString key = SignPictures::key(item);
    if (key.isEmpty())
        return {};
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // Every results window shows two pictures; a sign met before is taken from
    // Qt's pixmap cache instead of being drawn again.
    const QString cacheKey = QStringLiteral("corvalen-sign-%1-%2").arg(item).arg(ratio);
    QPixmap pixmap;
    if (QPixmapCache::find(cacheKey, &pixmap))
        return pixmap;

    const int pixels = static_cast<int>(std::lround(PictureSize * ratio));
    pixmap = QPixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/corvalen/signs/%1.svg").arg(key.toLower()));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    QPixmapCache::insert(cacheKey, pixmap);
    return pixmap;
}

QPixmap picture(const QString& key, qreal devicePixelRatio)
{
    return picture(itemOf(key), devicePixelRatio);
}

} // namespace SignPictures
