#pragma once

#include "gui/widgets/Placement.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QStringList>

#include <initializer_list>

class QWidget;
class QIcon;
class QImage;
class QString;

// The classic form look: geometry in twips, Verdana fonts, flat colours.
namespace Look {

// 15 twips are one logical pixel; Qt scales logical pixels for high DPI.
int px(int twips);
QRect rectFromTwips(int left, int top, int width, int height);
void place(QWidget* widget, int left, int top, int width, int height);
QRect rectFromTwips(const TwipsRect& twips);
// Places the control where its window's table puts its objectName; a control
// of OwnSize width takes the size of its own text there.
void place(QWidget* widget, PlacementTable table);
// Fixes the window's client area to the given twips.
void setClientSize(QWidget* window, int width, int height);
void centreOnScreen(QWidget* window);

// The wanted font families from the first one installed on, or all of them
// when none is.
QStringList installedFamilies(const QStringList& wanted);
// Verdana where it is installed, else a common stand-in, so other systems
// look close.
QFont verdana(double points, bool bold = false, bool underline = false);
QFont msSansSerif(double points, bool bold = false);

// The font, made smaller in quarter points down to `smallest`, in which the
// text fits the area with the given alignment and wrap flags. Where the
// fallback font is wider than the designed one, text still shows whole.
QFont fittedFont(const QFont& font, const QRect& area, int flags, const QString& text, double smallest = 6.0);

// An opaque background of the given colour.
void setBackground(QWidget* widget, const QColor& colour);
void setTextColour(QWidget* widget, const QColor& colour);

// Enter presses the focused button, as on classic forms, without any button
// becoming the default one.
void pressButtonsOnEnter(QWidget* window);

QIcon programIcon();
// A PNG, read as PNG: Qt otherwise loads every image-format plugin to ask
// whether one of them would rather read the file.
QImage readPng(const QString& path);
// An icon of the PNGs a pattern names with "%1" for each size; a null icon
// when one of them cannot be read.
QIcon pngIcon(const QString& pattern, std::initializer_list<int> sizes);

namespace Colour {
inline const QColor DarkBrown{86, 38, 22};
inline const QColor DarkRed{64, 0, 0};
inline const QColor Silver{192, 192, 192};
inline const QColor Grey{128, 128, 128};
inline const QColor Sand{172, 162, 151};
} // namespace Colour

} // namespace Look
