/*
 * Shared set-up for the team window tests: three fixed people, whole-file read and write helpers,
 * a helper that lists one column of a model, and TeamWindowTest, which reaches the team window
 * through the main window's menu and drives its form, Add button and tables by object name. Each
 * test gets its own temporary folder, and path() names files inside it, so saved and imported
 * files never meet between tests.
 */
#pragma once

// The team window as the user reaches it, over one Application.
#include "test_main_fixture.h"

#include "gui/widgets/TeamDocument.h"
#include "gui/windows/TeamWindow.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>

const PersonDetails kAnn{.name = "Ann", .day = "21", .month = "March", .year = "1980"}; // Aries
const PersonDetails kBob{.name = "Bob", .day = "1", .month = "May", .year = "1975"}; // Taurus
const PersonDetails kCy{.name = "Cy", .day = "30", .month = "October", .year = "2001"}; // Scorpio

inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing file compares equal to an empty
    // expectation.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERTs end only this helper; the calling test continues, already marked failed.
inline void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // write returns the byte count written, or -1 on error, so a short write also fails here.
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Collects the DisplayRole text of every top-level row in one column, in row order.
inline QStringList column(const QAbstractItemModel& model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, column).data().toString();
    return texts;
}

class TeamWindowTest : public ReadingFlowTest {
protected:
    // The team window as File, Team Reading opens it from the main window.
    TeamWindow& openTeamWindow()
    {
        MainWindow* main = app->mainWindow();
        // Reuses a visible main window, otherwise shows one, since the team menu entry lives on
        // it.
        if (!main || !main->isVisible())
            main = app->showMainWindow();
        control<QAction>(*main, "mnuTeam")->trigger();
        TeamWindow* team = app->teamWindow();
        // A reference has to be returned, so a missing window throws; gtest reports the uncaught
        // exception as a failure of the test.
        if (!team)
            throw std::runtime_error("no team window");
        return *team;
    }

    // Sets the form only, without pressing a button, so it serves both Add and a following Update.
    void fill(TeamWindow& window, const PersonDetails& person)
    {
        control<QLineEdit>(window, "txtName")->setText(QString::fromStdString(person.name));
        select(control<QComboBox>(window, "cboMonth"), QString::fromStdString(person.month));
        select(control<QComboBox>(window, "cboDate"), QString::fromStdString(person.day));
        select(control<QComboBox>(window, "cboYear"), QString::fromStdString(person.year));
    }

    void add(TeamWindow& window, const PersonDetails& person)
    {
        fill(window, person);
        control<QPushButton>(window, "cmdAdd")->click();
    }

    // Adds kAnn, kBob and kCy in that order, so rows 0, 1 and 2 of every table hold them; many
    // tests index by these rows.
    TeamWindow& teamOfThree()
    {
        TeamWindow& window = openTeamWindow();
        for (const PersonDetails& person : {kAnn, kBob, kCy})
            add(window, person);
        return window;
    }

    static QAbstractItemModel& model(const TeamWindow& window, const char* view)
    {
        return *control<QTableView>(window, view)->model();
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    // Created with the fixture and removed with it, files and all.
    QTemporaryDir folder;
};
