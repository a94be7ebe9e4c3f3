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
// Far beyond 200 people with the longest names, and still read at once.
inline constexpr std::size_t kMaxFileBytes = std::size_t{1024} * 1024;

std::string write(const Team& team);

enum class Error {
    None,
    TooLarge,
    NotText,
    NotATeamFile,
    NewerVersion,
    EmptyLine,
    FieldCount,
    NameMissing,
    NameTooLong,
    NameNotText,
    MonthUnknown,
    DayUnknown,
    YearUnknown,
    TooManyPeople,
};

struct Result {
    std::optional<Team> team; // nothing unless error is None
    Error error = Error::None;
    std::size_t line = 0; // counted from 1; 0 when no line is at fault
};

// The whole team, or the first line at fault and no team at all. CR LF line
// ends, a leading byte-order mark and empty lines at the end are accepted.
Result parse(std::string_view bytes);

// What is wrong, for the user: "Line 4: the birth month is not a month
// name." Empty for Error::None.
std::string describe(const Result& result);

} // namespace TeamFileFormat
