/*
 * Builds the forum link shown at the top of a window and the dark red banner band with its two
 * links, giving every label the same wrapped, centred, silver look through one local helper. Each
 * click is connected to a modHelp page opener with the label itself as the connection's context,
 * so the connection ends when the label is deleted. The lambdas capture the Platform by reference,
 * so it must outlive every label made here.
 */
#include "web/Branding.h"

#include "app/LinkLabel.h"
#include "app/Look.h"
#include "web/BrandingText.h"
#include "web/modHelp.h"

#include <QFrame>

namespace Branding {

namespace {

LinkLabel* MakeLink(QWidget* parent, const std::string& caption, const char* name)
{
    auto* label = new LinkLabel(QString::fromStdString(caption), parent);
    label->setObjectName(QLatin1String(name));
    label->setAccessibleName(label->text());
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFont(Look::Verdana(8.25, true, true));
    Look::SetTextColour(label, Look::Colour::Silver);
    return label;
}

} // namespace

LinkLabel* AddForumLabel(QWidget* window, platform::Platform& platform, Rect where, bool finalFullStop)
{
    LinkLabel* label = MakeLink(window, ForumCaption(finalFullStop), "Label14");
    // Placing must come before the font fit: FittedFont measures contentsRect, which has the
    // intended size only once the label has its final geometry.
    Look::Place(label, where.left, where.top, where.width, where.height);
    // The caption carries the whole site address; keep its last words in view.
    label->setFont(Look::FittedFont(label->font(), label->contentsRect(),
                                    static_cast<int>(label->alignment()) | Qt::TextWordWrap, label->text()));
    QObject::connect(label, &LinkLabel::clicked, label, [&platform] { modHelp::OpenHomePage(platform); });
    return label;
}

Band AddBand(QWidget* window, platform::Platform& platform, Rect band, Rect cobrand, Rect fullBrand)
{
    Band result;
    // Both labels are children of this frame, so moving, hiding or deleting the frame takes them
    // along with it.
    result.fraFullBrand = new QFrame(window);
    result.fraFullBrand->setObjectName(QStringLiteral("fraFullBrand"));
    result.fraFullBrand->setFrameShape(QFrame::NoFrame);
    Look::Place(result.fraFullBrand, band.left, band.top, band.width, band.height);
    Look::SetBackground(result.fraFullBrand, Look::Colour::DarkRed);

    result.lblCobrand = MakeLink(result.fraFullBrand, ShownCaption(CobrandCaption), "lblCobrand");
    Look::Place(result.lblCobrand, cobrand.left, cobrand.top, cobrand.width, cobrand.height);
    Look::SetBackground(result.lblCobrand, Look::Colour::DarkRed);
    QObject::connect(result.lblCobrand, &LinkLabel::clicked, result.lblCobrand,
                     [&platform] { modHelp::OpenCoBrandPage(platform); });

    result.lblFullBrand = MakeLink(result.fraFullBrand, ShownCaption(FullBrandCaption), "lblFullBrand");
    Look::Place(result.lblFullBrand, fullBrand.left, fullBrand.top, fullBrand.width, fullBrand.height);
    Look::SetBackground(result.lblFullBrand, Look::Colour::DarkRed);
    QObject::connect(result.lblFullBrand, &LinkLabel::clicked, result.lblFullBrand,
                     [&platform] { modHelp::OpenFullBrandPage(platform); });
    return result;
}

} // namespace Branding
