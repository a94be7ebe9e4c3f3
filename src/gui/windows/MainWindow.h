#pragma once

#include "core/publisher/BannerDraw.h"
#include "core/reading/Reading.h"
#include "gui/widgets/Banners.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

namespace platform {
class Platform;
}

// The main input window: two people's names and birth dates.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(platform::Platform& platform, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows both people's details as a saved reading holds them. A value that
    // is not in its list leaves that list as it is.
    void loadDetails(const PersonDetails& user, const PersonDetails& coworker);
    void putBannerInFront(BannerDraw::InFront offer);

    // Hides the window without asking to leave the program: the reading goes
    // on in another window.
    void closeForHandOver();
    // Back to the state the window is built in: both names empty, every list
    // at its first item, the fully-branded offer in front, centred, the
    // user's name focused.
    void startAfresh();
    // The keyboard focus in the user's name box.
    void focusUserName();

public slots:
    // Checks both names and asks for the reading of the two people.
    void showCompatibility();

signals:
    void compatibilityRequested(const PersonDetails& user, const PersonDetails& coworker);
    void openSavedReadingRequested();
    void aboutRequested();
    // File, Team Reading: the window gives way to the team window.
    void teamReadingRequested();
    // The user closed the window.
    void exitRequested();
    // A saved reading was dropped on the window.
    void readingFileDropped(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct PersonControls {
        QLineEdit* name = nullptr;
        QComboBox* month = nullptr;
        QComboBox* day = nullptr;
        QComboBox* year = nullptr;
    };

    PersonControls addDetailsFrame(QWidget* parent, const char* caption, int number, const QString& whose);
    static PersonDetails detailsOf(const PersonControls& person);
    static void load(const PersonControls& person, const PersonDetails& details);

    platform::Platform& m_platform;
    PersonControls m_user;
    PersonControls m_coworker;
    Banners::Band m_band;
    bool m_handingOver = false;
};
