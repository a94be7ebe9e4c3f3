#pragma once

#include "core/publisher/BannerDraw.h"
#include "gui/widgets/Placement.h"

class LinkLabel;
class QFrame;
class QWidget;

namespace platform {
class Platform;
}

// The forum link across the top and the banner band along the bottom that the
// main, results and report windows carry, wired to their publisher pages.
namespace Banners {

// The band with its two offers, opaque and lying on top of each other.
struct Band {
    QFrame* frame = nullptr;
    LinkLabel* coBrandOffer = nullptr;
    LinkLabel* fullBrandOffer = nullptr;

    // Raises the drawn offer; Unchanged leaves the order as it is.
    void putInFront(BannerDraw::InFront offer) const;
};

// The link to the publisher's forum, named "Label14", placed from the
// window's table.
LinkLabel* addForumLink(QWidget* window, platform::Platform& platform, PlacementTable placements, bool finalFullStop);

// The band "fraFullBrand" with its offers "lblCobrand" and "lblFullBrand",
// placed from the window's table. The fully-branded offer is created last, so
// it starts in front.
Band addBand(QWidget* window, platform::Platform& platform, PlacementTable placements);

} // namespace Banners
