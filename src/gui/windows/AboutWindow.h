#pragma once

#include <QDialog>

class QPushButton;

namespace platform {
class Platform;
}

// The about window, shown modally from the Help menus with exec(). OK, Enter
// and Esc close it; its links leave it open.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(platform::Platform& platform, QWidget* parent = nullptr);
    ~AboutWindow() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    platform::Platform& m_platform;
    QPushButton* m_ok = nullptr;
};
