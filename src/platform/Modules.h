#pragma once

class QLibrary;
class QLoggingCategory;

namespace platform {

// One of the program's own modules (libcorvalen_*.so), which hold what an
// ordinary start never needs. It is looked for beside the executable, as in
// the build tree, then in the installed module folder. Once loaded it stays
// loaded and is returned again; a module that cannot be loaded gives null,
// with the reason logged under the caller's category, and is tried afresh
// next time.
QLibrary* loadModule(const char* fileName, const QLoggingCategory& log);

} // namespace platform
