/*
 * Holds the decisions behind the compatibility action, kept apart from the window. checkNames
 * decides which missing name to report; once both names pass, recordReading overwrites the reading
 * and derives both sun signs. The three item functions supply the month, day and year lists.
 */
#include "core/reading/ReadingInput.h"

namespace ReadingInput {

namespace {

std::vector<std::string> Numbers(int first, int last)
{
    std::vector<std::string> items;
    // The count is last - first + 1, for example 31 items for days 1 to 31 and 151 for years 1900
    // to 2050.
    items.reserve(static_cast<std::size_t>(last) - static_cast<std::size_t>(first) + 1);
    for (int n = first; n <= last; ++n)
        items.push_back(std::to_string(n));
    return items;
}

} // namespace

NameCheck checkNames(std::string_view userName, std::string_view coworkerName)
{
    if (userName.empty())
        return NameCheck::UserNameMissing;
    if (coworkerName.empty())
        return NameCheck::CoworkerNameMissing;
    return NameCheck::Ok;
}

void recordReading(Reading& reading, const PersonDetails& user, const PersonDetails& coworker)
{
    reading.user = user;
    reading.coworker = coworker;
    reading.userSign = sunSignOf(user.month, user.day);
    reading.coworkerSign = sunSignOf(coworker.month, coworker.day);
}

std::vector<std::string> monthItems()
{
    return {"January", "February", "March",     "April",   "May",      "June",
            "July",    "August",   "September", "October", "November", "December"};
}

std::vector<std::string> dayItems()
{
    return Numbers(1, 31);
}

std::vector<std::string> yearItems()
{
    return Numbers(FirstYear, LastYear);
}

} // namespace ReadingInput
