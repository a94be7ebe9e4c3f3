/*
 * Builds the pair tables from the constant sign names and pair paragraphs, and answers lookups on
 * them. Keys, texts and gists share one layout, 12 * first + second, so a position found for a key
 * also finds its text and gist. Each table is a function-local static, built on the first call and
 * shared after that.
 */
#include "core/reading/ReadingTables.h"

namespace ReadingTables {

namespace {

std::array<std::string, PairCount> BuildPairKeys()
{
    std::array<std::string, PairCount> keys;
    for (int i = 0; i < SignCount; ++i) {
        for (int j = 0; j < SignCount; ++j) {
            // Row i, column j: Taurus (1) with Gemini (2) lands at 12 * 1 + 2 = 14 and gets the
            // key "Taurus-Gemini".
            std::string& key = keys[SignCount * i + j];
            key.reserve(SignNames[i].size() + 1 + SignNames[j].size());
            key.append(SignNames[i]).append("-").append(SignNames[j]);
        }
    }
    return keys;
}

// One field of every entry, at the positions of both orders of its pair.
std::array<std::string_view, PairCount> BuildPairTable(std::string_view PairParagraph::*field)
{
    std::array<std::string_view, PairCount> table{};
    for (const PairParagraph& entry : PairParagraphs) {
        const auto i = findSign(entry.first);
        const auto j = findSign(entry.second);
        if (!i || !j)
            continue; // the content test names any entry with a misspelt sign
        // Each unordered entry fills both orders, so Gemini-Taurus at 25 holds the same field as
        // Taurus-Gemini at 14. An entry pairing a sign with itself writes the same position twice.
        table[SignCount * *i + *j] = entry.*field;
        table[SignCount * *j + *i] = entry.*field;
    }
    return table;
}

} // namespace

const std::array<std::string, PairCount>& pairKeys()
{
    static const std::array<std::string, PairCount> keys = BuildPairKeys();
    return keys;
}

const std::array<std::string_view, PairCount>& pairTexts()
{
    static const std::array<std::string_view, PairCount> texts = BuildPairTable(&PairParagraph::text);
    return texts;
}

const std::array<std::string_view, PairCount>& pairGists()
{
    static const std::array<std::string_view, PairCount> gists = BuildPairTable(&PairParagraph::gist);
    return gists;
}

void loadReadingTables()
{
    pairKeys();
    pairTexts();
    pairGists();
}

std::optional<SignIndex> findSign(std::string_view name)
{
    for (SignIndex s = 0; s < SignCount; ++s) {
        if (SignNames[s] == name)
            return s;
    }
    return std::nullopt;
}

std::string_view traitSentence(SignIndex sign, TraitIndex trait)
{
    // at() throws std::out_of_range when the trait or the sign falls outside 0 to 11, so a bad
    // index never reads past the table.
    const TraitLevel level = TraitLevels.at(trait).at(sign);
    if (level == 1)
        return TraitSentences[0][trait];
    if (level == 2)
        return TraitSentences[1][trait];
    return TraitSentences[2][trait];
}

std::optional<PairReading> lookUpPair(std::string_view first, std::string_view second)
{
    // No sign name holds the "-", so the key is in the table exactly when
    // both names are signs, at 12 * first + second.
    const std::optional<SignIndex> i = findSign(first);
    const std::optional<SignIndex> j = findSign(second);
    if (!i || !j)
        return std::nullopt;
    const int position = SignCount * *i + *j;
    return PairReading{pairKeys()[position], pairTexts()[position]};
}

std::string_view pairGist(SignIndex first, SignIndex second)
{
    // The range is checked here because these indices come straight from the caller, while
    // lookUpPair's positions always come from findSign.
    if (first < 0 || first >= SignCount || second < 0 || second >= SignCount)
        return {};
    return pairGists()[SignCount * first + second];
}

} // namespace ReadingTables
