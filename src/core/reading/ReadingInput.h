#pragma once

#include "core/reading/Reading.h"

#include <string>
#include <string_view>
#include <vector>

// What the main window's compatibility action decides, apart from the window.
namespace ReadingInput {

// The first and last birth years the year lists offer.
inline constexpr int FirstYear = 1900;
inline constexpr int LastYear = 2050;

inline constexpr std::string_view UserNameMissing = "Please enter your name";
inline constexpr std::string_view CoworkerNameMissing = "Please enter your co-worker's name";

enum class NameCheck { Ok, UserNameMissing, CoworkerNameMissing };

// Only the empty text is missing: a name of spaces is a name. When both are
// missing, the user's is reported.
NameCheck checkNames(std::string_view userName, std::string_view coworkerName);

// Overwrites the reading with both people as the controls hold them and the
// sun sign of each.
void recordReading(Reading& reading, const PersonDetails& user, const PersonDetails& coworker);

// The items of the month, day and year lists, in the order they are added.
std::vector<std::string> monthItems();
std::vector<std::string> dayItems();
std::vector<std::string> yearItems();

} // namespace ReadingInput
