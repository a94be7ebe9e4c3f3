#pragma once

#include <string>
#include <string_view>

namespace platform {
class Platform;
}

// The program's settings: section "Settings" under the application name, key
// and value both stored in EncodeText form. A missing entry reads as empty text.
namespace modHelp {

std::string ReadSetting(platform::Platform& platform, std::string_view key);
// Returns false when the store could not be written.
bool WriteSetting(platform::Platform& platform, std::string_view key, std::string_view value);

} // namespace modHelp
