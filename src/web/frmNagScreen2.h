#pragma once

#include <QWidget>

class Application;

// The exit window: the last window the user sees; closing it in any way ends
// the program.
class frmNagScreen2 : public QWidget {
    Q_OBJECT
public:
    explicit frmNagScreen2(Application& app, QWidget* parent = nullptr);
    ~frmNagScreen2() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Application& m_app;
};
