#pragma once

#include "core/reading/Reading.h"
#include "core/team/Team.h"
#include "gui/widgets/MeasuredHeader.h"

#include <QWidget>

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class TeamDocument;

namespace platform {
class Platform;
}

// The team reading: a team's people, their trait map and the grid of their
// pairs, all read from the team document it is given. Files, the readings of
// pairs and closing are the application's to decide; the window edits the
// document and says what else the user asked for.
class TeamWindow : public QWidget {
    Q_OBJECT
public:
    // The document outlives the window.
    TeamWindow(platform::Platform& platform, TeamDocument& document, QWidget* parent = nullptr);
    ~TeamWindow() override;

    const Team& team() const;
    TeamDocument& document() const { return m_document; }

    // Hides the window without asking anything: the reading goes on in
    // another window.
    void closeForHandOver();
    // The name box empty and focused, the lists at their first items, nobody
    // chosen, the trait map in front.
    void startAfresh();

public slots:
    // The person in the name box and lists joins the team, at its end.
    void addPerson();
    // The chosen person takes the name and birth date shown.
    void updatePerson();
    void removePerson();
    // Prints the trait map as the user sets it up in the print dialog,
    // landscape to begin with; when nothing was printed, says so and offers a
    // PDF file instead.
    void print();

signals:
    void newTeamRequested();
    void openTeamRequested();
    // Save to the team's file, or ask for one when it has none.
    void saveTeamRequested();
    void saveTeamAsRequested();
    void importRequested();
    // File, Save as PDF, or Yes to the offer after a failed print.
    void pdfRequested();
    // The row's person is "you", the column's the coworker.
    void pairReadingRequested(const PersonDetails& you, const PersonDetails& coworker);
    // The user closed the window (close box, Escape or File, Close).
    void closeRequested();
    // A reading or team file dropped on the window.
    void fileDropped(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenus(class QMenuBar* menuBar);
    QWidget* buildPersonFrame();
    QWidget* buildTraitsPage();
    QWidget* buildPairsPage();
    void teamChanged();
    void showTitle();
    void choosePerson(int row);
    // The person form empty, for someone new: nobody chosen.
    void clearForm();
    // Update and Remove only while someone is chosen; the default button
    // says what Enter in the form does.
    void showChoice();
    // The first size and place: the design's size where the screen has room.
    void fitToScreen();
    void showChosenPerson();
    // The shown details, the name cleaned of control characters; nothing
    // after saying that the name is missing.
    bool shownDetails(PersonDetails& details);
    int chosenRow() const;
    void openPair(const QModelIndex& index);
    void fitTraitColumns();

    platform::Platform& m_platform;
    TeamDocument& m_document;

    // The names measured for the views' headers, shared by all three.
    std::shared_ptr<MeasuredHeader::Sizes> m_headerSizes = std::make_shared<MeasuredHeader::Sizes>();

    QTableView* m_people = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_month = nullptr;
    QComboBox* m_day = nullptr;
    QComboBox* m_year = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_update = nullptr;
    QPushButton* m_remove = nullptr;
    QTabWidget* m_tabs = nullptr;
    QTableView* m_traits = nullptr;
    QLabel* m_gaps = nullptr;
    QTableView* m_pairs = nullptr;
    // Measured once, and again after the fonts change (on a screen of
    // another resolution, say).
    std::vector<int> m_traitColumnWidths;
    bool m_placed = false;
};
