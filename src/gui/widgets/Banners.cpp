/*
 * Builds the forum link and the two-offer banner band on a window, each a styled clickable label
 * that opens a publisher page through the given platform. makeLink gives every label the same
 * font, colour and wrapping, and copies its caption into its accessible name. The lambdas hold the
 * platform by reference, so the platform must outlive the labels. Each connection uses its label
 * as context and ends when that label is destroyed.
 */
#include "gui/widgets/Banners.h"

#include "core/publisher/BannerText.h"
#include "gui/widgets/LinkLabel.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/PublisherPages.h"

#include <QFrame>

namespace Banners {

namespace {

LinkLabel* makeLink(QWidget* parent, const std::string& caption, const char* name)
{
    auto* label = new LinkLabel(QString::fromStdString(caption), parent);
    label->setObjectName(QLatin1String(name));
    label->setAccessibleName(label->text());
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFont(Look::verdana(8.25, true, true));
    Look::setTextColour(label, Look::Colour::Silver);
    return label;
}

} // namespace

void Band::putInFront(BannerDraw::InFront offer) const
{
    switch (offer) {
    case BannerDraw::InFront::CoBrand:
        // raise moves the offer above its sibling in the frame. Both offers share one placement,
        // so only the raised one shows.
        coBrandOffer->raise();
        break;
    case BannerDraw::InFront::FullBrand:
        fullBrandOffer->raise();
        break;
    case BannerDraw::InFront::Unchanged:
        break;
    }
}

LinkLabel* addForumLink(QWidget* window, platform::Platform& platform, PlacementTable placements, bool finalFullStop)
{
    LinkLabel* label = makeLink(window, BannerText::forumCaption(finalFullStop), "Label14");
    // The label is placed before the font is fitted, so contentsRect already has the size from the
    // table that the font is fitted to.
    Look::place(label, placements);
    // The caption carries the whole site address; keep its last words in view.
    label->setFont(Look::fittedFont(label->font(), label->contentsRect(),
                                    static_cast<int>(label->alignment()) | Qt::TextWordWrap, label->text()));
    QObject::connect(label, &LinkLabel::clicked, label, [&platform] { PublisherPages::openHomePage(platform); });
    return label;
}

Band addBand(QWidget* window, platform::Platform& platform, PlacementTable placements)
{
    Band result;
    result.frame = new QFrame(window);
    result.frame->setObjectName(QStringLiteral("fraFullBrand"));
    result.frame->setFrameShape(QFrame::NoFrame);
    Look::place(result.frame, placements);
    Look::setBackground(result.frame, Look::Colour::DarkRed);

    result.coBrandOffer = makeLink(result.frame, BannerText::shownCaption(BannerText::CobrandCaption), "lblCobrand");
    Look::place(result.coBrandOffer, placements);
    // Each offer paints its own dark red background, so the offer behind is hidden instead of
    // showing through.
    Look::setBackground(result.coBrandOffer, Look::Colour::DarkRed);
    QObject::connect(result.coBrandOffer, &LinkLabel::clicked, result.coBrandOffer,
                     [&platform] { PublisherPages::openCoBrandPage(platform); });

    result.fullBrandOffer =
        makeLink(result.frame, BannerText::shownCaption(BannerText::FullBrandCaption), "lblFullBrand");
    Look::place(result.fullBrandOffer, placements);
    Look::setBackground(result.fullBrandOffer, Look::Colour::DarkRed);
    QObject::connect(result.fullBrandOffer, &LinkLabel::clicked, result.fullBrandOffer,
                     [&platform] { PublisherPages::openFullBrandPage(platform); });
    return result;
}

} // namespace Banners
