#pragma once

#include <QPixmap>
#include <QString>

// The image list IMG of the results window: twelve sign pictures of 200 x 200
// pixels, items 1 to 12 in SignNames order, each keyed by its sign name.
// Pictures are drawn from their vector sources when asked for, so nothing is
// built before a reading needs it.
namespace SignImageList {

inline constexpr int ItemCount = 12;
inline constexpr int PictureSize = 200;

// The sign name of item 1 to 12; empty outside that range.
QString Key(int item);
// The item of a sign name (exact match), or 0 when there is none.
int Item(const QString& key);

// The picture of an item at the given device pixel ratio: 200 x 200 logical
// pixels, sharp on high-DPI screens. A null pixmap outside 1 to 12.
QPixmap Picture(int item, qreal devicePixelRatio = 1.0);
QPixmap Picture(const QString& key, qreal devicePixelRatio = 1.0);

} // namespace SignImageList
