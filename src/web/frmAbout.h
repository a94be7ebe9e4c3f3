#pragma once

#include <QDialog>

class LinkLabel;
class QLabel;
class QPushButton;

namespace platform {
class Platform;
}

// The about window, shown modally from the Help menus.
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
    QPushButton* cmdOK = nullptr;

private:
    platform::Platform& m_platform;
};
