#include "gui/widgets/WindowRoles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace WindowRoles {

namespace {

bool isFrameOrDialog(const QWidget* widget)
{
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

// The role follows the window: modality, for one, may be set after the
// interface was first asked for.
class WindowInterface final : public QAccessibleWidget {
public:
    explicit WindowInterface(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }

    QAccessible::Role role() const override
    {
        const QWidget* window = widget();
        if (!isFrameOrDialog(window))
            return QAccessible::Client;
        if (window->windowType() == Qt::Dialog || window->windowModality() != Qt::NonModal)
            return QAccessible::Dialog;
        return QAccessible::Window;
    }
};

QAccessibleInterface* windowInterface(const QString& className, QObject* object)
{
    // Asked class by class from the most derived one down; at "QWidget" no
    // interface of a more particular class has been found.
    if (className != QLatin1String("QWidget") || !object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // A widget whose destruction has reached ~QWidget is a plain QWidget
    // again; Qt's own factory knows to leave such a widget alone.
    if (widget->metaObject() == &QWidget::staticMetaObject || !isFrameOrDialog(widget))
        return nullptr;
    return new WindowInterface(widget);
}

} // namespace

void publish()
{
    // Factories installed later are asked first, so this one comes before
    // the one QApplication installs for Qt's own widgets.
    QAccessible::installFactory(windowInterface);
}

} // namespace WindowRoles
