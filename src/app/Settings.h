#pragma once

#include <string>
#include <string_view>

namespace platform {
class Platform;
}

// The program's settings: section "Settings" under the application name, key
// and value both stored in encodeText form. A missing entry reads as empty text.
namespace Settings {

std::string read(platform::Platform& platform, std::string_view key);
// Returns false when the store could not be written.
bool write(platform::Platform& platform, std::string_view key, std::string_view value);

} // namespace Settings
