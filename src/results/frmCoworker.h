#pragma once

#include <QWidget>

#include <array>

class Application;
class LinkLabel;
class QFrame;
class QLabel;
class QMenuBar;
class QPushButton;
class QTabBar;

// The three-tab results window in which a reading is read.
class frmCoworker : public QWidget {
    Q_OBJECT
public:
    explicit frmCoworker(Application& app, QWidget* parent = nullptr);
    ~frmCoworker() override;

    void cmdPrint_Click();
    void cmdBack_Click();
    void cmdExit_Click();

    bool blnHandingOver = false;

    // What the presenter writes and the report reads.
    std::array<QLabel*, 2> lblSunSign{};
    std::array<QLabel*, 2> picSunSign{};
    std::array<QLabel*, 26> lblDisplay{};
    std::array<QLabel*, 26> lblLabel{};
    QLabel* lblCompatibilitySigns = nullptr;
    QLabel* lblCompatibilityDesc = nullptr;

    QMenuBar* menuBar = nullptr;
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
    Application& m_app;
};
