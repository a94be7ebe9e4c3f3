/*
 * Imports team members from a file of names and ISO birth dates. parse caps the size, falls back
 * to Windows-1252 when the bytes are not valid UTF-8, drops a leading kByteOrderMark and picks the
 * separator from the first line. readRecord then takes records one by one, following quotes and
 * counting physical lines so that each error names the line its record began on. rowOf checks a
 * record and turns it into PersonDetails in the lists' texts. The first non-empty record that
 * fails is dropped silently as a header. describe and summary turn the collected LineErrors into
 * English text.
 */
#include "core/team/CsvImport.h"

#include "core/reading/ReadingInput.h"
#include "core/team/Team.h"
#include "core/text/TextEncoding.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <optional>

namespace CsvImport {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Record {
    // The physical line, counted from 1, on which the record starts.
    std::size_t line = 0;
    std::vector<std::string> fields;
    // Set when the text ran out inside quotes.
    bool unclosedQuote = false;
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text, char separator)
{
    // A tab that separates fields is no blank to trim.
    const auto blank = [separator](char c) { return isBlank(c) && c != separator; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Reads one record from the front of the text, which it consumes. A quoted
// field may hold separators, doubled quotes and line breaks.
Record readRecord(std::string_view& text, char separator, std::size_t& line)
{
    Record record;
    record.line = line;
    std::string field;
    bool quoted = false; // inside quotes
    bool wasQuoted = false; // the field began with a quote
    std::size_t i = 0;
    const auto endField = [&] {
        // A field that began with a quote keeps its blanks as read, while " Ann " unquoted becomes
        // "Ann".
        record.fields.push_back(wasQuoted ? field : std::string(trimmed(field, separator)));
        field.clear();
        wasQuoted = false;
    };
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                // Inside quotes a doubled quote stands for one, so the quoted text "say ""hi"""
                // reads as: say "hi".
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                // A line break inside quotes stays in the field but still advances the counter, so
                // the next record gets its true line.
                if (c == '\n')
                    ++line;
                field += c;
            }
            continue;
        }
        // A quote opens quoting only when nothing but blanks precedes it, and the clear drops
        // those blanks; in ab"c the quote stays as a plain character.
        if (c == '"' && trimmed(field, separator).empty() && !wasQuoted) {
            field.clear();
            quoted = true;
            wasQuoted = true;
        } else if (c == separator) {
            endField();
        } else if (c == '\n') {
            // i stays on the LF, and the remove_prefix below consumes it along with the record.
            break;
        } else if (c == '\r' && (i + 1 == text.size() || text[i + 1] == '\n')) {
            // The CR of a CR LF line end.
        } else {
            field += c;
        }
    }
    record.unclosedQuote = quoted;
    endField();
    // The min covers a record that ran to the end of the text with no LF, where i equals the size.
    text.remove_prefix(std::min(i + 1, text.size()));
    // Counts the line that the ending LF, or the text's end, closes.
    ++line;
    return record;
}

bool isEmpty(const Record& record)
{
    // A blank, all-space or empty-quoted line reads as one empty field and is skipped, and it
    // never takes the header's place. A line of only "," gives two fields, so it is not empty.
    return record.fields.size() == 1 && record.fields[0].empty() && !record.unclosedQuote;
}

char separatorOf(std::string_view text)
{
    // Only the first line votes. "Name;Born" picks ';', and a line with tabs but no commas picks a
    // tab.
    const std::string_view first = text.substr(0, text.find('\n'));
    const auto count = [first](char c) { return std::count(first.begin(), first.end(), c); };
    const auto commas = count(',');
    if (count(';') > commas)
        return ';';
    if (commas == 0 && count('\t') > 0)
        return '\t';
    return ',';
}

int digits(std::string_view text)
{
    // Any non-digit gives -1, and an empty text gives 0. Callers pass at most four characters, so
    // the value stays small.
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

int daysIn(int month, int year)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian leap years: 2024 and 2000 are, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

struct Date {
    std::optional<Problem> problem;
    int year = 0;
    int month = 0;
    int day = 0;
};

Date dateOf(std::string_view text)
{
    Date date;
    // Only the exact shape YYYY-MM-DD passes: "2024-3-5" is DateNotIso, "2024-00-10" and
    // "2023-02-29" are DateNotReal.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        date.problem = Problem::DateNotIso;
        return date;
    }
    date.year = digits(text.substr(0, 4));
    date.month = digits(text.substr(5, 2));
    date.day = digits(text.substr(8, 2));
    if (date.year < 0 || date.month < 0 || date.day < 0)
        date.problem = Problem::DateNotIso;
    else if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > daysIn(date.month, date.year))
        date.problem = Problem::DateNotReal;
    return date;
}

struct Row {
    std::optional<LineError> problem; // its line is set by the caller
    PersonDetails person;
};

