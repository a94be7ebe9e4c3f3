#include "gui/widgets/BirthDateList.h"

#include "gui/widgets/ClassicWindow.h"
#include "gui/widgets/Look.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QStringList>

namespace BirthDateList {

namespace {

// To assistive technology the open list is a control of its own. Qt makes it
// only when it is first needed, and so it is named then, not at start-up.
class NamedList final : public QComboBox {
public:
    NamedList(const QFont& font, QWidget* parent)
        : QComboBox(parent)
    {
        m_settingUp = true;
        setFont(font);
        m_settingUp = false;
    }

    void showPopup() override
    {
        view()->setAccessibleName(accessibleName());
        QComboBox::showPopup();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        // Qt answers a font change by making the open list at once, to hand
        // it the font: six lists' worth of windows at start-up that nobody
        // may open. Made later, the open list takes the font from its list.
        if (m_settingUp && event->type() == QEvent::FontChange) {
            QWidget::changeEvent(event); // NOLINT(bugprone-parent-virtual-call): not QComboBox's popup
            return;
        }
        QComboBox::changeEvent(event);
    }

private:
    bool m_settingUp = false;
};

} // namespace

QComboBox* add(QWidget* parent, const char* name, const QString& accessibleName,
               const std::vector<std::string>& items)
{
    auto* list = new NamedList(Look::verdana(8.25), parent);
    list->setObjectName(QLatin1String(name));
    list->setAccessibleName(accessibleName);
    ClassicWindow::useSystemColours(list);
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items)
        texts.append(QString::fromStdString(item));
    // One call: the list model grows once instead of once per item.
    list->addItems(texts);
    list->setCurrentIndex(0);
    return list;
}

void select(QComboBox* list, const std::string& text)
{
    const int index = list->findText(QString::fromStdString(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        list->setCurrentIndex(index);
}

} // namespace BirthDateList
