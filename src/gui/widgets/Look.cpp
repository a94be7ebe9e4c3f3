#include "gui/widgets/Look.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Look {

namespace {

// What a fit depends on. The same label text is fitted again in every new
// window; the answer is kept for the whole run.
struct FitKey {
    QString font;
    QSize area;
    int flags;
    QString text;
    double smallest;
    int dpi;

    bool operator==(const FitKey&) const = default;
};

size_t qHash(const FitKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.area.width(), key.area.height(), key.flags, key.text, key.smallest, key.dpi);
}

// The labels' texts are the program's own, so the answers stay few; the
// bound only keeps a run that fits unusual texts from growing without end.
constexpr qsizetype kKeptFits = 512;

bool fits(const QFont& font, const QRect& area, int flags, const QString& text)
{
    const QRectF needed = QFontMetricsF(font).boundingRect(QRectF(area), flags, text);
    return needed.width() <= area.width() + 0.5 && needed.height() <= area.height() + 0.5;
}

} // namespace

int px(int twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

QRect rectFromTwips(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(rectFromTwips(left, top, width, height));
}

QRect rectFromTwips(const TwipsRect& twips)
{
    return rectFromTwips(twips.left, twips.top, twips.width, twips.height);
}

void place(QWidget* widget, PlacementTable table)
{
    const QString name = widget->objectName();
    const auto row = std::find_if(table.begin(), table.end(), [&name](const Placement& placement) {
        const std::string_view design = placement.name.view();
        return name == QLatin1String(design.data(), static_cast<qsizetype>(design.size()));
    });
    // Every window is built by the tests, so a control left out of its table
    // stops them at once instead of standing unseen in a corner.
    if (row == table.end())
        qFatal("No place for control \"%s\" in its window's table", qPrintable(name));
    if (row->twips.width == OwnSize) {
        widget->move(px(row->twips.left), px(row->twips.top));
        widget->adjustSize();
        return;
    }
    widget->setGeometry(rectFromTwips(row->twips));
}

void setClientSize(QWidget* window, int width, int height)
{
    window->setFixedSize(px(width), px(height));
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

QStringList installedFamilies(const QStringList& wanted)
{
    // A family Qt cannot find costs a fontconfig fallback search for every
    // size and weight asked for, a good part of start-up. Naming the first
    // installed family alone shows the same glyphs without that search.
    // The list of installed families, unlike QFontDatabase::hasFamily, asks
    // fontconfig for no alias resolution.
    const QStringList installed = QFontDatabase::families();
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        if (installed.contains(wanted.at(i), Qt::CaseInsensitive))
            return wanted.mid(i);
    }
    return wanted;
}

QFont verdana(double points, bool bold, bool underline)
{
    static const QStringList families = installedFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QFont msSansSerif(double points, bool bold)
{
    static const QStringList families = installedFamilies(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("DejaVu Sans")});
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont fittedFont(const QFont& font, const QRect& area, int flags, const QString& text, double smallest)
{
    // Pixel-sized fonts are left as they are.
    if (font.pointSizeF() <= smallest)
        return font;

    static QHash<FitKey, double> kept;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const FitKey key{font.toString() + font.families().join(QLatin1Char(',')), area.size(), flags, text, smallest,
                     screen ? qRound(screen->logicalDotsPerInchY()) : 0};
    QFont candidate = font;
    if (const auto found = kept.constFind(key); found != kept.cend()) {
        candidate.setPointSizeF(*found);
        return candidate;
    }

    // Point sizes that round to the same pixel size draw alike, so a size that
    // did not fit rules out the others of its pixel size without measuring.
    int tooLargePixels = -1;
    while (candidate.pointSizeF() > smallest) {
        const int pixels = QFontInfo(candidate).pixelSize();
        if (pixels != tooLargePixels) {
            if (fits(candidate, area, flags, text))
                break;
            tooLargePixels = pixels;
        }
        candidate.setPointSizeF(std::max(smallest, candidate.pointSizeF() - 0.25));
    }
    if (kept.size() >= kKeptFits)
        kept.clear();
    kept.insert(key, candidate.pointSizeF());
    return candidate;
}

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void pressButtonsOnEnter(QWidget* window)
{
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        button->setAutoDefault(true);
        button->setDefault(false);
    }
}

QIcon programIcon()
{
    // Drawn from the vector icon at build time, at the sizes windows ask for.
    return pngIcon(QStringLiteral(":/corvalen/icon/%1.png"), {16, 32, 48, 64});
}

QIcon pngIcon(const QString& pattern, std::initializer_list<int> sizes)
{
    QIcon icon;
    for (const int size : sizes) {
        const QImage image = readPng(pattern.arg(size));
        if (image.isNull())
            return {};
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QImage readPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace Look