Row refused(Problem problem)
{
    // The line is left at 0 here, and parse fills it in from the record.
    return {LineError{0, problem}, {}};
}

Row refused(Team::Problem person)
{
    return {LineError{0, Problem::Person, person}, {}};
}

// The checks run in the order a reader of the line meets its faults: the
// name, then the date's presence, the columns, and the date itself.
Row rowOf(const Record& record)
{
    if (record.unclosedQuote)
        return refused(Problem::UnclosedQuote);
    const std::string name = Team::cleanName(record.fields[0]);
    if (const Team::Problem problem = Team::checkName(name); problem != Team::Problem::None)
        return refused(problem);
    // Missing when the line has one field, or when its second field is empty.
    if (record.fields.size() < 2 || record.fields[1].empty())
        return refused(Problem::DateMissing);
    // Empty trailing columns are allowed, so "Ann,2024-01-02,," passes.
    for (std::size_t i = 2; i < record.fields.size(); ++i) {
        if (!record.fields[i].empty())
            return refused(Problem::ExtraColumns);
    }
    const Date date = dateOf(record.fields[1]);
    if (date.problem)
        return refused(*date.problem);
    static const std::vector<std::string> months = ReadingInput::monthItems();
    // "2024-03-05" becomes day "5", the third month text and year "2024", the same texts the lists
    // hold.
    const PersonDetails person{.name = name,
                               .day = std::to_string(date.day),
                               .month = months[static_cast<std::size_t>(date.month - 1)],
                               .year = std::to_string(date.year)};
    // The year: the team takes the years the lists offer.
    if (const Team::Problem problem = Team::check(person); problem != Team::Problem::None)
        return refused(problem);
    return {std::nullopt, person};
}

} // namespace

Result parse(std::string_view bytes, std::size_t room)
{
    Result result;
    // Checked before any conversion, so an oversized file is never decoded.
    if (bytes.size() > kMaxFileBytes) {
        result.tooLarge = true;
        return result;
    }
    std::string converted;
    // One invalid sequence anywhere sends the whole file through Windows-1252. converted must
    // outlive bytes, which now views it.
    if (!Utf8::isValid(bytes)) {
        converted = TextEncoding::utf8FromWindows1252(bytes);
        bytes = converted;
    }
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());

    const char separator = separatorOf(bytes);
    std::size_t line = 1;
    bool header = true;
    while (!bytes.empty()) {
        const Record record = readRecord(bytes, separator, line);
        // readRecord has already consumed the text, so the loop still advances.
        if (isEmpty(record))
            continue;
        const Row row = rowOf(record);
        const bool wasHeader = header;
        header = false;
        // A heading line such as "Name,Birth date" fails as DateNotIso and is dropped without an
        // error. A first line that passes is imported as a person.
        if (wasHeader && row.problem)
            continue;
        if (row.problem) {
            LineError error = *row.problem;
            error.line = record.line;
            result.errors.push_back(error);
        } else if (result.people.size() >= room) {
            result.errors.push_back({record.line, Problem::Person, Team::Problem::TeamFull});
        } else {
            result.people.push_back(row.person);
        }
    }
    return result;
}

std::string describe(const LineError& error)
{
    std::string what;
    switch (error.problem) {
    case Problem::DateMissing:
        what = "there is no birth date.";
        break;
    case Problem::DateNotIso:
        what = "the birth date is not written as YYYY-MM-DD.";
        break;
    case Problem::DateNotReal:
        what = "the birth date is not a date of the calendar.";
        break;
    case Problem::ExtraColumns:
        what = "the line holds more than a name and a birth date.";
        break;
    case Problem::UnclosedQuote:
        what = "a quoted field is never closed.";
        break;
    case Problem::Person:
        what = Team::describe(error.person);
        break;
    }
    return "Line " + std::to_string(error.line) + ": " + what;
}

std::string summary(const Result& result, std::size_t listed)
{
    // Integer division gives the size in whole MiB.
    if (result.tooLarge)
        return "The file is larger than " + std::to_string(kMaxFileBytes / (std::size_t{1024} * 1024))
            + " MiB. Nobody was imported.";
    const std::size_t added = result.people.size();
    std::string text = added == 0 ? std::string("Nobody was added.")
        : added == 1              ? std::string("1 person was added.")
                                  : std::to_string(added) + " people were added.";
    if (result.errors.empty())
        return text;
    text += result.errors.size() == 1 ? "\nThis line was not added:" : "\nThese lines were not added:";
    // At most listed lines are described. With 7 errors and listed 5, five are described and then
    // "... and 2 more lines." follows.
    for (std::size_t i = 0; i < result.errors.size() && i < listed; ++i)
        text += "\n" + describe(result.errors[i]);
    if (result.errors.size() > listed) {
        const std::size_t more = result.errors.size() - listed;
        text += "\n... and " + std::to_string(more) + (more == 1 ? " more line." : " more lines.");
    }
    return text;
}

} // namespace CsvImport
