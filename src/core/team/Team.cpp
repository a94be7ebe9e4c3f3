#include "core/team/Team.h"

#include "core/reading/ReadingInput.h"
#include "core/reading/ReadingTables.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <cstddef>

namespace {

bool isListItem(const std::vector<std::string>& items, std::string_view text)
{
    return std::find(items.begin(), items.end(), text) != items.end();
}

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
    if (details.name.empty())
        return Problem::NameMissing;
    if (details.name.size() > kMaxNameBytes)
        return Problem::NameTooLong;
    if (!isText(details.name))
        return Problem::NameNotText;
    if (!isListItem(months, details.month))
        return Problem::MonthUnknown;
    if (!isListItem(days, details.day))
        return Problem::DayUnknown;
    if (!isListItem(years, details.year))
        return Problem::YearUnknown;
    return Problem::None;
}

std::optional<SignIndex> Team::signOf(const PersonDetails& details)
{
    if (check(details) != Problem::None)
        return std::nullopt;
    // The sign of a listed month and day is always one of the twelve.
    const SunSign sign = sunSignOf(details.month, details.day);
    const auto found = std::find(ReadingTables::SignNames.begin(), ReadingTables::SignNames.end(), sign);
    if (found == ReadingTables::SignNames.end())
        return std::nullopt;
    return static_cast<SignIndex>(found - ReadingTables::SignNames.begin());
}

std::string Team::cleanName(std::string_view name)
{
    std::string clean;
    clean.reserve(name.size());
    while (!name.empty()) {
        const Utf8::Character c = Utf8::next(name);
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
    if (!sign || full())
        return false;
    m_people.push_back({details, *sign});
    return true;
}

bool Team::update(std::size_t position, const PersonDetails& details)
{
    const std::optional<SignIndex> sign = signOf(details);
    if (!sign || position >= m_people.size())
        return false;
    m_people[position] = {details, *sign};
    return true;
}

bool Team::remove(std::size_t position)
{
    if (position >= m_people.size())
        return false;
    m_people.erase(m_people.begin() + static_cast<std::ptrdiff_t>(position));
    return true;
}

TraitLevel Team::level(std::size_t position, TraitIndex trait) const
{
    return ReadingTables::TraitLevels.at(static_cast<std::size_t>(trait))
        .at(static_cast<std::size_t>(m_people.at(position).sign));
}
