#include "core/team/CsvImport.h"

#include "core/reading/ReadingInput.h"
#include "core/team/Team.h"
#include "core/text/TextEncoding.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

namespace CsvImport {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Record {
    std::size_t line = 0;
    std::vector<std::string> fields;
    bool unclosedQuote = false;
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isWhitespace(char c)
{
    return isBlank(c) || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowered(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lower);
    return out;
}

// Spreadsheets save text with tabs and line breaks only; a binary file, a
// ZIP archive (which a saved workbook is) and UTF-16 text hold other control
// characters within their first few bytes.
bool isText(std::string_view bytes)
{
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return false; // UTF-16's byte order marks
    return std::none_of(bytes.begin(), bytes.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 && !isWhitespace(c); });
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
        record.fields.push_back(wasQuoted ? field : std::string(trimmed(field, separator)));
        field.clear();
        wasQuoted = false;
    };
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == '\n')
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == '"' && trimmed(field, separator).empty() && !wasQuoted) {
            field.clear();
            quoted = true;
            wasQuoted = true;
        } else if (c == separator) {
            endField();
        } else if (c == '\n') {
            break;
        } else if (c == '\r' && (i + 1 == text.size() || text[i + 1] == '\n')) {
            // The CR of a CR LF line end.
        } else {
            field += c;
        }
    }
    record.unclosedQuote = quoted;
    endField();
    text.remove_prefix(std::min(i + 1, text.size()));
    ++line;
    return record;
}

// A spreadsheet writes ",,," for a row it has formatted but left empty.
bool isEmpty(const Record& record)
{
    return !record.unclosedQuote
        && std::all_of(record.fields.begin(), record.fields.end(), [](const std::string& f) { return f.empty(); });
}

char separatorOf(std::string_view text)
{
    const std::string_view first = text.substr(0, text.find('\n'));
    const auto count = [first](char c) { return std::count(first.begin(), first.end(), c); };
    const auto commas = count(',');
    if (count(';') > commas)
        return ';';
    if (commas == 0 && count('\t') > 0)
        return '\t';
    return ',';
}

// The separator for the whole text, from a first line "sep=;" (which Excel
// writes and reads, and which then is no header) or from the first line
// that is not blank.
char takeSeparator(std::string_view& text, std::size_t& line)
{
    std::string_view first = text.substr(0, text.find('\n'));
    if (first.ends_with('\r'))
        first.remove_suffix(1);
    if (first.size() >= 2 && first.front() == '"' && first.back() == '"')
        first = first.substr(1, first.size() - 2);
    if (first.size() == 5 && lowered(first.substr(0, 4)) == "sep="
        && std::string_view(",;\t|").find(first[4]) != std::string_view::npos) {
        text.remove_prefix(std::min(text.find('\n'), text.size() - 1) + 1);
        ++line;
        return first[4];
    }
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::string_view candidate = rest.substr(0, rest.find('\n'));
        if (!std::all_of(candidate.begin(), candidate.end(), isWhitespace))
            return separatorOf(candidate);
        rest.remove_prefix(std::min(candidate.size() + 1, rest.size()));
    }
    return ',';
}

// Where the header line says the name and the birth date are.
struct Columns {
    std::optional<std::size_t> name;
    std::optional<std::size_t> first;
    std::optional<std::size_t> last;
    std::optional<std::size_t> date;

    bool recognised() const { return date && (name || (first && last)); }
};

// "Date of Birth (YYYY-MM-DD)" and "date_of_birth" both read "dateofbirth".
std::string headerKey(std::string_view field)
{
    field = field.substr(0, field.find('('));
    std::string key;
    for (const char c : field) {
        if (!isWhitespace(c) && c != '_' && c != '-' && c != '.' && c != '"' && c != '\'')
            key += lower(c);
    }
    return key;
}

bool isOneOf(const std::string& key, std::initializer_list<std::string_view> keys)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

