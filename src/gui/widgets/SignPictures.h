#pragma once

#include <QPixmap>
#include <QString>

// The twelve sign pictures of the results window, 200 x 200 pixels, items 1
// to 12 in SignNames order, each keyed by its sign name.
// The build draws each picture from its vector source at device pixel ratios
// 1, 1.5, 2 and 3; any other ratio scales the next larger one. A picture is
// decoded when first asked for, so nothing is built before a reading needs it,
// and then kept in Qt's pixmap cache.
namespace SignPictures {

inline constexpr int ItemCount = 12;
inline constexpr int PictureSize = 200;

// The sign name of item 1 to 12; empty outside that range.
QString key(int item);
// The item of a sign name (exact match), or 0 when there is none.
int itemOf(const QString& key);

// The picture of an item at the given device pixel ratio: 200 x 200 logical
// pixels, sharp on high-DPI screens. A null pixmap outside 1 to 12.
QPixmap picture(int item, qreal devicePixelRatio = 1.0);
QPixmap picture(const QString& key, qreal devicePixelRatio = 1.0);

} // namespace SignPictures
