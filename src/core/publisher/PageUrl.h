#pragma once

#include <string>
#include <string_view>

// Addresses of the publisher's pages. Windows name a page operation of
// PublisherPages, never a URL.
namespace Publisher {

// Scheme and host of the publisher's site, no trailing slash; set at build time.
std::string_view siteRoot();

// siteRoot() + "/corvalen/ssd.php?page=" + key.
std::string pageUrl(std::string_view pageKey);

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

} // namespace Publisher