Columns columnsOf(const Record& record)
{
    Columns columns;
    const auto take = [](std::optional<std::size_t>& column, std::size_t i) {
        if (!column)
            column = i;
    };
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        const std::string key = headerKey(record.fields[i]);
        if (isOneOf(key, {"name", "fullname", "employee", "employeename", "person", "personname", "displayname"}))
            take(columns.name, i);
        else if (isOneOf(key, {"firstname", "first", "givenname", "forename"}))
            take(columns.first, i);
        else if (isOneOf(key, {"lastname", "last", "surname", "familyname"}))
            take(columns.last, i);
        else if (isOneOf(key, {"birthdate", "dateofbirth", "dob", "birthday", "born"}))
            take(columns.date, i);
    }
    return columns;
}

// The value of one to four digits; -1 for anything else.
int digits(std::string_view text)
{
    if (text.empty() || text.size() > 4)
        return -1;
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
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

struct Date {
    std::optional<Problem> problem;
    int year = 0;
    int month = 0;
    int day = 0;
};

Date checked(int year, int month, int day)
{
    Date date{std::nullopt, year, month, day};
    if (month < 1 || month > 12 || day < 1 || day > daysIn(month, year))
        date.problem = Problem::DateNotReal;
    return date;
}

// "12:00", "00:00:00", "00:00:00.000Z", "00:00:00+01:00": the time a
// spreadsheet writes after a date cell's date.
bool isTime(std::string_view text)
{
    const auto number = [&text](int below) {
        const int value = digits(text.substr(0, 2));
        if (text.size() < 2 || value < 0 || value >= below)
            return false;
        text.remove_prefix(2);
        return true;
    };
    const auto take = [&text](char c) {
        if (!text.starts_with(c))
            return false;
        text.remove_prefix(1);
        return true;
    };
    if (!number(24) || !take(':') || !number(60))
        return false;
    if (take(':')) {
        if (!number(61))
            return false;
        if (take('.')) {
            const std::size_t fraction = std::min(text.find_first_not_of("0123456789"), text.size());
            if (fraction == 0)
                return false;
            text.remove_prefix(fraction);
        }
    }
    if (take('Z'))
        return text.empty();
    if (take('+') || take('-')) {
        if (!number(24))
            return false;
        take(':');
        return number(60) && text.empty();
    }
    return text.empty();
}

// YYYY-MM-DD, with a time after a T or a blank, or YYYY/MM/DD.
std::optional<Date> yearFirst(std::string_view text)
{
    if (text.size() < 10 || text[4] != text[7] || (text[4] != '-' && text[4] != '/'))
        return std::nullopt;
    if (text.size() > 10 && (text[4] != '-' || (text[10] != 'T' && text[10] != ' ') || !isTime(text.substr(11))))
        return std::nullopt;
    const int year = digits(text.substr(0, 4));
    const int month = digits(text.substr(5, 2));
    const int day = digits(text.substr(8, 2));
    if (year < 0 || month < 0 || day < 0)
        return std::nullopt;
    return checked(year, month, day);
}

std::vector<std::string_view> tokensOf(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> tokens;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of(separators), text.size());
        if (end > 0)
            tokens.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return tokens;
}

// January is 1; 0 for a word that is no month's English name or its first
// three letters.
int monthNamed(std::string_view word)
{
    static const std::vector<std::string> months = ReadingInput::monthItems();
    const std::string key = lowered(word);
    for (std::size_t i = 0; i < months.size(); ++i) {
        const std::string name = lowered(months[i]);
        if (key == name || key == name.substr(0, 3) || (name == "september" && key == "sept"))
            return static_cast<int>(i) + 1;
    }
    return 0;
}

bool isWeekday(std::string_view word)
{
    static constexpr std::array<std::string_view, 7> kDays = {"monday", "tuesday",  "wednesday", "thursday",
                                                              "friday", "saturday", "sunday"};
    const std::string key = lowered(word);
    return std::any_of(kDays.begin(), kDays.end(),
                       [&key](std::string_view day) { return key == day || key == day.substr(0, 3); });
}

