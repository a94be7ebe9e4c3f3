/*
 * Shared setup for the fixed-size classic forms of the reading flow. A window takes its attributes
 * from SetUpReadingWindow, its menu bar from AddMenuBar and AddPublisherMenus, and a client area
 * under that bar from AddClientArea. Controls come from AddButton and AddAction with object names
 * set. UseSystemColours copies the application palette into a widget so it stops inheriting the
 * window's background. AccessKeyToButton, installed by GiveAccessKeyToButton, watches both the
 * menu bar and a button so the button's Alt+letter presses it.
 */
#include "app/WindowHabits.h"

#include "app/Look.h"
#include "app/ProgramInfo.h"
#include "web/frmAbout.h"
#include "web/modHelp.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPalette>
#include <QPushButton>
#include <QShortcutEvent>
#include <QVBoxLayout>

namespace WindowHabits {

namespace {

// Qt sends an Alt+letter that two owners claim to one of them in turn, marked
// ambiguous; the button would then only take the focus. Whoever receives it,
// the button is pressed.
class AccessKeyToButton final : public QObject {
public:
    // Parented to the button, so the filter goes when the button does. It watches the menu bar
    // too, because either may receive the shortcut.
    AccessKeyToButton(QMenuBar* menuBar, QPushButton* button)
        : QObject(button)
        , m_menuBar(menuBar)
        , m_button(button)
    {
        menuBar->installEventFilter(this);
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only shortcut events for the button's own mnemonic are handled; every other event passes
        // on untouched.
        if (event->type() != QEvent::Shortcut)
            return false;
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (shortcut->key() != QKeySequence::mnemonic(m_button->text()))
            return false;
        // For example, if a button "&Close" and a menu "&Calc" both claim Alt+C, Qt marks the key
        // ambiguous and sends it to one of them. Whichever gets it, the button is clicked. A
        // disabled or hidden button lets the event pass on as usual.
        if (watched == m_menuBar || shortcut->isAmbiguous()) {
            if (!m_button->isEnabled() || !m_button->isVisible())
                return false;
            m_button->setFocus(Qt::ShortcutFocusReason);
            // animateClick shows the press and then emits clicked, as a mouse click would.
            m_button->animateClick();
            return true;
        }
        return false;
    }

private:
    QMenuBar* m_menuBar;
    QPushButton* m_button;
};

} // namespace

QWidget* AddClientArea(QWidget* window, QMenuBar* menuBar, int widthTwips, int heightTwips)
{
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // SetFixedSize ties the window's size to the layout's size hint, menu bar plus client, so the
    // window cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setMenuBar(menuBar);
    auto* client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    Look::SetClientSize(client, widthTwips, heightTwips);
    layout->addWidget(client);
    return client;
}

void FixedSingleBorder(QWidget* window)
{
    // CustomizeWindowHint limits the frame to the listed hints; without a maximise hint there is
    // no maximise button.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void UseSystemColours(QWidget* widget)
{
    // Every role is set explicitly: roles left unset would still be inherited.
    const QPalette system = QApplication::palette(widget);
    QPalette palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        const auto colourGroup = static_cast<QPalette::ColorGroup>(group);
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourRole = static_cast<QPalette::ColorRole>(role);
            // NoRole is not a colour slot, so it is skipped.
            if (colourRole == QPalette::NoRole)
                continue;
            palette.setColor(colourGroup, colourRole, system.color(colourGroup, colourRole));
        }
    }
    widget->setPalette(palette);
}

void GiveAccessKeyToButton(QMenuBar* menuBar, QPushButton* button)
{
    // Not leaked: the constructor parents the filter object to the button.
    new AccessKeyToButton(menuBar, button);
}

void SetUpReadingWindow(QWidget* window, const char* name, const QColor& background)
{
    // Closing the window deletes it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(QLatin1String(name));
    FixedSingleBorder(window);
    window->setWindowTitle(QString::fromUtf8(ProgramInfo::kWindowCaption));
    window->setWindowIcon(Look::ProgramIcon());
    window->setFont(Look::Verdana(8.25));
    Look::SetBackground(window, background);
}

QMenuBar* AddMenuBar(QWidget* window, QMenu*& fileMenu)
{
    auto* menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    UseSystemColours(menuBar);
    fileMenu = menuBar->addMenu(QStringLiteral("&File"));
    fileMenu->setObjectName(QStringLiteral("mnuFile"));
    return menuBar;
}

QAction* AddAction(QWidget* menu, const char* name, const char* caption)
{
    auto* action = new QAction(QString::fromUtf8(caption), menu);
    action->setObjectName(QLatin1String(name));
    menu->addAction(action);
    return action;
}

QPushButton* AddButton(QWidget* parent, const char* name, const char* caption)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QLatin1String(name));
    // The access-key marker is dropped from the accessible name, so "&Close" is announced as
    // "Close".
    button->setAccessibleName(QString::fromUtf8(caption).remove(QLatin1Char('&')));
    UseSystemColours(button);
    return button;
}

void AddPublisherMenus(PublisherMenus& menus, QMenuBar* menuBar, QObject* window, platform::Platform& platform,
                       const char* firstSeparator, const char* secondSeparator)
{
    menus.mnuHelp = menuBar->addMenu(QStringLiteral("&Help"));
    menus.mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    menus.mnuOnline = AddAction(menus.mnuHelp, "mnuOnline", "&Online Help");
    menus.mnuVisit = AddAction(menus.mnuHelp, "mnuVisit", "&Visit Us Online");
    menus.mnuHelp->addSeparator()->setObjectName(QLatin1String(firstSeparator));
    menus.mnuUpdate = AddAction(menus.mnuHelp, "mnuUpdate", "Check for Software &Update");
    menus.mnuHelp->addSeparator()->setObjectName(QLatin1String(secondSeparator));
    menus.mnuAbout = AddAction(menus.mnuHelp, "mnuAbout", "&About Software");
    // Added straight to the menu bar, so these sit beside the menus as items that act when
    // clicked.
    menus.mnuDonate = AddAction(menuBar, "mnuDonate", "&Donate");
    menus.mnuMakeMoney = AddAction(menuBar, "mnuMakeMoney", "Make Money &Online");
    // Shown greyed: the offer is not available from these menus.
    menus.mnuMakeMoney->setEnabled(false);

    // window is the context object, so the connections end when it is destroyed. The lambdas hold
    // platform by reference, so platform must outlive the window.
    QObject::connect(menus.mnuOnline, &QAction::triggered, window, [&platform] { modHelp::OpenHelpPage(platform); });
    QObject::connect(menus.mnuVisit, &QAction::triggered, window, [&platform] { modHelp::OpenHomePage(platform); });
    QObject::connect(menus.mnuUpdate, &QAction::triggered, window, [&platform] { modHelp::OpenDownloadPage(platform); });
    QObject::connect(menus.mnuDonate, &QAction::triggered, window, [&platform] { modHelp::OpenDonatePage(platform); });
    QObject::connect(menus.mnuMakeMoney, &QAction::triggered, window,
                     [&platform] { modHelp::OpenFullBrandPage(platform); });
}

void ShowAbout(platform::Platform& platform, QWidget* parent)
{
    // The about window may be deleted while it runs (the program quitting);
    // the guard sees that.
    QPointer<frmAbout> about = new frmAbout(platform, parent);
    about->exec();
    // delete on a null QPointer does nothing, so the window is freed here only if it still exists
    // after exec.
    delete about;
}

} // namespace WindowHabits
