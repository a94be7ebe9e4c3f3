#pragma once

// Screen readers announce a window when a frame or a dialog becomes active.
// Qt publishes a window that is a plain QWidget with the role of a filler;
// from publish() on, a window whose class derives from QWidget with Q_OBJECT
// is published as a frame, or as a dialog when it is a dialog or modal.
// Windows over QDialog are dialogs already. Call once, after QApplication.
namespace WindowRoles {

void publish();

} // namespace WindowRoles
