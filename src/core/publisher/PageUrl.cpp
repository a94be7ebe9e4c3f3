/*
 * Builds publisher page addresses from the build-time site root and a page key, which is appended
 * without encoding.
 */
#include "core/publisher/PageUrl.h"

#include "core/ProgramInfo.h"

namespace Publisher {

std::string_view siteRoot()
{
    return ProgramInfo::kSiteRoot;
}

std::string pageUrl(std::string_view pageKey)
{
    std::string url(siteRoot());
    url.append("/corvalen/ssd.php?page=").append(pageKey);
    return url;
}

} // namespace Publisher
