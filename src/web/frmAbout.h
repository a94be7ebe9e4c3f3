#pragma once

#include <QDialog>

class LinkLabel;
class QFrame;
class QLabel;
class QPushButton;

namespace platform {
class Platform;
}

// The about window, shown modally from the Help menus with exec(). OK, Enter
// and Esc close it; its links leave it open.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(platform::Platform& platform, QWidget* parent = nullptr);
    ~frmAbout() override;

    QLabel* picIcon = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    LinkLabel* lblHomePage = nullptr;
    QLabel* Label3 = nullptr;
    LinkLabel* lblCoBrand = nullptr;
    QFrame* Line2 = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    platform::Platform& m_platform;
};
