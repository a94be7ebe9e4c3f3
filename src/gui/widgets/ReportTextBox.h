#pragma once

#include <QTextEdit>

// The report box: shows the report, opens nothing by itself and lets no text
// out of the program: no selection by mouse or keyboard, no copy, no drag.
// It reports every pointer event so the window can empty the clipboard.
class ReportTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit ReportTextBox(QWidget* parent = nullptr);

signals:
    // A press, move or release of the mouse over the box.
    void pointerActivity();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
};
