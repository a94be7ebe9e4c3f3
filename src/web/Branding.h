#pragma once

class LinkLabel;
class QFrame;
class QWidget;

namespace platform {
class Platform;
}

// The forum link across the top and the banner band along the bottom that the
// main, results and report windows carry, wired to their publisher pages.
namespace Branding {

// Positions are in twips; label rectangles are relative to the band.
struct Rect {
    int left, top, width, height;
};

struct Band {
    QFrame* fraFullBrand = nullptr;
    LinkLabel* lblCobrand = nullptr;
    LinkLabel* lblFullBrand = nullptr;
};

LinkLabel* AddForumLabel(QWidget* window, platform::Platform& platform, Rect where, bool finalFullStop);

// Both labels are opaque and lie on top of each other; lblFullBrand is created
// last, so it starts in front.
Band AddBand(QWidget* window, platform::Platform& platform, Rect band, Rect cobrand, Rect fullBrand);

} // namespace Branding
