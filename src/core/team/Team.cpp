/*
 * Checks and stores a team's people. Details pass check() when the name passes checkName and the
 * month, day and year each equal an item of the main window's lists; signOf maps details that pass
 * to a sign index, and add and update store a person only with that index. describe and message
 * turn a Problem into text, and level looks up a stored person's trait level by that sign index.
 */
#include "core/team/Team.h"

#include "core/reading/ReadingInput.h"
#include "core/reading/ReadingTables.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <cstddef>

namespace {

// Whole strings must match exactly, so a value with an extra space is refused even when the text
// without it is listed.
bool isListItem(const std::vector<std::string>& items, std::string_view text)
{
    return std::find(items.begin(), items.end(), text) != items.end();
}

// Stops at the first character that is malformed or a control character; an empty name passes
// here, which is why checkName tests for emptiness first.
bool isText(std::string_view name)
{
    while (!name.empty()) {
        const Utf8::Character c = Utf8::next(name);
        if (!c.wellFormed || Utf8::isControl(c.code))
            return false;
        name.remove_prefix(c.bytes);
    }
    return true;
}

} // namespace

Team::Problem Team::check(const PersonDetails& details)
{
    // The lists are built once: files and imports check every line.
    static const std::vector<std::string> months = ReadingInput::monthItems();
    static const std::vector<std::string> days = ReadingInput::dayItems();
    static const std::vector<std::string> years = ReadingInput::yearItems();
    // The order of the tests decides which single Problem is reported: an empty name with an
    // unknown month gives NameMissing.
    if (const Problem name = checkName(details.name); name != Problem::None)
        return name;
    if (!isListItem(months, details.month))
        return Problem::MonthUnknown;
    if (!isListItem(days, details.day))
        return Problem::DayUnknown;
    if (!isListItem(years, details.year))
        return Problem::YearUnknown;
    return Problem::None;
}

Team::Problem Team::checkName(std::string_view name)
{
    if (name.empty())
        return Problem::NameMissing;
    // The bound counts bytes, not characters: 400 three-byte characters are 1200 bytes and give
    // NameTooLong.
    if (name.size() > kMaxNameBytes)
        return Problem::NameTooLong;
    if (!isText(name))
        return Problem::NameNotText;
    return Problem::None;
}

std::string Team::describe(Problem problem)
{
    switch (problem) {
    // None breaks out to the empty return below, as does any value the cases do not list.
    case Problem::None:
        break;
    case Problem::NameMissing:
        return "the name is empty.";
    case Problem::NameTooLong:
        return "the name is too long.";
    case Problem::NameNotText:
        return "the name holds a control character.";
    case Problem::MonthUnknown:
        return "the birth month is not a month name from January to December.";
    case Problem::DayUnknown:
        return "the birth day is not a number from 1 to " + std::to_string(ReadingInput::kLastDay) + ".";
    case Problem::YearUnknown:
        return "the birth year is not a year from " + std::to_string(ReadingInput::kFirstYear) + " to "
            + std::to_string(ReadingInput::kLastYear) + ".";
    case Problem::TeamFull:
        return "a team holds at most " + std::to_string(kMaxPeople) + " people.";
    }
    return {};
}

std::string Team::message(Problem problem)
{
    std::string text = describe(problem);
    // Only an ASCII first letter is raised: "the name is empty." becomes "The name is empty.".
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::optional<SignIndex> Team::signOf(const PersonDetails& details)
{
    // Checking first keeps a sign from ever being computed from a month or day outside the lists.
    if (check(details) != Problem::None)
        return std::nullopt;
    // The sign of a listed month and day is always one of the twelve.
    const SunSign sign = sunSignOf(details.month, details.day);
    const auto found = std::find(ReadingTables::SignNames.begin(), ReadingTables::SignNames.end(), sign);
    if (found == ReadingTables::SignNames.end())
        return std::nullopt;
    // The sign's position in SignNames is the index stored with the person.
    return static_cast<SignIndex>(found - ReadingTables::SignNames.begin());
}

std::string Team::cleanName(std::string_view name)
{
    std::string clean;
    clean.reserve(name.size());
    while (!name.empty()) {
        const Utf8::Character c = Utf8::next(name);
        // Each control character becomes one space, so "Ann\tLee" becomes "Ann Lee".
        if (Utf8::isControl(c.code))
            clean += ' ';
        else
            Utf8::append(clean, c.code);
        name.remove_prefix(c.bytes);
    }
    return clean;
}

bool Team::add(const PersonDetails& details)
{
    const std::optional<SignIndex> sign = signOf(details);
    // Both failures return the same false, so callers that must say which one, such as
    // TeamFileFormat::parse, call check() and full() themselves.
    if (!sign || full())
        return false;
    m_people.push_back({details, *sign});
    return true;
}

bool Team::update(std::size_t position, const PersonDetails& details)
{
    const std::optional<SignIndex> sign = signOf(details);
    // Fullness is not tested because replacing a person leaves the count unchanged.
    if (!sign || position >= m_people.size())
        return false;
    m_people[position] = {details, *sign};
    return true;
}

bool Team::remove(std::size_t position)
{
    if (position >= m_people.size())
        return false;
    // Everyone after the position moves down one place, so positions that callers hold beyond it
    // shift.
    m_people.erase(m_people.begin() + static_cast<std::ptrdiff_t>(position));
    return true;
}

TraitLevel Team::level(std::size_t position, TraitIndex trait) const
{
    // Indexed by trait, then sign; at() throws std::out_of_range for a position past the team.
    return ReadingTables::TraitLevels.at(static_cast<std::size_t>(trait))
        .at(static_cast<std::size_t>(m_people.at(position).sign));
}