// "21", or "21st" and the like; -1 otherwise.
int dayNumber(std::string_view word)
{
    if (word.size() > 2) {
        const std::string suffix = lowered(word.substr(word.size() - 2));
        if (suffix == "st" || suffix == "nd" || suffix == "rd" || suffix == "th")
            word.remove_suffix(2);
    }
    return word.size() <= 2 ? digits(word) : -1;
}

// A month's name, a day and a four-digit year, in any order, perhaps after
// the day of the week: "21 March 1980", "Friday, March 21, 1980",
// "21-Mar-1980". With the month as a word, no order of day and month can be
// mistaken.
std::optional<Date> withMonthName(std::string_view text)
{
    std::vector<std::string_view> tokens = tokensOf(text, " ,-/.");
    if (tokens.size() == 4 && isWeekday(tokens.front()))
        tokens.erase(tokens.begin());
    if (tokens.size() != 3)
        return std::nullopt;
    int year = -1;
    int month = 0;
    int day = -1;
    for (const std::string_view token : tokens) {
        if (const int named = monthNamed(token); named != 0 && month == 0)
            month = named;
        else if (token.size() == 4 && digits(token) >= 0 && year < 0)
            year = digits(token);
        else if (const int number = dayNumber(token); number >= 0 && day < 0)
            day = number;
        else
            return std::nullopt;
    }
    if (year < 0 || month == 0 || day < 0)
        return std::nullopt;
    return checked(year, month, day);
}

// Two numbers, then the year: "03/04/1980", "4.3.80".
bool isYearLast(std::string_view text, int& first, int& second)
{
    const std::size_t a = text.find_first_of("/.-");
    if (a == std::string_view::npos)
        return false;
    const std::size_t b = text.find(text[a], a + 1);
    if (b == std::string_view::npos)
        return false;
    const std::string_view one = text.substr(0, a);
    const std::string_view two = text.substr(a + 1, b - a - 1);
    const std::string_view year = text.substr(b + 1);
    first = digits(one);
    second = digits(two);
    return one.size() <= 2 && two.size() <= 2 && (year.size() == 2 || year.size() == 4) && first >= 0 && second >= 0
        && digits(year) >= 0;
}

// Read here by hand: core links no Qt (so no QDate::fromString), and
// std::chrono::parse is missing from Debian 12's C++ library.
Date dateOf(std::string_view text)
{
    if (std::optional<Date> date = yearFirst(text))
        return *date;
    if (std::optional<Date> date = withMonthName(text))
        return *date;
    Date date;
    int first = 0;
    int second = 0;
    const auto isMonth = [](int n) { return n >= 1 && n <= 12; };
    date.problem = isYearLast(text, first, second) && isMonth(first) && isMonth(second) ? Problem::DateOrderUnknown
                                                                                        : Problem::DateNotIso;
    return date;
}

struct Row {
    std::optional<LineError> problem; // its line is set by the caller
    PersonDetails person;
};

Row refused(Problem problem)
{
    return {LineError{0, problem}, {}};
}

Row refused(Team::Problem person)
{
    return {LineError{0, Problem::Person, person}, {}};
}

const std::string& fieldAt(const Record& record, std::optional<std::size_t> column)
{
    static const std::string none;
    return column && *column < record.fields.size() ? record.fields[*column] : none;
}

std::string nameOf(const Record& record, const Columns& columns)
{
    if (columns.name)
        return fieldAt(record, columns.name);
    const std::string& first = fieldAt(record, columns.first);
    const std::string& last = fieldAt(record, columns.last);
    if (first.empty() || last.empty())
        return first + last;
    return first + " " + last;
}

