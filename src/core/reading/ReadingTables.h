#pragma once

#include "core/reading/SunSign.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The built-in reading tables and their lookups. All content is constant data,
// ready before first use.
namespace ReadingTables {

inline constexpr int SignCount = 12;
inline constexpr int TraitCount = 12;
inline constexpr int PairCount = SignCount * SignCount;

extern const std::array<std::string_view, SignCount> SignNames;
extern const std::array<std::string_view, TraitCount> TraitNames;
// TraitLevels[trait][sign]
extern const std::array<std::array<TraitLevel, SignCount>, TraitCount> TraitLevels;
// TraitSentences[level - 1][trait]
extern const std::array<std::array<std::string_view, TraitCount>, 3> TraitSentences;
// One paragraph per sign; parts are joined by CR LF.
extern const std::array<std::string_view, SignCount> CareerParagraphs;

// One paragraph for each unordered pair of signs, shared by both orders, with
// its gist: a few words on what the pair turns on, short enough for a cell of
// the team window's pair grid.
struct PairParagraph {
    std::string_view first;
    std::string_view second;
    std::string_view text;
    std::string_view gist;
};
inline constexpr std::size_t PairGistMaxLength = 48;
inline constexpr int DistinctPairCount = SignCount * (SignCount + 1) / 2;
extern const std::array<PairParagraph, DistinctPairCount> PairParagraphs;

// The key of ordered pair (i, j) stands at 12 * i + j.
const std::array<std::string, PairCount>& pairKeys();
// The paragraph at the same position as its key.
const std::array<std::string_view, PairCount>& pairTexts();
// The gist at the same position as its key.
const std::array<std::string_view, PairCount>& pairGists();

// Makes every table ready; calling it again changes nothing.
void loadReadingTables();

// Exact, case-sensitive, first match; nullopt when the name is not a sign.
std::optional<SignIndex> findSign(std::string_view name);

// The sentence for a trait of a sign: level 1 and 2 pick their own sentence,
// any other level the level-3 sentence.
std::string_view traitSentence(SignIndex sign, TraitIndex trait);

struct PairReading {
    std::string key;
    std::string_view text;
};
// Builds the key from the names unchanged ("first-second") and looks it up.
std::optional<PairReading> lookUpPair(std::string_view first, std::string_view second);

// The gist of a pair of signs, the same in both orders; empty when either
// index is not a sign (0 to 11).
std::string_view pairGist(SignIndex first, SignIndex second);

} // namespace ReadingTables
