#pragma once

#include <QWidget>

class Application;
class LinkLabel;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class ReferralForm;

// The exit window: the last window the user sees; closing it in any way ends
// the program.
class frmNagScreen2 : public QWidget {
    Q_OBJECT
public:
    explicit frmNagScreen2(Application& app, QWidget* parent = nullptr);
    ~frmNagScreen2() override;

    void cmdClose_Click();
    void Check1_Click();

    QLabel* picNagscreen2Icon = nullptr;
    QLabel* lblNagScreen2Caption = nullptr;
    QLabel* Label2 = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* cmdClose = nullptr;
    ReferralForm* Frame2 = nullptr;
    QGroupBox* Frame6 = nullptr;
    QLabel* Label3 = nullptr;
    LinkLabel* lblGoToHome = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Application& m_app;
    bool m_centred = false;
};
