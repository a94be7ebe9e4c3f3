/*
 * Writes a Team as a tab-separated team file and reads one back. write emits the header and then
 * one line per person, month before day, and parse expects the fields in that same order. parse
 * stops at the first line at fault and builds the team through Team::check, full and add. describe
 * turns the failure into one sentence for the user.
 */
#include "core/team/TeamFileFormat.h"

#include "core/text/Utf8.h"

#include <charconv>
#include <vector>

namespace TeamFileFormat {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Always gives at least one field: "" gives one empty field, and "a\tb\t" gives "a", "b" and "",
// so a trailing tab adds a field and fails the count of four.
std::vector<std::string_view> split(std::string_view line, char separator)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t end = line.find(separator);
        fields.push_back(line.substr(0, end));
        if (end == std::string_view::npos)
            return fields;
        line.remove_prefix(end + 1);
    }
}

Error checkHeader(std::string_view line)
{
    const std::vector<std::string_view> fields = split(line, '\t');
    if (fields.size() != 2 || fields[0] != kHeader)
        return Error::NotATeamFile;
    const std::string_view text = fields[1];
    int version = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), version);
    // Examples: "01", "0", "1a" and "" are NotATeamFile, while "99999999999" is all digits but too
    // large for an int and gives NewerVersion.
    if (text.empty() || text[0] == '0' || status != std::errc() || end != text.data() + text.size()) {
        // Digits too many for an int are a version from far ahead.
        const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
        return digits && text[0] != '0' ? Error::NewerVersion : Error::NotATeamFile;
    }
    // An equal or older version passes: with kVersion 1, "1" is None and "2" is NewerVersion.
    return version > kVersion ? Error::NewerVersion : Error::None;
}

Result failure(Error error, std::size_t line)
{
    // A file-level failure carries no Team::Problem.
    return Result{std::nullopt, error, Team::Problem::None, line};
}

Result failure(Team::Problem problem, std::size_t line)
{
    return Result{std::nullopt, Error::Person, problem, line};
}

} // namespace

std::string write(const Team& team)
{
    std::string file;
    file.append(kHeader).append("\t").append(std::to_string(kVersion)).append("\n");
    for (const Team::Person& person : team.people()) {
        const PersonDetails& p = person.details;
        // No escaping is needed: every stored person passed Team::check, whose name test refuses
        // tabs and line breaks.
        file.append(p.name).append("\t").append(p.month).append("\t").append(p.day).append("\t").append(p.year);
        file.append("\n");
    }
    return file;
}

Result parse(std::string_view bytes)
{
    if (bytes.size() > kMaxFileBytes)
        return failure(Error::TooLarge, 0);
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());

    std::vector<std::string_view> lines = split(bytes, '\n');
    for (std::string_view& line : lines) {
        // Removing one trailing CR per line accepts CR LF files; a CR elsewhere in a line stays
        // and fails a later check.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
    }
    // Empty lines at the end are only the file's last line ends.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    if (lines.empty())
        return failure(Error::NotATeamFile, 1);

    // A header that is not UTF-8 counts as not a team file rather than as NotText.
    if (!Utf8::isValid(lines[0]))
        return failure(Error::NotATeamFile, 1);
    if (const Error header = checkHeader(lines[0]); header != Error::None)
        return failure(header, 1);

    Team team;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t number = i + 1;
        const std::string_view line = lines[i];
        if (!Utf8::isValid(line))
            return failure(Error::NotText, number);
        // Empty lines are allowed only at the end, where they were trimmed above; one in the
        // middle fails here.
        if (line.empty())
            return failure(Error::EmptyLine, number);
        const std::vector<std::string_view> fields = split(line, '\t');
        if (fields.size() != 4)
            return failure(Error::FieldCount, number);
        const PersonDetails details{.name = std::string(fields[0]),
                                    .day = std::string(fields[2]),
                                    .month = std::string(fields[1]),
                                    .year = std::string(fields[3])};
        // The person's own problem is reported before fullness, so a bad line after 200 good ones
        // still says what is wrong with it.
        if (const Team::Problem problem = Team::check(details); problem != Team::Problem::None)
            return failure(problem, number);
        if (team.full())
            return failure(Team::Problem::TeamFull, number);
        // This cannot fail: the details passed check and the team is not full.
        team.add(details);
    }
    return Result{std::move(team), Error::None, Team::Problem::None, 0};
}

std::string describe(const Result& result)
{
    std::string what;
    switch (result.error) {
    case Error::None:
        return {};
    case Error::TooLarge:
        return "The file is larger than any team file can be.";
    case Error::NotText:
        what = "the line is not UTF-8 text.";
        break;
    case Error::NotATeamFile:
        what = "this is not a Corvalen team file.";
        break;
    case Error::NewerVersion:
        what = "the file was written by a newer version of Corvalen.";
        break;
    case Error::EmptyLine:
        what = "the line is empty.";
        break;
    case Error::FieldCount:
        what = "the line does not hold a name, month, day and year separated by tabs.";
        break;
    case Error::Person:
        what = Team::describe(result.problem);
        break;
    }
    return "Line " + std::to_string(result.line) + ": " + what;
}

} // namespace TeamFileFormat
