#pragma once

#include <QTableView>

// The pair grid as a keyboard reaches it: only the cells above the diagonal
// hold pairs, so the cursor keys move between those alone (Down from the end
// of a row's pairs lands on the next row's first), Home and End go to the
// first and last pair, and Enter or Space opens the current pair. When the
// grid gets the focus without a current pair, the first one becomes current.
class PairGridView final : public QTableView {
    Q_OBJECT
public:
    explicit PairGridView(QWidget* parent = nullptr);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The nearest pair to the cell at row, column: the same row's first pair
    // for a cell on or below the diagonal; invalid when there is no pair.
    QModelIndex pairNear(int row, int column) const;
};
