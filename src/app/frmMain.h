#pragma once

#include <QWidget>

class Application;
class LinkLabel;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;

// The main input window: two people's names and birth dates.
class frmMain : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(Application& app, QWidget* parent = nullptr);
    ~frmMain() override;

    // The compatibility action; opening a saved reading runs it too.
    void cmdProceed_Click();

    bool blnHandingOver = false;

    QMenuBar* menuBar = nullptr;
    LinkLabel* Label14 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* cmdOpen = nullptr;
    QGroupBox* fraDetails1 = nullptr;
    QGroupBox* fraDetails2 = nullptr;
    QLineEdit* txtName1 = nullptr;
    QComboBox* cboMonth1 = nullptr;
    QComboBox* cboDate1 = nullptr;
    QComboBox* cboYear1 = nullptr;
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
    Application& m_app;
};
