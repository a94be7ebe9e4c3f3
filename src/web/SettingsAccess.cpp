#include "web/SettingsAccess.h"

namespace modHelp {

std::string ReadSetting(platform::Platform&, std::string_view) { return {}; }
bool WriteSetting(platform::Platform&, std::string_view, std::string_view) { return false; }

} // namespace modHelp
