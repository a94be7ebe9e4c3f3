#include "report/ReadingFiles.h"

namespace ReadingFiles {

void SaveReading(Application&, QWidget*) {}
void OpenReading(Application&, frmMain&) {}

} // namespace ReadingFiles
