#pragma once

class QTextEdit;
class QWidget;

namespace platform {
class Platform;
}

// Clickable web addresses in a rich-text box. While switched on, the box's
// http and https addresses are shown as links, kept up to date as its text
// changes, and a left-button press on one opens it in the browser. One box at
// a time: the report window switches it on when it loads and off when it goes.
namespace ReportLinks {

// ownerWindow is the window the box belongs to; the link handling lives no
// longer than it. Switching on while on first switches the earlier box off.
void enable(platform::Platform& platform, QTextEdit* textWindow, QWidget* ownerWindow);

// Does nothing while link clicks are off.
void disable();

bool isEnabled();
// The box whose links are handled, or null while link clicks are off.
QTextEdit* textBox();

} // namespace ReportLinks
