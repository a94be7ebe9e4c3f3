#pragma once

#include "core/team/Team.h"

#include <QTextDocument>

#include <memory>

// The trait map as printed pages: a table with a row per person, its header
// row repeated on every page, the levels as the numbers 1 to 3, then the
// counts per level and the traits nobody is high in.
namespace TeamPrintout {

// "Team Reading" for a team without a file, else the file's name without
// its ".cwt".
QString titleFor(const QString& filePath);

// The pages under the title (as the document's title, and as its heading
// after "Team Reading" for a team with a file).
std::unique_ptr<QTextDocument> compose(const Team& team, const QString& title);

} // namespace TeamPrintout
