#pragma once

#include "app/WindowHabits.h"

#include <QWidget>

#include <array>

class Application;
class LinkLabel;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabBar;

// The three-tab results window in which a reading is read.
// The Help menu, Donate and Make Money entries (mnuHelp ... mnuMakeMoney) come
// from WindowHabits::PublisherMenus.
class frmCoworker : public QWidget, public WindowHabits::PublisherMenus {
    Q_OBJECT
public:
    explicit frmCoworker(Application& app, QWidget* parent = nullptr);
    ~frmCoworker() override;

    void cmdPrint_Click();
    void cmdBack_Click();
    void cmdExit_Click();
    // Brings the page of the selected tab to the front.
    void Tabs_Click();
    void mnuAbout_Click();

    // Shows item 1 to 12 of the sign image list IMG in picSunSign(person).
    void ShowSignPicture(int person, int item);
    // The image-list item picSunSign(person) shows.
    int SignPictureItem(int person) const;

    bool blnHandingOver = false;

    // What the presenter writes and the report reads.
    std::array<QLabel*, 2> lblSunSign{};
    std::array<QLabel*, 2> picSunSign{};
    std::array<QLabel*, 26> lblDisplay{};
    std::array<QLabel*, 26> lblLabel{};
    QLabel* lblCompatibilitySigns = nullptr;
    QLabel* lblCompatibilityDesc = nullptr;

    QMenuBar* menuBar = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuBack = nullptr;
    QAction* mnuExit = nullptr;
    // The client area below the menu bar; control positions are relative to it.
    QWidget* client = nullptr;
    LinkLabel* Label14 = nullptr;
    QTabBar* Tabs = nullptr;
    QFrame* fraCoworkerCompatibility = nullptr;
    std::array<QFrame*, 2> fraCareerProfile{};
    QFrame* fraFullBrand = nullptr;
    LinkLabel* lblCobrand = nullptr;
    LinkLabel* lblFullBrand = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdBack = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();

    Application& m_app;
};
