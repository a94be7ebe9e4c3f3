#pragma once

#include "core/reading/Reading.h"
#include "core/team/Team.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// People from a spreadsheet's CSV export. A header line that names a name
// column ("Name", "Full name", "Employee", or "First name" with "Last name")
// and a birth-date column ("Birth date", "Date of birth", "DOB", "Birthday",
// "Born") says where they are, and every other column is ignored. Without
// one, the first line is a header of any words, and each line holds the name
// and the birth date and nothing else.
//
// Fields may be quoted ("Smith, Ann"); a first line written with semicolons
// or tabs instead of commas sets that separator for the whole file, as does a
// first line "sep=;". A file that is not UTF-8 is taken as Windows-1252, as
// older spreadsheets save it. Birth dates are YYYY-MM-DD, possibly with a
// time after it, YYYY/MM/DD, or written with the month's English name
// ("21 March 1980", "Mar 21, 1980"); day and month as numbers before the year
// are refused, since nothing tells which comes first.
namespace CsvImport {

inline constexpr std::size_t kMaxFileBytes = std::size_t{1024} * 1024;

// What is wrong with a line as CSV; a person the team does not take is
// Person, with the team's own Team::Problem.
enum class Problem {
    DateMissing,
    DateNotIso,
    DateNotReal,
    // 03/04/1980: the third of April or the fourth of March.
    DateOrderUnknown,
    // Only without a header that names the columns.
    ExtraColumns,
    UnclosedQuote,
    Person,
};

// Why the file as a whole gave nobody, when no line is to blame.
enum class FileProblem {
    None,
    TooLarge,
    // No bytes, or only blanks, line breaks, separators and a byte order
    // mark.
    Empty,
    // Control characters no text holds: a binary file, a ZIP archive such as
    // a saved workbook, UTF-16 text.
    NotText,
    // No header names the columns and no line holds two fields.
    NotCsv,
    // The header line and nothing after it.
    HeaderOnly,
};

struct LineError {
    std::size_t line; // counted from 1: the line the person's record starts on
    Problem problem;
    Team::Problem person = Team::Problem::None; // set with Problem::Person

    bool operator==(const LineError&) const = default;
};

struct Result {
    // Anything but None: nothing in people, nothing in errors.
    FileProblem file = FileProblem::None;
    // The good lines, in file order, at most `room` of them.
    std::vector<PersonDetails> people;
    std::vector<LineError> errors;
};

// Reads people for a team with room for `room` more; good lines beyond that
// are listed as TeamFull. Without a header that names the columns, the first
// line is the header unless it holds a person itself: then the file has
// none, and that person counts too. Lines whose fields are all empty are
// skipped.
Result parse(std::string_view bytes, std::size_t room);

// "Line 3: the birth date is not written as YYYY-MM-DD." (Team::describe for
// a person).
std::string describe(const LineError& error);

// What the user is told after an import: what is wrong with the file, or
// how many were added and the first `listed` failing lines.
std::string summary(const Result& result, std::size_t listed = 10);

} // namespace CsvImport
