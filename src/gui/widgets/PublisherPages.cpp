/*
 * Opens publisher web pages in the desktop browser. Each named page function passes a page key to
 * openPage, which turns it into an address with Publisher::pageUrl and hands that to openUrl. When
 * the platform cannot start a browser, openUrl shows a stop box with selectable text so the user
 * can still copy the address.
 */
#include "gui/widgets/PublisherPages.h"

#include "core/publisher/PageUrl.h"
#include "platform/Platform.h"

namespace PublisherPages {

void openUrl(platform::Platform& platform, std::string_view url)
{
    const QString address = QString::fromUtf8(url);
    // A false return means no browser was started. The box is given no parent, so it does not
    // depend on any particular window still being open.
    if (!platform.openUrl(address))
        platform.messageBoxWithSelectableText(
            nullptr,
            QStringLiteral("No web browser could be started to show the page. Its address, to copy into a browser:\n\n")
                + address,
            platform::Icon::Stop);
}

void openPage(platform::Platform& platform, std::string_view pageKey)
{
    openUrl(platform, Publisher::pageUrl(pageKey));
}

void openHomePage(platform::Platform& platform)
{
    openPage(platform, Publisher::PageKey::Home);
}
void openHelpPage(platform::Platform& platform)
{
    openPage(platform, Publisher::PageKey::Help);
}
void openDownloadPage(platform::Platform& platform)
{
    openPage(platform, Publisher::PageKey::Download);
}
void openDonatePage(platform::Platform& platform)
{
    openPage(platform, Publisher::PageKey::Donate);
}
void openCoBrandPage(platform::Platform& platform)
{
    openPage(platform, Publisher::PageKey::CoBrand);
}
void openFullBrandPage(platform::Platform& platform)
{
    openPage(platform, Publisher::PageKey::FullBrand);
}
void openOtherProgramsPage(platform::Platform& platform)
{
    openPage(platform, Publisher::PageKey::OtherPrograms);
}

} // namespace PublisherPages
