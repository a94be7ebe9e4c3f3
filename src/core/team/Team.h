#pragma once

#include "core/reading/Reading.h"
#include "core/reading/SunSign.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The people of a team reading, in the order they were added. Every person
// holds a birth date the main window's lists could show, so each has a sign.
class Team {
public:
    static constexpr std::size_t kMaxPeople = 200;
    // In UTF-8 bytes; the team window's name box holds well under this.
    static constexpr std::size_t kMaxNameBytes = 1024;

    struct Person {
        PersonDetails details;
        SignIndex sign = 0;

        bool operator==(const Person&) const = default;
    };

    // What keeps a person out of a team: the one list behind the team
    // window's, the team file's and the CSV import's messages.
    enum class Problem {
        None,
        NameMissing,
        NameTooLong,
        // Not UTF-8, or holding a control character (a tab or line break
        // would break the team file's lines).
        NameNotText,
        MonthUnknown,
        DayUnknown,
        YearUnknown,
        // Never from check(): the team already holds kMaxPeople.
        TeamFull,
    };

    // What keeps these details out of a team; the name is checked first, then
    // the month, the day and the year against the main window's list items.
    static Problem check(const PersonDetails& details);
    // The name's part of check().
    static Problem checkName(std::string_view name);
    // What is wrong, as the end of a sentence after "Line 4: ", say: "the
    // name is empty." The ranges and the bound in it come from their
    // constants. Empty for None.
    static std::string describe(Problem problem);
    // The same as a sentence of its own: "The name is empty."
    static std::string message(Problem problem);
    // The sign of details that pass check(); nothing otherwise.
    static std::optional<SignIndex> signOf(const PersonDetails& details);
    // The name with every control character (tab, line break, C1) turned into
    // a space, and anything that is not UTF-8 into U+FFFD.
    static std::string cleanName(std::string_view name);

    // False, changing nothing, when the details do not pass check() or the
    // team is full.
    bool add(const PersonDetails& details);
    // False, changing nothing, for a position out of range or details that do
    // not pass check().
    bool update(std::size_t position, const PersonDetails& details);
    bool remove(std::size_t position);
    void clear() { m_people.clear(); }

    const std::vector<Person>& people() const { return m_people; }
    const Person& person(std::size_t position) const { return m_people.at(position); }
    std::size_t size() const { return m_people.size(); }
    bool empty() const { return m_people.empty(); }
    bool full() const { return m_people.size() >= kMaxPeople; }
    // The room left, 0 when full.
    std::size_t room() const { return kMaxPeople - m_people.size(); }

    TraitLevel level(std::size_t position, TraitIndex trait) const;

    bool operator==(const Team&) const = default;

private:
    std::vector<Person> m_people;
};
