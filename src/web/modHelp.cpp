/*
 * Turns a page key into an address and has the platform open it. Each Open...Page wrapper passes
 * one PageKey to OpenPublisherPage. OpenPublisherPage builds the address with PageUrl and hands it
 * to ShellOpenUrl, which converts it for platform.openUrl.
 */
#include "web/modHelp.h"

#include "platform/Platform.h"
#include "web/PageUrl.h"

namespace modHelp {

void ShellOpenUrl(platform::Platform& platform, std::string_view url)
{
    // The view's explicit length is passed because a string_view need not end in a NUL; its bytes
    // are read as UTF-8.
    platform.openUrl(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())));
}

void OpenPublisherPage(platform::Platform& platform, std::string_view pageKey)
{
    ShellOpenUrl(platform, PageUrl(pageKey));
}

void OpenHomePage(platform::Platform& platform) { OpenPublisherPage(platform, PageKey::Home); }
void OpenHelpPage(platform::Platform& platform) { OpenPublisherPage(platform, PageKey::Help); }
void OpenDownloadPage(platform::Platform& platform) { OpenPublisherPage(platform, PageKey::Download); }
void OpenDonatePage(platform::Platform& platform) { OpenPublisherPage(platform, PageKey::Donate); }
void OpenCoBrandPage(platform::Platform& platform) { OpenPublisherPage(platform, PageKey::CoBrand); }
void OpenFullBrandPage(platform::Platform& platform) { OpenPublisherPage(platform, PageKey::FullBrand); }
void OpenOtherProgramsPage(platform::Platform& platform) { OpenPublisherPage(platform, PageKey::OtherPrograms); }

} // namespace modHelp
