/*
 * Helpers behind every window test: flushing deferred deletes, counting visible top-level windows,
 * and running a step once a modal window is up. The teardown fails a test that leaves any
 * top-level window shown, then closes and deletes them all so the next test starts with none.
 */
#include "support/GuiTest.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>

void GuiTest::flushDeletes()
{
    // Deletes are sent both before and after processing events, because handling events can queue
    // further deleteLater calls.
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

namespace {

void pollForModal(std::function<void(QWidget*)> step, QDeadlineTimer deadline)
{
    // Each check is rescheduled on a zero-delay timer, so it runs inside whatever event loop is
    // spinning, a modal exec() included, and stops at the first modal widget or once the deadline
    // passes.
    QTimer::singleShot(0, [step = std::move(step), deadline] {
        if (QWidget* modal = QApplication::activeModalWidget())
            step(modal);
        else if (deadline.hasExpired())
            ADD_FAILURE() << "no modal window came up";
        else
            pollForModal(step, deadline);
    });
}

} // namespace

void GuiTest::whenModal(std::function<void(QWidget*)> step)
{
    pollForModal(std::move(step), QDeadlineTimer(kModalDeadlineMs));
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
    // Closed and deleted even after a failure, so windows a failing test left cannot affect the
    // next test.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        widget->close();
        widget->deleteLater();
    }
    flushDeletes();
}
