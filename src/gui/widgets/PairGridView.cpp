/*
 * Keeps keyboard movement in the pair grid on the cells above the diagonal, and turns Enter,
 * Return or Space into activated() for the current pair. moveCursor works out each step from the
 * current cell and hands the target to pairNear, which clamps it into the triangle of pairs.
 * focusInEvent uses the same helper to make a pair current when the grid gains the focus. The view
 * takes the model's row count as the number of people for rows and columns alike.
 */
#include "gui/widgets/PairGridView.h"

#include <QKeyEvent>

#include <algorithm>

PairGridView::PairGridView(QWidget* parent)
    : QTableView(parent)
{
}

QModelIndex PairGridView::pairNear(int row, int column) const
{
    const int people = model() ? model()->rowCount() : 0;
    if (people < 2)
        return {};
    // The last row holds no pair; the pairs of a row start right of the diagonal.
    row = std::clamp(row, 0, people - 2);
    column = std::clamp(column, row + 1, people - 1);
    return model()->index(row, column);
}

QModelIndex PairGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    const int people = model() ? model()->rowCount() : 0;
    const QModelIndex current = currentIndex();
    if (people < 2)
        return {};
    // With no current cell, or one off the pairs, any key starts again at the first pair.
    if (!current.isValid() || current.column() <= current.row())
        return pairNear(0, 1);
    const int row = current.row();
    const int column = current.column();
    // Rows per page, less one so that a page step keeps one row in sight, and never below 1. A
    // 200-pixel viewport with 30-pixel rows gives 200 / 30 - 1 = 5.
    const int page = std::max(1, viewport()->height() / std::max(1, rowHeight(row)) - 1);
    switch (action) {
    case MoveUp:
        return pairNear(row - 1, column);
    case MoveDown:
        // Down from (0, 1) lands on (1, 2), because pairNear lifts a column on the diagonal to the
        // next row's first pair.
        return row + 1 <= people - 2 ? pairNear(row + 1, column) : current;
    case MovePageUp:
        return pairNear(row - page, column);
    case MovePageDown:
        return pairNear(row + page, column);
    case MoveLeft:
    case MovePrevious:
        if (column - 1 > row)
            return pairNear(row, column - 1);
        // Left from a row's first pair wraps to the previous row's last pair, for example (2, 3)
        // to (1, people - 1).
        return row > 0 ? pairNear(row - 1, people - 1) : current;
    case MoveRight:
    case MoveNext:
        if (column + 1 < people)
            return pairNear(row, column + 1);
        // Right from a row's last pair wraps to the next row's first pair, which is at column row
        // + 2.
        return row + 1 <= people - 2 ? pairNear(row + 1, row + 2) : current;
    case MoveHome:
        return pairNear(0, 1);
    case MoveEnd:
        return pairNear(people - 2, people - 1);
    }
    return current;
}

void PairGridView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // Qt makes a first cell current without selecting it: the pair shown as
    // chosen is the one Enter opens.
    QModelIndex current = currentIndex();
    if (!current.isValid() || current.column() <= current.row())
        current = pairNear(0, 1);
    // This is only called when the pair is not yet selected, so the focus coming back to a chosen
    // pair leaves the selection as it is.
    if (current.isValid() && !selectionModel()->isSelected(current))
        setCurrentIndex(current);
}

void PairGridView::keyPressEvent(QKeyEvent* event)
{
    const bool opens = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
        || event->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, which is masked out; any other modifier lets the key go
    // on to QTableView.
    if (opens && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        const QModelIndex current = currentIndex();
        if (current.isValid() && current.column() > current.row())
            emit activated(current);
        // The key is taken even when no pair is current, so it never reaches QTableView's own
        // handling.
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}
