#pragma once

class QAction;
class QColor;
class QObject;
class QMenu;
class QMenuBar;
class QPushButton;
class QWidget;

namespace platform {
class Platform;
}

// Classic form habits that the windows of the reading flow share.
namespace ClassicWindow {

// Puts the menu bar above a client area of the given size in twips; the window
// is exactly as large as both and cannot be resized. Controls go on the
// returned client area.
QWidget* addClientArea(QWidget* window, QMenuBar* menuBar, int widthTwips, int heightTwips);

// A fixed single border: title bar with minimise and close, no maximise.
void fixedSingleBorder(QWidget* window);

// The desktop's own colours for a control that would otherwise inherit the
// window's dark colours (menu bar, text boxes, lists, buttons).
void useSystemColours(QWidget* widget);

// A menu-bar entry claims its Alt+letter even while disabled; when a button of
// the same window carries the same access key, the key presses the button.
void giveAccessKeyToButton(QMenuBar* menuBar, QPushButton* button);

// What the main and results windows share as classic forms: a fixed single
// border, the program's caption, icon and font, and the given background.
void setUpReadingWindow(QWidget* window, const char* name, const QColor& background);

// The window's menu bar, in the desktop's colours, with its "&File" menu.
QMenuBar* addMenuBar(QWidget* window, QMenu*& fileMenu);

// A menu entry or menu-bar item with its object name.
QAction* addAction(QWidget* menu, const char* name, const char* caption);

// A push button with its object name and an accessible name without the
// access-key marker, in the desktop's colours.
QPushButton* addButton(QWidget* parent, const char* name, const char* caption);

// The "&Help" menu and the "&Donate" and "Make Money &Online" items that the
// main and results windows share, wired to their publisher pages. Returns
// "&About Software", which the window connects itself.
QAction* addPublisherMenus(QMenuBar* menuBar, QObject* window, platform::Platform& platform, const char* firstSeparator,
                           const char* secondSeparator);

} // namespace ClassicWindow
