/*
 * Copies a table view's selection to the clipboard as tab-separated text. selectionText collects
 * the distinct rows and columns of every selected index into sorted sets, so the text covers the
 * smallest grid around the selection in model order, with unselected cells inside it left empty.
 * install binds the standard Copy shortcut on the view to put that text on the clipboard. cellText
 * keeps each cell on one line so that tabs and newlines stay the only separators.
 */
#include "gui/widgets/TableCopy.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStringList>
#include <QTableView>

#include <set>

namespace TableCopy {

namespace {

// A cell's text on one line, without the tabs that would split it.
QString cellText(const QVariant& value)
{
    // Each tab, newline or carriage return becomes one space, so "a\tb" reads "a b" and the length
    // stays the same.
    QString text = value.toString();
    for (QChar& c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return text;
}

} // namespace

QString selectionText(const QTableView& view)
{
    const QAbstractItemModel* model = view.model();
    if (!model || !view.selectionModel())
        return {};
    // std::set keeps indices sorted and unique: selecting (3,2) and then (1,0) yields rows 1, 3
    // and columns 0, 2, whatever the click order.
    std::set<int> rows;
    std::set<int> columns;
    for (const QModelIndex& index : view.selectionModel()->selectedIndexes()) {
        rows.insert(index.row());
        columns.insert(index.column());
    }
    if (rows.empty())
        return {};
    // With row headers shown, every line gets a leading name field and the caption line a blank
    // one, so the columns stay aligned.
    const bool named = view.verticalHeader()->isVisible();
    QStringList lines;
    QStringList captions;
    if (named)
        captions << QString();
    for (const int column : columns)
        captions << cellText(model->headerData(column, Qt::Horizontal, Qt::DisplayRole));
    lines << captions.join(QLatin1Char('\t'));
    for (const int row : rows) {
        QStringList cells;
        if (named)
            cells << cellText(model->headerData(row, Qt::Vertical, Qt::DisplayRole));
        for (const int column : columns) {
            const QModelIndex index = model->index(row, column);
            // A cell inside the grid but not selected gives an empty field, so every line has the
            // same number of fields; selecting (0,0) and (1,1) gives two lines of two fields, one
            // of them empty in each.
            cells << (view.selectionModel()->isSelected(index) ? cellText(index.data()) : QString());
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    // The trailing newline also ends the last row.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void install(QTableView* view)
{
    auto* copy = new QAction(view);
    copy->setShortcut(QKeySequence::Copy);
    // WidgetShortcut fires only while the view itself has focus, so Ctrl+C in other widgets of the
    // window keeps its own meaning.
    copy->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(copy, &QAction::triggered, view, [view] {
        const QString text = selectionText(*view);
        // An empty selection leaves the clipboard as it was.
        if (!text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
    });
    view->addAction(copy);
}

} // namespace TableCopy
