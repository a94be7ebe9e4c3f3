/*
 * Builds the forum caption from the site root and turns designed captions into their shown text.
 */
#include "core/publisher/BannerText.h"

#include "core/publisher/PageUrl.h"

namespace BannerText {

std::string forumCaption(bool finalFullStop)
{
    std::string caption = "The Most Popular Online Mystic Discussion Forum. Click Here To Visit ";
    caption.append(Publisher::siteRoot()).append(finalFullStop ? " Now." : " Now");
    return caption;
}

// For example, "Put &&  link" shows as "Put &  link" and "E&xit" as "Exit". A lone "&" at the very
// end is dropped.
std::string shownCaption(std::string_view caption)
{
    std::string shown;
    shown.reserve(caption.size());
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

} // namespace BannerText
