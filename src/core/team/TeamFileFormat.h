#pragma once

#include "core/team/Team.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A team file (.cwt): UTF-8 text, LF line ends. The first line is the header,
// "Corvalen team", a tab and the format version; then one person per line:
// name, month, day and year, separated by tabs, as the main window's lists
// hold them.
namespace TeamFileFormat {

inline constexpr std::string_view kHeader = "Corvalen team";
inline constexpr int kVersion = 1;
// Far beyond a full team (Team::kMaxPeople) with the longest names, and still
// read at once.
inline constexpr std::size_t kMaxFileBytes = std::size_t{1024} * 1024;

std::string write(const Team& team);

// What is wrong with the file itself; a person the team does not take is
// Person, with the team's own Team::Problem.
enum class Error {
    None,
    TooLarge,
    NotText,
    NotATeamFile,
    NewerVersion,
    EmptyLine,
    FieldCount,
    Person,
};

struct Result {
    std::optional<Team> team; // nothing unless error is None
    Error error = Error::None;
    Team::Problem problem = Team::Problem::None; // set with Error::Person
    std::size_t line = 0; // counted from 1; 0 when no line is at fault
};

// The whole team, or the first line at fault and no team at all. CR LF line
// ends, a leading byte-order mark and empty lines at the end are accepted.
Result parse(std::string_view bytes);

// What is wrong, for the user: "Line 4: the birth month is not a month
// name from January to December." (Team::describe for a person). Empty for
// Error::None.
std::string describe(const Result& result);

} // namespace TeamFileFormat
