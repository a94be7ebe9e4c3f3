#pragma once

#include <QDialog>

class Application;
class frmCoworker;
class LinkLabel;
class QFrame;
class QPushButton;
class QTextEdit;

// The report window: the formatted report of both career profiles, with Print
// and Save. Modal over the results window it reads.
class frmSave : public QDialog {
    Q_OBJECT
public:
    frmSave(Application& app, frmCoworker& results, QWidget* parent = nullptr);
    ~frmSave() override;

    void cmdPrint_Click();
    void cmdSave_Click();

    QTextEdit* RTB = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdSave = nullptr;
    LinkLabel* Label14 = nullptr;
    QFrame* fraFullBrand = nullptr;
    LinkLabel* lblCobrand = nullptr;
    LinkLabel* lblFullBrand = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Fills RTB anew from the current reading and the results window.
    void ComposeReport();

    Application& m_app;
    frmCoworker& m_results;
};
