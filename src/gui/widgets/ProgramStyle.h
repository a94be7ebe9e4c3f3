#pragma once

#include <QProxyStyle>

#include <QPixmap>

#include <optional>

// The style Qt chose (Fusion, or what -style or QT_STYLE_OVERRIDE names),
// unchanged on screen. Two pictures that the main window needs at once are
// read as PNG here: the menu bar's overflow arrow, which every menu bar makes
// when it is built, and Fusion's group box frame. Loaded by file name, each
// would make Qt load every image-format plugin, and the libraries they need,
// into each start-up, only to ask whether one would rather read a PNG.
class ProgramStyle final : public QProxyStyle {
    Q_OBJECT

public:
    explicit ProgramStyle(const QString& baseStyle);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // Wraps the application's current style, once; call it after
    // QApplication and before the first window.
    static void install();

private:
    // Fusion's frame picture, read on first use; null when the base style is
    // not Fusion or the picture is missing, and Qt draws the frame itself.
    const QPixmap* groupBoxFrame() const;

    mutable std::optional<QPixmap> m_groupBoxFrame;
};
