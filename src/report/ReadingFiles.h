#pragma once

class Application;
class frmMain;
class QWidget;

// Saving the current reading's eight person fields to a .cwc file, and opening
// such a file back into the main window.
namespace ReadingFiles {

// Asks for a path and writes the current Reading; nothing is written when the
// user cancels, and a failure leaves any existing file untouched.
void SaveReading(Application& app, QWidget* parent);

// Asks for a .cwc file, fills the main window's eight controls from it and runs
// the compatibility action as a hand-over.
void OpenReading(Application& app, frmMain& window);

} // namespace ReadingFiles
