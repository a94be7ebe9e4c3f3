#pragma once

#include "core/report/ReportDocument.h"

#include <QDialog>

class QTextDocument;
class QTextEdit;

namespace platform {
class Platform;
}

// The report window: the formatted report of both career profiles, with Print
// and Save. Modal over the results window.
class ReportWindow : public QDialog {
    Q_OBJECT
public:
    ReportWindow(platform::Platform& platform, const Report::ReportContent& content, QWidget* parent = nullptr);
    ~ReportWindow() override;

    // What Print prints.
    const QTextDocument& document() const;

public slots:
    // Prints the whole report on the default printer, without asking; says
    // so when nothing could be printed.
    void print();

signals:
    void saveRequested();
    // The report could not be printed and the user wants it as a PDF file.
    void pdfRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void composeReport(const Report::ReportContent& content);

    platform::Platform& m_platform;
    QTextEdit* m_report = nullptr;
};
