#pragma once

#include "app/Application.h"
#include "app/frmMain.h"
#include "results/frmCoworker.h"
#include "support/GuiTest.h"
#include "web/PageUrl.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// The windows of the reading flow over one Application and a recording
// platform. Every window still open at the end is deleted with the
// Application, before the base class checks that none is left.
class ReadingFlowTest : public GuiTest {
protected:
    void SetUp() override { app = std::make_unique<Application>(platform); }

    void TearDown() override
    {
        app.reset();
        GuiTest::TearDown();
    }

    static QString Url(std::string_view key) { return QString::fromStdString(modHelp::PageUrl(key)); }

    // Visible top-level windows of one class.
    template <typename Window>
    static QList<Window*> shown()
    {
        QList<Window*> windows;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
                windows.append(window);
        }
        return windows;
    }

    static bool activate(QWidget* window)
    {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window);
    }

    static void select(QComboBox* list, const QString& text)
    {
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
    }

    // Fills the main window and runs the compatibility action; returns the
    // results window it shows.
    frmCoworker* read(frmMain& window, const QString& userName, const QString& userMonth, const QString& userDay,
                      const QString& coworkerName, const QString& coworkerMonth, const QString& coworkerDay)
    {
        window.txtName1->setText(userName);
        select(window.cboMonth1, userMonth);
        select(window.cboDate1, userDay);
        window.txtName2->setText(coworkerName);
        select(window.cboMonth2, coworkerMonth);
        select(window.cboDate2, coworkerDay);
        window.cmdProceed->click();
        flushDeletes();
        return app->resultsWindow();
    }

    // The page frame in front: raise() moves a widget to the end of its
    // parent's children, so the last page there is the one seen.
    static QWidget* frontPage(const frmCoworker& window)
    {
        QWidget* front = nullptr;
        for (QObject* child : window.client->children()) {
            if (child == window.fraCoworkerCompatibility || child == window.fraCareerProfile[0] ||
                child == window.fraCareerProfile[1])
                front = static_cast<QWidget*>(child);
        }
        return front;
    }

    // True when a lies above b among their common parent's children.
    static bool above(const QWidget* a, const QWidget* b)
    {
        const QObjectList& children = a->parentWidget()->children();
        return children.indexOf(const_cast<QWidget*>(a)) > children.indexOf(const_cast<QWidget*>(b));
    }

    // Runs open(), which should show a modal window; closes that window as
    // soon as it is up and returns its class name (empty when none came).
    static QString closeModalOpenedBy(const std::function<void()>& open)
    {
        QString className;
        QTimer::singleShot(0, [&className] {
            if (QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000)) {
                QWidget* modal = QApplication::activeModalWidget();
                className = QString::fromLatin1(modal->metaObject()->className());
                modal->close();
            }
        });
        open();
        flushDeletes();
        return className;
    }

    std::unique_ptr<Application> app;
};
