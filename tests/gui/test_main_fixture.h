#pragma once

#include "app/Application.h"
#include "core/publisher/PageUrl.h"
#include "gui/windows/MainWindow.h"
#include "gui/windows/ResultsWindow.h"
#include "support/GuiTest.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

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

    static QString Url(std::string_view key) { return QString::fromStdString(Publisher::pageUrl(key)); }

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
    ResultsWindow* read(MainWindow& window, const QString& userName, const QString& userMonth, const QString& userDay,
                        const QString& coworkerName, const QString& coworkerMonth, const QString& coworkerDay)
    {
        control<QLineEdit>(window, "txtName1")->setText(userName);
        select(control<QComboBox>(window, "cboMonth1"), userMonth);
        select(control<QComboBox>(window, "cboDate1"), userDay);
        control<QLineEdit>(window, "txtName2")->setText(coworkerName);
        select(control<QComboBox>(window, "cboMonth2"), coworkerMonth);
        select(control<QComboBox>(window, "cboDate2"), coworkerDay);
        control<QPushButton>(window, "cmdProceed")->click();
        flushDeletes();
        // The results window is kept between readings: only a shown one counts.
        ResultsWindow* results = app->resultsWindow();
        return results && results->isVisible() ? results : nullptr;
    }

    // The page of the results window that is shown.
    static QWidget* frontPage(const ResultsWindow& window)
    {
        return control<QStackedWidget>(window, "pages")->currentWidget();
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

    // A menu of the window by its design name. A menu is a popup window of
    // its own, so control() does not count it as the window's.
    static QMenu* menu(const QWidget& window, const char* name)
    {
        if (auto* found = window.findChild<QMenu*>(QString::fromLatin1(name)))
            return found;
        throw std::runtime_error(std::string("no menu ") + name + " in " + window.objectName().toStdString());
    }

    // Runs open(), which should show a modal window; hands that window to
    // look() as soon as it is up, then closes it. False when none came.
    static bool lookAtModalOpenedBy(const std::function<void()>& open, const std::function<void(QWidget*)>& look)
    {
        bool came = false;
        QTimer::singleShot(0, [&came, &look] {
            if (QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, kModalDeadlineMs)) {
                came = true;
                QWidget* modal = QApplication::activeModalWidget();
                look(modal);
                modal->close();
            }
        });
        open();
        flushDeletes();
        return came;
    }

    std::unique_ptr<Application> app;
};
