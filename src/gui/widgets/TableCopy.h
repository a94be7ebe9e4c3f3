#pragma once

#include <QString>

class QTableView;

// Ctrl+C on a table copies the selected cells as tab-separated text, the
// column captions first and each row's name in front where the table shows
// one, so that it pastes into a spreadsheet as a table.
namespace TableCopy {

void install(QTableView* view);

// The selection's text as install() copies it.
QString selectionText(const QTableView& view);

} // namespace TableCopy
