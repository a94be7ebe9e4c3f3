/*
 * Builds and queries the sign-pair tables for the coworker reading. Two function-local statics,
 * each built once on first use, give every ordered pair of signs the slot 12*first+second:
 * PairKeys holds the "First-Second" names and PairTexts holds the paragraph for that slot.
 * LookUpPair forms the same key from its arguments and scans PairKeys for it. LoadReadingTables
 * only forces both tables to be built ahead of time.
 */
#include "reading/modCoworkerCompatibility.h"

namespace modCoworkerCompatibility {

namespace {

std::array<std::string, PairCount> BuildPairKeys()
{
    std::array<std::string, PairCount> keys;
    for (int i = 0; i < SignCount; ++i) {
        for (int j = 0; j < SignCount; ++j) {
            // With i=1 and j=3 the key lands in slot 15 and reads SignNames[1], a dash, then
            // SignNames[3].
            std::string& key = keys[12 * i + j];
            key.reserve(SignNames[i].size() + 1 + SignNames[j].size());
            key.append(SignNames[i]).append("-").append(SignNames[j]);
        }
    }
    return keys;
}

std::array<std::string_view, PairCount> BuildPairTexts()
{
    std::array<std::string_view, PairCount> texts{};
    for (const PairParagraph& entry : PairParagraphs) {
        const auto i = FindSign(entry.first);
        const auto j = FindSign(entry.second);
        if (!i || !j)
            continue; // the content test names any entry with a misspelt sign
        // Both orders are filled, so a pair listed once answers either way round; a later entry
        // for the same pair overwrites an earlier one, and a slot never filled stays an empty
        // view.
        texts[12 * *i + *j] = entry.text;
        texts[12 * *j + *i] = entry.text;
    }
    return texts;
}

} // namespace

const std::array<std::string, PairCount>& PairKeys()
{
    // C++ runs this initialisation once, even when several threads call at the same time.
    static const std::array<std::string, PairCount> keys = BuildPairKeys();
    return keys;
}

const std::array<std::string_view, PairCount>& PairTexts()
{
    static const std::array<std::string_view, PairCount> texts = BuildPairTexts();
    return texts;
}

void LoadReadingTables()
{
    PairKeys();
    PairTexts();
}

std::optional<SignIndex> FindSign(std::string_view name)
{
    for (SignIndex s = 0; s < SignCount; ++s) {
        if (SignNames[s] == name)
            return s;
    }
    return std::nullopt;
}

std::string_view TraitSentence(SignIndex sign, TraitIndex trait)
{
    // at() throws std::out_of_range for a trait or sign past its table. Level 1 uses row 0, level
    // 2 row 1, and any other level row 2.
    const TraitLevel level = TraitLevels.at(trait).at(sign);
    if (level == 1)
        return TraitSentences[0][trait];
    if (level == 2)
        return TraitSentences[1][trait];
    return TraitSentences[2][trait];
}

std::optional<PairReading> LookUpPair(std::string_view first, std::string_view second)
{
    std::string key;
    key.reserve(first.size() + 1 + second.size());
    key.append(first).append("-").append(second);
    const auto& keys = PairKeys();
    // The names must match SignNames exactly; an unknown pair gives nullopt.
    for (int position = 0; position < PairCount; ++position) {
        if (keys[position] == key)
            return PairReading{std::move(key), PairTexts()[position]};
    }
    return std::nullopt;
}

} // namespace modCoworkerCompatibility
