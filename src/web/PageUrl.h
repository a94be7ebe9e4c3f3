#pragma once

#include <string>
#include <string_view>

// Addresses of the publisher's pages. Callers name a page operation of modHelp,
// never a URL.
namespace modHelp {

// Scheme and host of the publisher's site, no trailing slash; set at build time.
std::string_view SiteRoot();

// SiteRoot + "/corvalen/ssd.php?page=" + key.
std::string PageUrl(std::string_view pageKey);

namespace PageKey {
inline constexpr std::string_view Home = "home-page";
inline constexpr std::string_view Help = "help-web-page";
inline constexpr std::string_view Download = "download-web-page";
inline constexpr std::string_view Donate = "donate";
inline constexpr std::string_view CoBrand = "co-brand";
inline constexpr std::string_view FullBrand = "fully-branded";
inline constexpr std::string_view OtherPrograms = "starloom";
inline constexpr std::string_view ReferAFriend = "qzsl-refer-a-friend";
} // namespace PageKey

} // namespace modHelp
