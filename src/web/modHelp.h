#pragma once

#include <string_view>

namespace platform {
class Platform;
}

// The page operations behind menus and link labels. Failures to open a page
// are silent: the click simply has no effect.
namespace modHelp {

void ShellOpenUrl(platform::Platform& platform, std::string_view url);
void OpenPublisherPage(platform::Platform& platform, std::string_view pageKey);

void OpenHomePage(platform::Platform& platform);
void OpenHelpPage(platform::Platform& platform);
void OpenDownloadPage(platform::Platform& platform);
void OpenDonatePage(platform::Platform& platform);
void OpenCoBrandPage(platform::Platform& platform);
void OpenFullBrandPage(platform::Platform& platform);
void OpenOtherProgramsPage(platform::Platform& platform);

} // namespace modHelp
