#include "gui/widgets/SignPictures.h"

#include "core/reading/ReadingTables.h"
#include "gui/widgets/Look.h"

#include <QImage>
#include <QPixmapCache>

#include <array>
#include <cmath>

namespace SignPictures {

namespace {

// The sizes src/gui/CMakeLists.txt draws each picture in: device pixel ratios
// 1, 1.5, 2 and 3, smallest first.
constexpr std::array kDrawnSizes{200, 300, 400, 600};

// The drawn picture of a sign in the given size, or the next larger one
// (the largest above them all), scaled to that size.
QImage drawnPicture(const QString& key, int pixels)
{
    int drawn = kDrawnSizes.back();
    for (const int size : kDrawnSizes) {
        if (size >= pixels) {
            drawn = size;
            break;
        }
    }
    QImage image = Look::readPng(QStringLiteral(":/corvalen/signs/%1/%2.png").arg(key.toLower()).arg(drawn));
    if (image.isNull() || drawn == pixels)
        return image;
    return image.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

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
    // Qt's pixmap cache instead of being decoded again.
    const QString cacheKey = QStringLiteral("corvalen-sign-%1-%2").arg(item).arg(ratio);
    QPixmap pixmap;
    if (QPixmapCache::find(cacheKey, &pixmap))
        return pixmap;

    const int pixels = static_cast<int>(std::lround(PictureSize * ratio));
    pixmap = QPixmap::fromImage(drawnPicture(key, pixels));
    if (pixmap.isNull())
        return pixmap;
    pixmap.setDevicePixelRatio(ratio);
    QPixmapCache::insert(cacheKey, pixmap);
    return pixmap;
}

QPixmap picture(const QString& key, qreal devicePixelRatio)
{
    return picture(itemOf(key), devicePixelRatio);
}

} // namespace SignPictures
