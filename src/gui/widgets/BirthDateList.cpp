#include "gui/widgets/BirthDateList.h"

#include "gui/widgets/ClassicWindow.h"
#include "gui/widgets/Look.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStringList>

namespace BirthDateList {

namespace {

// To assistive technology the open list is a control of its own. Qt makes it
// only when it is first needed, and so it is named then, not at start-up.
class NamedList final : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        view()->setAccessibleName(accessibleName());
        QComboBox::showPopup();
    }
};

} // namespace

QComboBox* add(QWidget* parent, const char* name, const QString& accessibleName,
               const std::vector<std::string>& items)
{
    auto* list = new NamedList(parent);
    list->setObjectName(QLatin1String(name));
    list->setAccessibleName(accessibleName);
    list->setFont(Look::verdana(8.25));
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
