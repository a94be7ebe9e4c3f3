#pragma once

#include <string_view>

// The last check before a link in the report goes to the browser.
namespace LinkCheck {

// True for an openable web address (WebAddress::isOpenable) whose host, as
// Qt's URL parser will hand it on, is the host written in the text. Qt turns
// numeric hosts such as "0x7f.1" or "2130706433" into "127.0.0.1" and decodes
// punycode; the user must get the page the text names, so such links stay
// shut. Letter case does not count: host names are case-insensitive.
bool opensAsWritten(std::string_view address);

} // namespace LinkCheck