// The checks run in the order a reader of the line meets its faults: the
// name, then the date's presence, the columns, and the date itself.
Row rowOf(const Record& record, const std::optional<Columns>& columns)
{
    if (record.unclosedQuote)
        return refused(Problem::UnclosedQuote);
    const std::string name = Team::cleanName(columns ? nameOf(record, *columns) : record.fields[0]);
    if (const Team::Problem problem = Team::checkName(name); problem != Team::Problem::None)
        return refused(problem);
    const std::string& dateText = columns ? fieldAt(record, columns->date) : fieldAt(record, 1);
    if (dateText.empty())
        return refused(Problem::DateMissing);
    if (!columns) {
        for (std::size_t i = 2; i < record.fields.size(); ++i) {
            if (!record.fields[i].empty())
                return refused(Problem::ExtraColumns);
        }
    }
    const Date date = dateOf(dateText);
    if (date.problem)
        return refused(*date.problem);
    static const std::vector<std::string> months = ReadingInput::monthItems();
    const PersonDetails person{.name = name,
                               .day = std::to_string(date.day),
                               .month = months[static_cast<std::size_t>(date.month - 1)],
                               .year = std::to_string(date.year)};
    // The year: the team takes the years the lists offer.
    if (const Team::Problem problem = Team::check(person); problem != Team::Problem::None)
        return refused(problem);
    return {std::nullopt, person};
}

Result refusedFile(FileProblem problem)
{
    Result result;
    result.file = problem;
    return result;
}

} // namespace

Result parse(std::string_view bytes, std::size_t room)
{
    if (bytes.size() > kMaxFileBytes)
        return refusedFile(FileProblem::TooLarge);
    // Before the encoding is chosen: a UTF-8 mark on Windows-1252 text would
    // otherwise become three letters of the header.
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    if (std::all_of(bytes.begin(), bytes.end(), isWhitespace))
        return refusedFile(FileProblem::Empty);
    if (!isText(bytes))
        return refusedFile(FileProblem::NotText);
    std::string converted;
    if (!Utf8::isValid(bytes)) {
        converted = TextEncoding::utf8FromWindows1252(bytes);
        bytes = converted;
    }

    Result result;
    std::size_t line = 1;
    const char separator = takeSeparator(bytes, line);
    std::optional<Columns> columns;
    bool header = true;
    bool anyRecord = false;
    bool anyTwoFields = false;
    while (!bytes.empty()) {
        const Record record = readRecord(bytes, separator, line);
        if (isEmpty(record))
            continue;
        anyRecord = true;
        anyTwoFields = anyTwoFields || record.fields.size() >= 2;
        const bool wasHeader = header;
        header = false;
        if (wasHeader) {
            if (const Columns named = columnsOf(record); named.recognised()) {
                columns = named;
                continue;
            }
        }
        const Row row = rowOf(record, columns);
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
    if (!anyRecord)
        return refusedFile(FileProblem::Empty);
    if (!columns && !anyTwoFields)
        return refusedFile(FileProblem::NotCsv);
    if (result.people.empty() && result.errors.empty())
        return refusedFile(FileProblem::HeaderOnly);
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
    case Problem::DateOrderUnknown:
        what = "the birth date could be read day first or month first; write it as YYYY-MM-DD.";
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
    switch (result.file) {
    case FileProblem::None:
        break;
    case FileProblem::TooLarge:
        return "The file is larger than " + std::to_string(kMaxFileBytes / (std::size_t{1024} * 1024))
            + " MiB. Nobody was imported.";
    case FileProblem::Empty:
        return "The file is empty. Nobody was imported.";
    case FileProblem::NotText:
        return "This is not a CSV text file. Save the spreadsheet as CSV and import that file.";
    case FileProblem::NotCsv:
        return "This is not a CSV file: no line holds a name and a birth date separated by a comma, "
               "a semicolon or a tab.";
    case FileProblem::HeaderOnly:
        return "The file holds only a header line. Nobody was imported.";
    }
    const std::size_t added = result.people.size();
    std::string text = added == 0 ? std::string("Nobody was added.")
        : added == 1              ? std::string("1 person was added.")
                                  : std::to_string(added) + " people were added.";
    if (result.errors.empty())
        return text;
    text += result.errors.size() == 1 ? "\nThis line was not added:" : "\nThese lines were not added:";
    for (std::size_t i = 0; i < result.errors.size() && i < listed; ++i)
        text += "\n" + describe(result.errors[i]);
    if (result.errors.size() > listed) {
        const std::size_t more = result.errors.size() - listed;
        text += "\n... and " + std::to_string(more) + (more == 1 ? " more line." : " more lines.");
    }
    return text;
}

} // namespace CsvImport
