/*
 * Every page address is built on one site root, which the CORVALEN_SITE_ROOT definition fixes at
 * build time.
 */
#include "web/PageUrl.h"

namespace modHelp {

std::string_view SiteRoot()
{
    return CORVALEN_SITE_ROOT;
}

std::string PageUrl(std::string_view pageKey)
{
    std::string url(SiteRoot());
    url.append("/corvalen/ssd.php?page=").append(pageKey);
    return url;
}

} // namespace modHelp
