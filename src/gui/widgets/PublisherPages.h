#pragma once

#include <string_view>

namespace platform {
class Platform;
}

// The page operations behind menus and link labels. When no web browser could
// be started, a box says so and shows the address for the user to copy.
namespace PublisherPages {

// Hands a complete URL to the desktop's browser.
void openUrl(platform::Platform& platform, std::string_view url);
void openPage(platform::Platform& platform, std::string_view pageKey);

void openHomePage(platform::Platform& platform);
void openHelpPage(platform::Platform& platform);
void openDownloadPage(platform::Platform& platform);
void openDonatePage(platform::Platform& platform);
void openCoBrandPage(platform::Platform& platform);
void openFullBrandPage(platform::Platform& platform);
void openOtherProgramsPage(platform::Platform& platform);

} // namespace PublisherPages
