/*
 * Sums up a team's trait levels. countLevels counts, for each trait, how many people sit at each
 * level, and gaps and gapLines turn the level-3 column into the text shown under the map.
 */
#include "core/team/TeamTraits.h"

namespace TeamTraits {

Counts countLevels(const Team& team)
{
    Counts counts{};
    for (std::size_t person = 0; person < team.size(); ++person) {
        for (TraitIndex trait = 0; trait < ReadingTables::TraitCount; ++trait) {
            const TraitLevel level = team.level(person, trait);
            // The table holds only 1 to 3; anything else counts as high, as
            // the trait sentences take it.
            const int column = level == 1 ? 0 : level == 2 ? 1 : 2;
            ++counts[static_cast<std::size_t>(trait)][static_cast<std::size_t>(column)];
        }
    }
    return counts;
}

std::vector<std::string> gaps(const Team& team)
{
    std::vector<std::string> lines;
    if (team.empty())
        return lines;
    const Counts counts = countLevels(team);
    for (TraitIndex trait = 0; trait < ReadingTables::TraitCount; ++trait) {
        // Column kLevelCount - 1 is level 3: two people both at level 2 for a trait give {0, 2, 0}
        // and a gap line for it.
        if (counts[static_cast<std::size_t>(trait)][kLevelCount - 1] == 0) {
            lines.push_back("Nobody on this team is at level 3 for "
                            + std::string(ReadingTables::TraitNames[static_cast<std::size_t>(trait)]) + ".");
        }
    }
    return lines;
}

std::vector<std::string> gapLines(const Team& team)
{
    std::vector<std::string> lines = gaps(team);
    // The empty test keeps an empty team silent, since gaps also returns nothing for it.
    if (lines.empty() && !team.empty())
        lines.emplace_back("Every trait has someone on this team at level 3.");
    return lines;
}

} // namespace TeamTraits
