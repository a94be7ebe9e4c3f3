/*
 * Helpers that give each reading window a fixed-size layout and a fixed border, desktop colours on
 * its controls, menus and buttons with object names, and the shared Help, Donate and Make Money
 * Online items wired to publisher pages. The bar from addMenuBar is meant to go into
 * addClientArea, which places it above the client area. giveAccessKeyToButton puts one event
 * filter on both the menu bar and the button, so an access key that the menu bar also claims still
 * presses the button.
 */
#include "gui/widgets/ClassicWindow.h"

#include "core/ProgramInfo.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/PublisherPages.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QShortcutEvent>
#include <QVBoxLayout>

namespace ClassicWindow {

namespace {

// Qt sends an Alt+letter that two owners claim to one of them in turn, marked
// ambiguous; the button would then only take the focus. Whoever receives it,
// the button is pressed.
class AccessKeyToButton final : public QObject {
public:
    AccessKeyToButton(QMenuBar* menuBar, QPushButton* button)
        : QObject(button)
        , m_menuBar(menuBar)
        , m_button(button)
    {
        menuBar->installEventFilter(this);
        button->installEventFilter(this);
    }

protected:
    // Only a shortcut that matches the button's mnemonic is handled; for a caption "&Close" that
    // is Alt+C. Anything else returns false and is handled as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (shortcut->key() != QKeySequence::mnemonic(m_button->text()))
            return false;
        // The filter takes over when the menu bar received the key or Qt marked it ambiguous. An
        // unambiguous shortcut aimed at the button is left to the button's own handling.
        if (watched == m_menuBar || shortcut->isAmbiguous()) {
            // A hidden or disabled button does not consume the key, so the menu bar still gets it.
            if (!m_button->isEnabled() || !m_button->isVisible())
                return false;
            m_button->setFocus(Qt::ShortcutFocusReason);
            m_button->animateClick();
            // Returning true stops the event, so neither the menu bar nor Qt's focus-only handling
            // sees it.
            return true;
        }
        return false;
    }

private:
    QMenuBar* m_menuBar;
    QPushButton* m_button;
};

} // namespace

QWidget* addClientArea(QWidget* window, QMenuBar* menuBar, int widthTwips, int heightTwips)
{
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // SetFixedSize holds the window at the layout's size hint, menu bar plus client area, which is
    // what makes it unresizable.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setMenuBar(menuBar);
    auto* client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    Look::setClientSize(client, widthTwips, heightTwips);
    layout->addWidget(client);
    return client;
}

void fixedSingleBorder(QWidget* window)
{
    // CustomizeWindowHint shows only the listed buttons, and leaving out the maximise hint removes
    // that button.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void useSystemColours(QWidget* widget)
{
    // Every role is set explicitly: roles left unset would still be inherited.
    const QPalette system = QApplication::palette(widget);
    // Starts from a default palette and copies every group and role from the application's palette
    // for this widget's class.
    QPalette palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        const auto colourGroup = static_cast<QPalette::ColorGroup>(group);
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourRole = static_cast<QPalette::ColorRole>(role);
            if (colourRole == QPalette::NoRole)
                continue;
            palette.setColor(colourGroup, colourRole, system.color(colourGroup, colourRole));
        }
    }
    widget->setPalette(palette);
}

void giveAccessKeyToButton(QMenuBar* menuBar, QPushButton* button)
{
    // No pointer is kept because the filter is parented to the button and is deleted with it.
    new AccessKeyToButton(menuBar, button);
}

void setUpReadingWindow(QWidget* window, const char* name, const QColor& background)
{
    window->setObjectName(QLatin1String(name));
    fixedSingleBorder(window);
    window->setWindowTitle(QString::fromUtf8(ProgramInfo::kWindowCaption));
    window->setWindowIcon(Look::programIcon());
    window->setFont(Look::verdana(8.25));
    Look::setBackground(window, background);
}

QMenuBar* addMenuBar(QWidget* window, QMenu*& fileMenu)
{
    auto* menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    useSystemColours(menuBar);
    fileMenu = menuBar->addMenu(QStringLiteral("&File"));
    fileMenu->setObjectName(QStringLiteral("mnuFile"));
    return menuBar;
}

// Takes a QWidget so that both a QMenu and a QMenuBar can receive the action; on a menu bar it
// becomes a top-level item.
QAction* addAction(QWidget* menu, const char* name, const char* caption)
{
    auto* action = new QAction(QString::fromUtf8(caption), menu);
    action->setObjectName(QLatin1String(name));
    menu->addAction(action);
    return action;
}

QPushButton* addButton(QWidget* parent, const char* name, const char* caption)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QLatin1String(name));
    // A caption "&Close" gives the accessible name "Close".
    button->setAccessibleName(QString::fromUtf8(caption).remove(QLatin1Char('&')));
    useSystemColours(button);
    return button;
}

QAction* addPublisherMenus(QMenuBar* menuBar, QObject* window, platform::Platform& platform, const char* firstSeparator,
                           const char* secondSeparator)
{
    QMenu* help = menuBar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* online = addAction(help, "mnuOnline", "&Online Help");
    QAction* visit = addAction(help, "mnuVisit", "&Visit Us Online");
    help->addSeparator()->setObjectName(QLatin1String(firstSeparator));
    QAction* update = addAction(help, "mnuUpdate", "Check for Software &Update");
    help->addSeparator()->setObjectName(QLatin1String(secondSeparator));
    QAction* about = addAction(help, "mnuAbout", "&About Software");
    QAction* donate = addAction(menuBar, "mnuDonate", "&Donate");
    QAction* makeMoney = addAction(menuBar, "mnuMakeMoney", "Make Money &Online");
    // Shown greyed: the offer is not available from these menus.
    makeMoney->setEnabled(false);

    // Each lambda holds the platform by reference, so the platform must outlive the window. Using
    // the window as context ends the connections when the window is destroyed.
    QObject::connect(online, &QAction::triggered, window, [&platform] { PublisherPages::openHelpPage(platform); });
    QObject::connect(visit, &QAction::triggered, window, [&platform] { PublisherPages::openHomePage(platform); });
    QObject::connect(update, &QAction::triggered, window, [&platform] { PublisherPages::openDownloadPage(platform); });
    QObject::connect(donate, &QAction::triggered, window, [&platform] { PublisherPages::openDonatePage(platform); });
    QObject::connect(makeMoney, &QAction::triggered, window,
                     [&platform] { PublisherPages::openFullBrandPage(platform); });
    return about;
}

} // namespace ClassicWindow
