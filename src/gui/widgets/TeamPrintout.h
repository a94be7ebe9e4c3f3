#pragma once

#include "core/team/Team.h"

#include <QTextDocument>

#include <memory>

// The trait map as printed pages: a table with a row per person, its header
// row repeated on every page, the levels as the numbers 1 to 3, then the
// counts per level and the traits nobody is high in.
namespace TeamPrintout {

std::unique_ptr<QTextDocument> compose(const Team& team);

} // namespace TeamPrintout
