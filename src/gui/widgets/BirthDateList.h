#pragma once

#include <QString>

#include <string>
#include <vector>

class QComboBox;
class QWidget;

// The month, day and year lists of a person's birth date, as the main and
// the team window show them.
namespace BirthDateList {

// A fixed list holding the items, the first one chosen, whose open list
// carries the same accessible name.
QComboBox* add(QWidget* parent, const char* name, const QString& accessibleName,
               const std::vector<std::string>& items);

// Chooses the item with exactly this text; any other text leaves the list as
// it is.
void select(QComboBox* list, const std::string& text);

} // namespace BirthDateList
