#include "app/WindowHabits.h"

#include "app/Look.h"

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMenuBar>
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
        if (event->type() != QEvent::Shortcut)
            return false;
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (shortcut->key() != QKeySequence::mnemonic(m_button->text()))
            return false;
        if (watched == m_menuBar || shortcut->isAmbiguous()) {
            if (!m_button->isEnabled() || !m_button->isVisible())
                return false;
            m_button->setFocus(Qt::ShortcutFocusReason);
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
            if (colourRole == QPalette::NoRole)
                continue;
            palette.setColor(colourGroup, colourRole, system.color(colourGroup, colourRole));
        }
    }
    widget->setPalette(palette);
}

void GiveAccessKeyToButton(QMenuBar* menuBar, QPushButton* button)
{
    new AccessKeyToButton(menuBar, button);
}

} // namespace WindowHabits
