#pragma once

class QMenuBar;
class QPushButton;
class QWidget;

// Classic form habits that the windows of the reading flow share.
namespace WindowHabits {

// Puts the menu bar above a client area of the given size in twips; the window
// is exactly as large as both and cannot be resized. Controls go on the
// returned client area.
QWidget* AddClientArea(QWidget* window, QMenuBar* menuBar, int widthTwips, int heightTwips);

// A fixed single border: title bar with minimise and close, no maximise.
void FixedSingleBorder(QWidget* window);

// The desktop's own colours for a control that would otherwise inherit the
// window's dark colours (menu bar, text boxes, lists, buttons).
void UseSystemColours(QWidget* widget);

// A menu-bar entry claims its Alt+letter even while disabled; when a button of
// the same window carries the same access key, the key presses the button.
void GiveAccessKeyToButton(QMenuBar* menuBar, QPushButton* button);

} // namespace WindowHabits
