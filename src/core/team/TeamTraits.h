#pragma once

#include "core/reading/ReadingTables.h"
#include "core/team/Team.h"

#include <array>
#include <string>
#include <vector>

// What the trait map says about a whole team.
namespace TeamTraits {

inline constexpr int kLevelCount = 3;

// counts[trait][level - 1]: how many people sit at that level of the trait.
using Counts = std::array<std::array<int, kLevelCount>, ReadingTables::TraitCount>;

Counts countLevels(const Team& team);

// One line for each trait, in the traits' order, at which nobody is at
// level 3, for example "Nobody on this team is at level 3 for Planning.".
// An empty team has no gaps: there is nobody to speak of.
std::vector<std::string> gaps(const Team& team);

// What the window and the printout say under the map: the gaps, or, when
// every trait has someone at level 3, one line that says so. Nothing for an
// empty team.
std::vector<std::string> gapLines(const Team& team);

} // namespace TeamTraits
