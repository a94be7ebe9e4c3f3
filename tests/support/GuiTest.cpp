#include "support/GuiTest.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

void GuiTest::flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int GuiTest::visibleTopLevelWindows()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            ++count;
    }
    return count;
}

void GuiTest::whenModal(std::function<void(QWidget*)> step)
{
    QTimer::singleShot(0, [step = std::move(step)] {
        if (QWidget* modal = QApplication::activeModalWidget())
            step(modal);
        else
            whenModal(step);
    });
}

void GuiTest::TearDown()
{
    flushDeletes();
    QStringList left;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            left << widget->metaObject()->className() + QStringLiteral(" ") + widget->objectName();
    }
    EXPECT_TRUE(left.isEmpty()) << "windows left open: " << left.join(QStringLiteral(", ")).toStdString();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        widget->close();
        widget->deleteLater();
    }
    flushDeletes();
}
