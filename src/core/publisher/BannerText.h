#pragma once

#include <string>
#include <string_view>

// Captions of the forum link and the two banner offers, as designed: "&&"
// stands for one ampersand, a single "&" marks an access key.
namespace BannerText {

inline constexpr std::string_view CobrandCaption =
    "Co-brand this software for your site.  Increase loyalty and traffic to your site. "
    "Put your site's name &&  link here. See \"Help\" for details.    "
    "Click Here for more info on co-branding.";

inline constexpr std::string_view FullBrandCaption =
    "Home Business Opportunity. Start your own Internet business and make money online. "
    "Get this software fully branded for your website. Click here for more details.";

// "The Most Popular Online Mystic Discussion Forum. Click Here To Visit <site> Now"
// with or without the final full stop.
std::string forumCaption(bool finalFullStop);

// The text a caption shows: "&&" becomes "&", a single "&" (an access-key
// marker) disappears.
std::string shownCaption(std::string_view caption);

} // namespace BannerText
