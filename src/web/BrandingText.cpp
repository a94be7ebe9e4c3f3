/*
 * Builds the caption texts of the branding labels: the forum sentence that ends with the site
 * root, and captions with their accelerator ampersands removed.
 */
#include "web/BrandingText.h"

#include "web/PageUrl.h"

namespace Branding {

std::string ForumCaption(bool finalFullStop)
{
    std::string caption = "The Most Popular Online Mystic Discussion Forum. Click Here To Visit ";
    caption.append(modHelp::SiteRoot()).append(finalFullStop ? " Now." : " Now");
    return caption;
}

std::string ShownCaption(std::string_view caption)
{
    std::string shown;
    shown.reserve(caption.size());
    // A lone & is dropped and && becomes one &, so "Co&&brand &Now" gives "Co&brand Now"; a
    // trailing & also vanishes.
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                shown += '&';
                ++i;
            }
            continue;
        }
        shown += caption[i];
    }
    return shown;
}

} // namespace Branding
