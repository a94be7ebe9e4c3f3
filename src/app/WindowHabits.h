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

// What the main and results windows share as classic forms: deleted when
// closed, a fixed single border, the program's caption, icon and font, and the
// given background.
void SetUpReadingWindow(QWidget* window, const char* name, const QColor& background);

// The window's menu bar, in the desktop's colours, with its "&File" menu.
QMenuBar* AddMenuBar(QWidget* window, QMenu*& fileMenu);

// A menu entry or menu-bar item with its object name.
QAction* AddAction(QWidget* menu, const char* name, const char* caption);

// A push button with its object name and an accessible name without the
// access-key marker, in the desktop's colours.
QPushButton* AddButton(QWidget* parent, const char* name, const char* caption);

// The "&Help" menu and the "&Donate" and "Make Money &Online" items that the
// main and results windows share, wired to their publisher pages; the window
// connects "&About Software" itself. The windows carry these entries as a base,
// so they are filled in place.
struct PublisherMenus {
    QMenu* mnuHelp = nullptr;
    QAction* mnuOnline = nullptr;
    QAction* mnuVisit = nullptr;
    QAction* mnuUpdate = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuDonate = nullptr;
    QAction* mnuMakeMoney = nullptr;
};
void AddPublisherMenus(PublisherMenus& menus, QMenuBar* menuBar, QObject* window, platform::Platform& platform,
                       const char* firstSeparator, const char* secondSeparator);

// Shows the about window modally over `parent` and waits for it to close.
void ShowAbout(platform::Platform& platform, QWidget* parent);

} // namespace WindowHabits
