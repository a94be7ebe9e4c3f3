#pragma once

#include "core/reading/Reading.h"
#include "core/team/Team.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// People from a spreadsheet's CSV export: a header line, then one person per
// line, the name and the birth date as YYYY-MM-DD. Fields may be quoted
// ("Smith, Ann"); a header written with semicolons or tabs instead of commas
// sets that separator for the whole file. A file that is not UTF-8 is taken
// as Windows-1252, as older spreadsheets save it.
namespace CsvImport {

inline constexpr std::size_t kMaxFileBytes = std::size_t{1024} * 1024;

// What is wrong with a line as CSV; a person the team does not take is
// Person, with the team's own Team::Problem.
enum class Problem {
    DateMissing,
    DateNotIso,
    DateNotReal,
    ExtraColumns,
    UnclosedQuote,
    Person,
};

struct LineError {
    std::size_t line; // counted from 1: the line the person's record starts on
    Problem problem;
    Team::Problem person = Team::Problem::None; // set with Problem::Person

    bool operator==(const LineError&) const = default;
};

struct Result {
    // The whole file was refused: nothing in people, nothing in errors.
    bool tooLarge = false;
    // The good lines, in file order, at most `room` of them.
    std::vector<PersonDetails> people;
    std::vector<LineError> errors;
};

// Reads people for a team with room for `room` more; good lines beyond that
// are listed as TeamFull. The first line is the header, unless it holds a
// person itself: then the file has none, and that person counts too. Empty
// lines are skipped.
Result parse(std::string_view bytes, std::size_t room);

// "Line 3: the birth date is not written as YYYY-MM-DD." (Team::describe for
// a person).
std::string describe(const LineError& error);

// What the user is told after an import: how many were added and the first
// `listed` failing lines.
std::string summary(const Result& result, std::size_t listed = 10);

} // namespace CsvImport
