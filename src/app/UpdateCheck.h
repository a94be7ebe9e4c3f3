#pragma once

namespace platform {
class Platform;
}

namespace UpdateCheck {

// Asks about an update when the last reminder lies more than 14 days away,
// and opens the download page on Yes.
void remindOfUpdate(platform::Platform& platform);

} // namespace UpdateCheck
