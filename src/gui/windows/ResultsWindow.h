#pragma once

#include "core/reading/ReadingPresenter.h"
#include "core/report/ReportDocument.h"
#include "gui/widgets/Banners.h"

#include <QWidget>

#include <array>

class ProfilePage;
class QLabel;
class QStackedWidget;
class QTabBar;

namespace platform {
class Platform;
}

// The three-tab results window in which a reading is read: the pair's
// compatibility, the user's career profile and the coworker's.
class ResultsWindow : public QWidget {
    Q_OBJECT
public:
    explicit ResultsWindow(platform::Platform& platform, QWidget* parent = nullptr);
    ~ResultsWindow() override;

    // Writes a reading into the pages. A part the presentation leaves empty
    // keeps what it shows, except a notice: an empty one hides the notice.
    void showReading(const ReadingPresenter::Presentation& presentation);
    // Both career profiles as they are shown now, the user's first.
    std::array<Report::ShownProfile, 2> shownProfiles() const;
    // The sign picture shown on a person's page, 1 to 12.
    int pictureItem(int person) const;

    // Hides the window without asking to leave the program: the reading goes
    // on in another window.
    void closeForHandOver();
    // Back to the state the window is built in, before it shows the next
    // reading: the first page in front, no control focused, centred.
    void startAfresh();

signals:
    void printRequested();
    void backRequested();
    void aboutRequested();
    // The user closed the window.
    void exitRequested();
    // "Save Report as PDF...": the report that Print shows, as a file.
    void pdfRequested();
    // A saved reading was dropped on the window.
    void readingFileDropped(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void addTabKeys(const QList<QKeySequence>& keys, int step);

    QTabBar* m_tabs = nullptr;
    QStackedWidget* m_pages = nullptr;
    QLabel* m_pairKey = nullptr;
    QLabel* m_pairText = nullptr;
    std::array<ProfilePage*, 2> m_profiles{};
    Banners::Band m_band;
};
