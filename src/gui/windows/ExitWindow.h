#pragma once

#include <QWidget>

class QCheckBox;
class QPushButton;

namespace platform {
class Platform;
}

// The exit window: the last window the user sees; closing it in any way asks
// to end the program.
class ExitWindow : public QWidget {
    Q_OBJECT
public:
    explicit ExitWindow(platform::Platform& platform, QWidget* parent = nullptr);
    ~ExitWindow() override;

    // Closes the window without asking to end the program: something the user
    // asked for from outside (a reading opened from the file manager) brings
    // the program back.
    void withdraw();

signals:
    void quitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void visitSite();

    platform::Platform& m_platform;
    QCheckBox* m_visitSite = nullptr;
    QPushButton* m_exit = nullptr;
    bool m_centred = false;
    bool m_withdrawing = false;
};
