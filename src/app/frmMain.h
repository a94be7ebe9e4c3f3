#pragma once

#include "app/WindowHabits.h"

#include <QWidget>

class Application;
class LinkLabel;
class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

// The main input window: two people's names and birth dates.
// The Help menu, Donate and Make Money entries (mnuHelp ... mnuMakeMoney) come
// from WindowHabits::PublisherMenus.
class frmMain : public QWidget, public WindowHabits::PublisherMenus {
    Q_OBJECT
public:
    explicit frmMain(Application& app, QWidget* parent = nullptr);
    ~frmMain() override;

    // The compatibility action; opening a saved reading runs it too.
    void cmdProceed_Click();
    void cmdOpen_Click();
    void mnuAbout_Click();

    bool blnHandingOver = false;

    QMenuBar* menuBar = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuExit = nullptr;
    // The client area below the menu bar; control positions are relative to it.
    QWidget* client = nullptr;
    LinkLabel* Label14 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* cmdOpen = nullptr;
    QGroupBox* fraDetails1 = nullptr;
    QGroupBox* fraDetails2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtName1 = nullptr;
    QComboBox* cboMonth1 = nullptr;
    QComboBox* cboDate1 = nullptr;
    QComboBox* cboYear1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtName2 = nullptr;
    QComboBox* cboMonth2 = nullptr;
    QComboBox* cboDate2 = nullptr;
    QComboBox* cboYear2 = nullptr;
    QPushButton* cmdProceed = nullptr;
    QFrame* fraFullBrand = nullptr;
    LinkLabel* lblCobrand = nullptr;
    LinkLabel* lblFullBrand = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();

    Application& m_app;
};
