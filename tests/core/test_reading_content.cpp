// Rules the built-in prose must keep: the windows show it in fixed labels, the
// report and the pair lookup depend on its shape, and people read all of it.
#include "core/reading/ReadingTables.h"
#include "core/reading/ReadingText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace ReadingTables;

namespace {

// Accepts only codes 32 (space) through 126. Tab, CR, LF and every byte of a multibyte character
// fall outside; with a signed char those bytes are negative.
bool IsPrintableAscii(char c)
{
    return c >= 32 && c <= 126;
}

// Splits at every occurrence and keeps empty pieces: "a\r\n\r\nb" gives "a", "", "b", and text
// without the separator gives a single part. On the last pass find returns npos, and substr with
// that huge count takes the rest of the text.
std::vector<std::string> SplitOn(std::string_view text, std::string_view separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at - start));
        if (at == std::string_view::npos)
            return parts;
        start = at + separator.size();
    }
}

// Cuts text into lower-cased sentences that end in '.', '!' or '?' followed by a space, a CR or
// the end of the text. Line breaks are skipped without adding a space, and any text after the last
// end mark is dropped. Worked: "Work hard. The team will follow!" yields only "the team will
// follow!", because "work hard." is 10 characters and falls under the length floor.
std::vector<std::string> Sentences(std::string_view text)
{
    std::vector<std::string> sentences;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n')
            continue;
        current += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const bool end =
            (c == '.' || c == '!' || c == '?') && (i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == '\r');
        if (end) {
            // Trims the spaces that followed the previous end mark; a piece made only of spaces
            // erases to empty.
            current.erase(0, current.find_first_not_of(' '));
            if (current.size() > 12) // skip fragments such as "e.g."
                sentences.push_back(current);
            current.clear();
        }
    }
    return sentences;
}

// Underscores and digits count as word characters, so "you_" and "you2" are not the word you.
bool IsWordCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Whether the word "you" (any case, not "your") stands in the text.
bool SpeaksToYou(std::string_view text)
{
    // A match needs a non-word character or an edge of the text on both sides. "Your" and "youth"
    // fail endsWord and "bayou" fails startsWord, while "you'll" passes because the apostrophe is
    // not a word character.
    for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
        const bool word = std::tolower(static_cast<unsigned char>(text[i])) == 'y'
            && std::tolower(static_cast<unsigned char>(text[i + 1])) == 'o'
            && std::tolower(static_cast<unsigned char>(text[i + 2])) == 'u';
        const bool startsWord = i == 0 || !IsWordCharacter(text[i - 1]);
        const bool endsWord = i + 3 == text.size() || !IsWordCharacter(text[i + 3]);
        if (word && startsWord && endsWord)
            return true;
    }
    return false;
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Words by which a paragraph names or unmistakably describes a sign.
const std::map<std::string_view, std::vector<std::string_view>> kSignWords{
    {"Aries", {"aries", "arian", "ram"}},
    {"Taurus", {"taurus", "taurean", "bull"}},
    {"Gemini", {"gemini", "twins"}},
    {"Cancer", {"cancer", "crab"}},
    {"Leo", {"leo", "lion"}},
    {"Virgo", {"virgo"}},
    {"Libra", {"libra", "scales"}},
    {"Scorpio", {"scorpio", "scorpion"}},
    {"Sagittarius", {"sagittari", "archer"}},
    {"Capricorn", {"capricorn", "goat"}},
    {"Aquarius", {"aquari", "water bearer", "water-bearer"}},
    {"Pisces", {"pisce", "fish"}},
};

// Searches the lower-cased text for each word in kSignWords as a plain substring. The stems
// therefore match derived forms: "pisce" finds "Piscean", and "aquari" finds "Aquarian". The at()
// lookup requires the sign to be one of the twelve keys.
bool NamesSign(std::string_view text, std::string_view sign)
{
    const std::string lower = Lower(text);
    for (std::string_view word : kSignWords.at(sign)) {
        if (lower.find(word) != std::string::npos)
            return true;
    }
    return false;
}

// Expectations for one sign's career paragraph: the opening of each \r\n-separated part, in order,
// and a length the whole paragraph must come close to.
struct CareerRule {
    std::string_view sign;
    std::vector<std::string_view> partOpenings;
    std::size_t length;
};

// The lengths run from 383 (Gemini) to 869 (Capricorn), the same bounds the test applies to every
// paragraph.
const std::vector<CareerRule> kCareerRules{
    {"Aries", {"One interesting feature about Arians", "That is perhaps why Arians"}, 713},
    {"Taurus", {"Being adept at the art of both making"}, 632},
    {"Gemini", {"Gemini can be extremely talented actors"}, 383},
    {"Cancer",
     {"The Crab loves to act as a leader", "Cancerians are creative by nature", "Thus, these people are well placed"},
     652},
    {"Leo", {"Those born under this sign are generous", "Leos would do well as inventors"}, 601},
    {"Virgo", {"In the professional sphere, Virgos"}, 746},
    {"Libra", {"In the professional sphere, Librans"}, 814},
    {"Scorpio", {"It is truly a foolish person who"}, 817},
    {"Sagittarius", {"Having a Sagittarius in your office"}, 829},
    {"Capricorn", {"The professional sphere is what the Capricorn"}, 869},
    {"Aquarius", {"Aquarians are humanitarians by nature"}, 674},
    {"Pisces", {"As people under the influence of this sign"}, 501},
};

// Pairs whose opening words and length are fixed, in PairParagraphs order.
struct Marker {
    std::string_view first;
    std::string_view second;
    std::string_view opening;
    // The paragraph's exact size in characters, which both lookup orders must match.
    std::size_t length;
};

// Each marker gives first and second in SignNames order, as PairParagraphs stores them.
// AllFreeProse compares them to the entries without swapping.
const std::vector<Marker> kMarkers{
    {"Aries", "Aries", "The high level of enthusiasm in Aries workers", 314},
    {"Aries", "Taurus", "The bull is pragmatic and thoroughly methodical.", 417},
    {"Aries", "Aquarius", "The fiery Aries and progressive Aquarius", 628},
    {"Leo", "Leo", "This is a very competitive relationship.", 292},
    {"Capricorn", "Aquarius", "The Aquarian may have a very haphazard way", 315},
    {"Pisces", "Pisces", "Both of you are very creative by nature.", 399},
};

void PrintTo(const CareerRule& rule, std::ostream* os)
{
    *os << rule.sign;
}

class CareerParagraphTest : public testing::TestWithParam<CareerRule> { };

// The paragraph must split on \r\n into exactly as many parts as the rule lists openings. Each
// part must start with its opening and hold only printable ASCII.
TEST_P(CareerParagraphTest, KeepsItsOpeningPartsLengthAndCharacters)
{
    const CareerRule& rule = GetParam();
    const auto s = findSign(rule.sign);
    ASSERT_TRUE(s);
    const std::string_view text = CareerParagraphs[*s];

    const auto parts = SplitOn(text, "\r\n");
    ASSERT_EQ(parts.size(), rule.partOpenings.size());
    for (std::size_t p = 0; p < parts.size(); ++p) {
        EXPECT_TRUE(parts[p].starts_with(rule.partOpenings[p])) << "part " << p + 1 << ": " << parts[p].substr(0, 60);
        EXPECT_FALSE(parts[p].empty());
        for (char c : parts[p])
            EXPECT_TRUE(IsPrintableAscii(c))
                << "character code " << int(static_cast<unsigned char>(c)) << " in part " << p + 1;
    }

    // The overall bounds hold for every sign, and the 5% tolerance ties each paragraph to its own
    // length. Worked: for Gemini, 0.05 * 383 = 19.15 allows 364 to 402 characters, and the floor
    // of 383 narrows that to 383 to 402.
    EXPECT_GE(text.size(), 383u);
    EXPECT_LE(text.size(), 869u);
    const double off = std::abs(double(text.size()) - double(rule.length));
    EXPECT_LE(off, 0.05 * double(rule.length)) << "length " << text.size() << ", wanted about " << rule.length;
    // Taurus is the only sign excused from naming itself.
    EXPECT_TRUE(NamesSign(text, rule.sign) || rule.sign == "Taurus") << "the paragraph should be about " << rule.sign;
}

INSTANTIATE_TEST_SUITE_P(EverySign, CareerParagraphTest, testing::ValuesIn(kCareerRules),
                         [](const auto& info) { return std::string(info.param.sign); });

// PairParagraphs lists the 78 unordered pairs row by row, with j starting at i: Aries-Aries
// through Aries-Pisces, then Taurus-Taurus, and on to Pisces-Pisces. Row i therefore starts at 12i
// - i(i-1)/2, e.g. Taurus-Taurus at position 12.
TEST(PairParagraphs, EveryUnorderedPairHasOneParagraphInTableOrder)
{
    std::set<std::pair<int, int>> seen;
    int position = 0;
    for (int i = 0; i < SignCount; ++i) {
        for (int j = i; j < SignCount; ++j, ++position) {
            const PairParagraph& entry = PairParagraphs[position];
            EXPECT_EQ(entry.first, SignNames[i]) << "entry " << position;
            EXPECT_EQ(entry.second, SignNames[j]) << "entry " << position;
        }
    }
    EXPECT_EQ(position, DistinctPairCount);
}

class PairParagraphTest : public testing::TestWithParam<int> { };

// A pair paragraph is one line with no \r\n parts, since CR and LF are not printable ASCII. It
// must be 224 to 628 characters long and name both of its signs by the words in kSignWords.
TEST_P(PairParagraphTest, IsOneLineOfPrintableAsciiAboutBothSigns)
{
    const PairParagraph& entry = PairParagraphs[GetParam()];
    const std::string_view text = entry.text;
    EXPECT_GE(text.size(), 224u);
    EXPECT_LE(text.size(), 628u);
    for (char c : text)
        EXPECT_TRUE(IsPrintableAscii(c)) << "character code " << int(static_cast<unsigned char>(c));
    EXPECT_TRUE(NamesSign(text, entry.first)) << "should name " << entry.first;
    EXPECT_TRUE(NamesSign(text, entry.second)) << "should name " << entry.second;
}

// Each entry is a distinct pair, so "First_Second" gives every case a unique name.
INSTANTIATE_TEST_SUITE_P(EveryPair, PairParagraphTest, testing::Range(0, DistinctPairCount), [](const auto& info) {
    const PairParagraph& e = PairParagraphs[info.param];
    return std::string(e.first) + "_" + std::string(e.second);
});

void PrintTo(const Marker& marker, std::ostream* os)
{
    *os << marker.first << "-" << marker.second;
}

class PairMarkerTest : public testing::TestWithParam<Marker> { };

// Looks the pair up in both orders, which also confirms that both orders reach the same paragraph.
TEST_P(PairMarkerTest, OpensWithItsWordsAtItsExactLength)
{
    const Marker& m = GetParam();
    for (const auto& [a, b] : {std::pair{m.first, m.second}, std::pair{m.second, m.first}}) {
        const auto pair = lookUpPair(a, b);
        ASSERT_TRUE(pair);
        EXPECT_TRUE(pair->text.starts_with(m.opening)) << pair->text.substr(0, 60);
        EXPECT_EQ(pair->text.size(), m.length);
    }
}

INSTANTIATE_TEST_SUITE_P(Markers, PairMarkerTest, testing::ValuesIn(kMarkers), [](const auto& info) {
    return std::string(info.param.first) + "_" + std::string(info.param.second);
});

// Counts paragraphs in which "you" stands as a whole word. On a failure, the keys of the others
// are listed, separated by spaces.
TEST(PairParagraphs, SixtyTwoOfThemSpeakToTheColleaguesAsYou)
{
    int speaking = 0;
    std::string thirdPerson;
    for (const PairParagraph& entry : PairParagraphs) {
        if (SpeaksToYou(entry.text))
            ++speaking;
        else
            thirdPerson += std::string(entry.first) + "-" + std::string(entry.second) + " ";
    }
    EXPECT_EQ(speaking, 62) << "not speaking as you: " << thirdPerson;
}

// One map spans the career and pair paragraphs, so a sentence may appear only once across all of
// them, and the report names where it first appeared. Sentences are compared lower-cased and
// trimmed, and those of 12 characters or fewer are never recorded.
TEST(ReadingProse, NoSentenceIsRepeatedAnywhere)
{
    std::map<std::string, std::string> firstSeen;
    auto check = [&](std::string_view text, const std::string& where) {
        for (const std::string& sentence : Sentences(text)) {
            const auto [it, inserted] = firstSeen.emplace(sentence, where);
            EXPECT_TRUE(inserted) << "\"" << sentence << "\" in " << where << " repeats " << it->second;
        }
    };
    for (int s = 0; s < SignCount; ++s)
        check(CareerParagraphs[s], std::string(SignNames[s]) + " career");
    for (const PairParagraph& entry : PairParagraphs)
        check(entry.text, std::string(entry.first) + "-" + std::string(entry.second));
}

// Every paragraph without its fixed opening words, which keep their given form
// whatever the house style says.
struct FreeProse {
    std::string where;
    // The pieces of one paragraph. They are checked separately, so a six-word run never crosses
    // from one segment into the next.
    std::vector<std::string> segments;
};

// Career paragraphs are split into parts, and each part loses its rule's opening if it starts with
// it; a part with no listed opening, or with a different start, is kept whole. A pair paragraph
// loses a marker's opening when one matches, and its gist is added as a further segment.
std::vector<FreeProse> AllFreeProse()
{
    std::vector<FreeProse> all;
    for (const CareerRule& rule : kCareerRules) {
        FreeProse prose{std::string(rule.sign) + " career", {}};
        const auto parts = SplitOn(CareerParagraphs[*findSign(rule.sign)], "\r\n");
        for (std::size_t p = 0; p < parts.size(); ++p) {
            const bool opens = p < rule.partOpenings.size() && parts[p].starts_with(rule.partOpenings[p]);
            prose.segments.push_back(opens ? parts[p].substr(rule.partOpenings[p].size()) : parts[p]);
        }
        all.push_back(std::move(prose));
    }
    for (const PairParagraph& entry : PairParagraphs) {
        FreeProse prose{std::string(entry.first) + "-" + std::string(entry.second), {std::string(entry.text)}};
        for (const Marker& m : kMarkers) {
            if (m.first == entry.first && m.second == entry.second && entry.text.starts_with(m.opening))
                prose.segments.front() = std::string(entry.text.substr(m.opening.size()));
        }
        prose.segments.emplace_back(entry.gist);
        all.push_back(std::move(prose));
    }
    return all;
}

// The house style: US spelling, sign animals in lower case, "Aries'" as the
// possessive of a name ending in s, and "startup". Each entry is a form the
// prose must not use, with the form it uses instead.
enum class Match { AnyCase, CapitalizedWord };

// AnyCase looks for the variant as a case-blind substring, so the stem "organis" catches
// "organise" and "organisation". CapitalizedWord is case-sensitive and needs the variant to stand
// as a whole word.
struct BannedVariant {
    std::string_view variant;
    std::string_view houseForm;
    Match match = Match::AnyCase;
};

// Stems end where the spellings part: "travell" catches "travelled" and "travelling" but not
// "traveled", and "counsell" works the same way.
const std::vector<BannedVariant> kBannedVariants{
    {"organis", "organiz"},
    {"recognis", "recogniz"},
    {"realise", "realize"},
    {"analyse", "analyze"},
    {"criticise", "criticize"},
    {"specialise", "specialize"},
    {"prioritise", "prioritize"},
    {"apologise", "apologize"},
    {"emphasise", "emphasize"},
    {"socialise", "socialize"},
    {"colour", "color"},
    {"favour", "favor"},
    {"behaviour", "behavior"},
    {"honour", "honor"},
    {"labour", "labor"},
    {"neighbour", "neighbor"},
    {"humour", "humor"},
    {"endeavour", "endeavor"},
    {"centre", "center"},
    {"theatre", "theater"},
    {"programme", "program"},
    {"judgement", "judgment"},
    {"counsell", "counsel"},
    {"travell", "travel"},
    {"modell", "model"},
    {"labell", "label"},
    {"towards", "toward"},
    {"catalogue", "catalog"},
    {"defence", "defense"},
    {"offence", "offense"},
    {"licence", "license"},
    {"practise", "practice"},
    {"cheque", "check"},
    {"whilst", "while"},
    {"amongst", "among"},
    {"sceptic", "skeptic"},
    {"start-up", "startup"},
    {"water-bearer", "water bearer"},
    {"Aries's", "Aries'"},
    {"Taurus's", "Taurus'"},
    {"Sagittarius's", "Sagittarius'"},
    {"Aquarius's", "Aquarius'"},
    {"Pisces's", "Pisces'"},
    {"Ram", "ram", Match::CapitalizedWord},
    {"Rams", "rams", Match::CapitalizedWord},
    {"Bull", "bull", Match::CapitalizedWord},
    {"Bulls", "bulls", Match::CapitalizedWord},
    {"Twins", "twins", Match::CapitalizedWord},
    {"Twin", "twin", Match::CapitalizedWord},
    {"Crab", "crab", Match::CapitalizedWord},
    {"Crabs", "crabs", Match::CapitalizedWord},
    {"Lion", "lion", Match::CapitalizedWord},
    {"Lions", "lions", Match::CapitalizedWord},
    {"Scales", "scales", Match::CapitalizedWord},
    {"Scorpion", "scorpion", Match::CapitalizedWord},
    {"Archer", "archer", Match::CapitalizedWord},
    {"Archers", "archers", Match::CapitalizedWord},
    {"Goat", "goat", Match::CapitalizedWord},
    {"Goats", "goats", Match::CapitalizedWord},
    {"Fish", "fish", Match::CapitalizedWord},
    {"Bearer", "bearer", Match::CapitalizedWord},
};

// For CapitalizedWord, "Fish" is flagged in "the Fish balks" but not in "fish" or "Fisher". An
// apostrophe counts as a boundary, so "Ram's" is flagged. Restarting one past each hit lets a
// later whole-word use be found after an embedded one.
bool Uses(std::string_view text, const BannedVariant& banned)
{
    if (banned.match == Match::AnyCase)
        return Lower(text).find(Lower(banned.variant)) != std::string::npos;
    for (std::size_t at = text.find(banned.variant); at != std::string_view::npos;
         at = text.find(banned.variant, at + 1)) {
        const std::size_t end = at + banned.variant.size();
        if ((at == 0 || !IsWordCharacter(text[at - 1])) && (end == text.size() || !IsWordCharacter(text[end])))
            return true;
    }
    return false;
}

// Reads segments from AllFreeProse, so fixed openings keep their own spelling while the rest of
// each paragraph, and each gist, must follow the house forms.
TEST(ReadingProse, KeepsOneHouseStyle)
{
    for (const FreeProse& prose : AllFreeProse()) {
        for (const std::string& segment : prose.segments) {
            for (const BannedVariant& banned : kBannedVariants)
                EXPECT_FALSE(Uses(segment, banned)) << prose.where << " writes \"" << banned.variant
                                                    << "\" where the house style has \"" << banned.houseForm << "\"";
        }
    }
}

// Lower-case words; punctuation separates words but does not break a run.
std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    std::string current;
    // Trims apostrophes and hyphens from both ends of a run and keeps inner ones: "Aries'" becomes
    // "aries", while "don't" and "water-bearer" stay whole. A run made only of these marks is
    // dropped.
    auto flush = [&] {
        const auto first = current.find_first_not_of("'-");
        const auto last = current.find_last_not_of("'-");
        if (first != std::string::npos)
            words.push_back(current.substr(first, last - first + 1));
        current.clear();
    };
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '\'' || c == '-')
            current += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else
            flush();
    }
    flush();
    return words;
}

// Stock phrases make a set of paragraphs read as mass-produced; a paragraph may
// repeat itself, but no run of six words may turn up in a second paragraph.
TEST(ReadingProse, NoRunOfSixWordsAppearsInTwoParagraphs)
{
    // Runs are collected in a set per paragraph, so a paragraph may repeat its own phrase, and a
    // gist may share one with its own text. firstSeen keeps the first paragraph to use each run,
    // and every later paragraph that uses it fails.
    constexpr std::size_t kRun = 6;
    std::map<std::vector<std::string>, std::string> firstSeen;
    for (const FreeProse& prose : AllFreeProse()) {
        std::set<std::vector<std::string>> runs;
        for (const std::string& segment : prose.segments) {
            const auto words = Words(segment);
            // A segment of n words gives n - 5 runs; e.g. 8 words give the runs that start at
            // words 0, 1 and 2. A segment under six words gives none.
            for (std::size_t i = 0; i + kRun <= words.size(); ++i)
                runs.emplace(words.begin() + i, words.begin() + i + kRun);
        }
        for (const auto& run : runs) {
            const auto [it, inserted] = firstSeen.emplace(run, prose.where);
            std::string phrase;
            for (const std::string& word : run)
                phrase += (phrase.empty() ? "" : " ") + word;
            EXPECT_TRUE(inserted) << "\"" << phrase << "\" in " << prose.where << " repeats " << it->second;
        }
    }
}

// A paragraph that differs from another only in its sign names reads as
// mass-produced to anyone who compares their coworkers side by side.
struct Paragraph {
    std::string where;
    std::string text;
};

// Only the paragraph text goes into the twin checks; the gist is left out.
std::vector<Paragraph> AllPairParagraphs()
{
    std::vector<Paragraph> all;
    for (const PairParagraph& entry : PairParagraphs)
        all.push_back({std::string(entry.first) + "-" + std::string(entry.second), std::string(entry.text)});
    return all;
}

// A word that only names a sign, so two paragraphs about different signs may
// differ in it and still be twins.
bool IsSignWord(std::string word)
{
    static const std::set<std::string> kNames{
        "aries",       "arian",       "arians",       "ram",       "rams",    "taurus",    "taurean",    "taureans",
        "bull",        "bulls",       "gemini",       "geminis",   "twins",   "twin",      "cancer",     "cancerian",
        "cancerians",  "crab",        "crabs",        "leo",       "leos",    "lion",      "lions",      "virgo",
        "virgos",      "libra",       "libran",       "librans",   "scales",  "scorpio",   "scorpios",   "scorpion",
        "sagittarius", "sagittarian", "sagittarians", "archer",    "archers", "capricorn", "capricorns", "goat",
        "goats",       "aquarius",    "aquarian",     "aquarians", "water",   "bearer",    "pisces",     "piscean",
        "pisceans",    "fish",
    };
    // Possessive endings are removed before the lookup, so "leo's" and "scorpios'" match as "leo"
    // and "scorpios".
    for (std::string_view possessive : {"'s", "'"}) {
        if (word.ends_with(possessive))
            word.resize(word.size() - possessive.size());
    }
    return kNames.contains(word);
}

// Keeps words longer than two characters that are neither stop words nor sign words. As a set, a
// word repeated within a paragraph counts once.
std::set<std::string> ContentWords(std::string_view text)
{
    static const std::set<std::string> kStopWords{
        "the",   "and",    "but",     "for",   "with",  "from",    "are",     "was",    "been",       "being",
        "its",   "this",   "that",    "these", "those", "you",     "your",    "yours",  "yourselves", "both",
        "each",  "either", "neither", "one",   "two",   "who",     "whom",    "which",  "what",       "when",
        "where", "while",  "than",    "then",  "not",   "nor",     "all",     "any",    "some",       "more",
        "most",  "less",   "much",    "many",  "few",   "can",     "could",   "will",   "would",      "should",
        "may",   "might",  "must",    "does",  "did",   "done",    "have",    "has",    "had",        "having",
        "there", "their",  "they",    "them",  "his",   "her",     "our",     "about",  "into",       "over",
        "under", "after",  "before",  "until", "off",   "again",   "very",    "just",   "only",       "also",
        "too",   "own",    "same",    "other", "such",  "between", "through", "during", "per",        "every",
        "out",
    };
    std::set<std::string> words;
    for (const std::string& word : Words(text)) {
        if (word.size() > 2 && !kStopWords.contains(word) && !IsSignWord(word))
            words.insert(word);
    }
    return words;
}

// The share of two paragraphs' content words they have in common.
double SharedWords(std::string_view a, std::string_view b)
{
    const std::set<std::string> x = ContentWords(a);
    const std::set<std::string> y = ContentWords(b);
    std::size_t common = 0;
    for (const std::string& word : x)
        common += y.contains(word);
    // Common words divided by the words in either set, the Jaccard index. Worked: 20 and 30
    // content words with 5 in common give 5 / 45, about 11%, under the limit. Two empty sets give
    // 0.
    const std::size_t either = x.size() + y.size() - common;
    return either == 0 ? 0.0 : double(common) / double(either);
}

// The pairs as written share at most 11% of their content words; the old
// near-twins (Leo-Libra and Libra-Sagittarius among them) shared 13 to 15%.
constexpr double kTwinLimit = 0.13;

// Compares each unordered pair of paragraphs once, 78 * 77 / 2 = 3003 comparisons for the table.
// The reported share is truncated to a whole percent, so 0.138 shows as 13%.
std::vector<std::string> NearTwins(const std::vector<Paragraph>& paragraphs)
{
    std::vector<std::string> twins;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        for (std::size_t j = i + 1; j < paragraphs.size(); ++j) {
            const double shared = SharedWords(paragraphs[i].text, paragraphs[j].text);
            if (shared >= kTwinLimit)
                twins.push_back(paragraphs[i].where + " and " + paragraphs[j].where + " share "
                                + std::to_string(int(shared * 100)) + "% of their words");
        }
    }
    return twins;
}

// A sentence with its sign names blanked out, so a sentence reused with the
// names swapped compares equal.
std::string WithoutSignNames(std::string_view sentence)
{
    // Word splitting drops punctuation and case, so "The lion, tired." and "the goat tired" both
    // become "the * tired".
    std::string shape;
    for (const std::string& word : Words(sentence))
        shape += (shape.empty() ? "" : " ") + (IsSignWord(word) ? std::string("*") : word);
    return shape;
}

// Reports a sentence whose starred shape first appeared in a different paragraph; a shape repeated
// within one paragraph is not reported here. Each reuse is reported once and names only the first
// paragraph that had the shape.
std::vector<std::string> SentencesWithNamesSwapped(const std::vector<Paragraph>& paragraphs)
{
    std::vector<std::string> reused;
    std::map<std::string, std::string> firstSeen;
    for (const Paragraph& paragraph : paragraphs) {
        for (const std::string& sentence : Sentences(paragraph.text)) {
            const std::string shape = WithoutSignNames(sentence);
            const auto [it, inserted] = firstSeen.emplace(shape, paragraph.where);
            if (!inserted && it->second != paragraph.where)
                reused.push_back("\"" + sentence + "\" in " + paragraph.where + " repeats " + it->second);
        }
    }
    return reused;
}

std::string Listed(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(PairParagraphs, NoTwoAreNearTwins)
{
    const auto twins = NearTwins(AllPairParagraphs());
    EXPECT_TRUE(twins.empty()) << Listed(twins);
}

TEST(PairParagraphs, NoSentenceReturnsWithTheNamesSwapped)
{
    const auto reused = SentencesWithNamesSwapped(AllPairParagraphs());
    EXPECT_TRUE(reused.empty()) << Listed(reused);
}

// Two paragraphs cut from one template, as the old Leo-Libra and
// Libra-Sagittarius were, and a sentence that once served three pairs.
TEST(PairParagraphs, TheTwinChecksCatchWhatTheyAreFor)
{
    const std::vector<Paragraph> twins{
        {"Leo-Libra",
         "The Leo and the Libra are both creative and charming, and the office is lively when they share it. The "
         "lion brings drive and ambition; the Libran brings tact and taste. Neither of you is shrewd or careful "
         "with money, so hire a bookkeeper. Fashion, design, events and public relations suit you."},
        {"Libra-Sagittarius",
         "The Libra and the Sagittarius are both sociable and charming, and the office is lively when they share "
         "it. The archer brings energy and travel; the Libran brings tact and taste. Neither of you is shrewd or "
         "careful with money, so hire a bookkeeper. Tourism, hospitality, events and public relations suit you."},
    };
    // The two paragraphs share enough content words to cross kTwinLimit, so exactly one report is
    // expected.
    EXPECT_EQ(NearTwins(twins).size(), 1u);

    const std::vector<Paragraph> swapped{
        {"Taurus-Virgo", "The Taurean supplies a plan that reaches years ahead. Ledgers balance."},
        {"Virgo-Capricorn", "The Capricorn supplies a plan that reaches years ahead. Nothing is late."},
    };
    // Both first sentences become "the * supplies a plan that reaches years ahead", since
    // "taurean" and "capricorn" are sign words. The differing second sentences add no report.
    EXPECT_EQ(SentencesWithNamesSwapped(swapped).size(), 1u);
    // A single paragraph has nothing else to repeat, so the same sentences give no report.
    EXPECT_TRUE(SentencesWithNamesSwapped({swapped.front()}).empty());
}

// The prose files are checked when they are embedded; a writer's slip must
// stop the build at its line, not reach the window.
using ReadingText::Kind;

// A well-formed pairs file as lines: entry k has its header on line 4k + 1,
// its gist on line 4k + 2 and its text on line 4k + 3.
std::vector<std::string> ValidPairLines()
{
    std::vector<std::string> lines;
    for (int i = 0; i < SignCount; ++i) {
        for (int j = i; j < SignCount; ++j) {
            lines.push_back("[" + std::string(SignNames[i]) + "-" + std::string(SignNames[j]) + "]");
            lines.push_back("Gist: A few words.");
            lines.push_back("Some words about working together.");
            lines.push_back("");
        }
    }
    return lines;
}

std::vector<std::string> ValidCareerLines()
{
    std::vector<std::string> lines;
    for (std::string_view sign : SignNames) {
        lines.push_back("[" + std::string(sign) + "]");
        lines.push_back("Some words about work.");
        lines.push_back("");
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// edit turns a valid file into the broken one. line is the 1-based line the problem must be
// reported at, and message must appear within the reported text.
struct MalformedCase {
    std::string name;
    Kind kind;
    std::function<void(std::vector<std::string>&)> edit;
    int line;
    std::string message;
};

void PrintTo(const MalformedCase& c, std::ostream* os)
{
    *os << c.name;
}

const std::vector<MalformedCase> kMalformed{
    {"UnknownSign", Kind::Pairs, [](auto& l) { l[4] = "[Aries-Tauros]"; }, 5, "unknown sign \"Tauros\""},
    {"SignInLowerCase", Kind::Pairs, [](auto& l) { l[4] = "[aries-Taurus]"; }, 5, "unknown sign \"aries\""},
    {"DoubledPair", Kind::Pairs, [](auto& l) { l[4] = "[Aries-Aries]"; }, 5,
     "[Aries-Aries] appears twice; the first is at line 1"},
    {"PairDoubledInTheOtherOrder", Kind::Pairs, [](auto& l) { l[8] = "[Taurus-Aries]"; }, 9,
     "[Aries-Taurus] appears twice; the first is at line 5"},
    {"MissingPair", Kind::Pairs, [](auto& l) { l.resize(l.size() - 4); }, 308, "no entry for [Pisces-Pisces]"},
    {"EmptyParagraph", Kind::Pairs, [](auto& l) { l[6] = "# to be written"; }, 5, "[Aries-Taurus] has no text"},
    {"CurlyApostrophe", Kind::Pairs, [](auto& l) { l[6] = "It\xE2\x80\x99s late."; }, 7,
     "non-ASCII byte 0xE2 at column 3"},
    {"Tab", Kind::Pairs, [](auto& l) { l[6] = "Two\twords."; }, 7, "a tab at column 4"},
    {"StrayTextBeforeTheFirstHeader", Kind::Pairs, [](auto& l) { l.insert(l.begin(), "Stray words."); }, 1,
     "text outside an entry"},
    {"BlankLineSplitsAPair", Kind::Pairs,
     [](auto& l) {
         l.insert(l.begin() + 7, {"", "A second part."});
     },
     8, "[Aries-Taurus] is one paragraph"},
    {"HeaderNotClosed", Kind::Pairs, [](auto& l) { l[4] = "[Aries-Taurus"; }, 5, "a header is a line of its own"},
    {"PairHeaderWithOneSign", Kind::Pairs, [](auto& l) { l[4] = "[Aries]"; }, 5, "a pair header names two signs"},
    {"MissingGist", Kind::Pairs, [](auto& l) { l[5] = "# gist to come"; }, 5, "[Aries-Taurus] has no gist"},
    {"GistOneCharacterTooLong", Kind::Pairs, [](auto& l) { l[5] = "Gist: " + std::string(49, 'x'); }, 6,
     "the gist of [Aries-Taurus] is 49 characters; at most 48"},
    {"EmptyGist", Kind::Pairs, [](auto& l) { l[5] = "Gist:   "; }, 6, "the gist of [Aries-Taurus] is empty"},
    {"SecondGist", Kind::Pairs, [](auto& l) { l.insert(l.begin() + 6, "Gist: Other words."); }, 7,
     "[Aries-Taurus] has a second gist; the first is at line 6"},
    {"GistAfterTheParagraph", Kind::Pairs, [](auto& l) { std::swap(l[5], l[6]); }, 7,
     "the gist of [Aries-Taurus] goes right under its header"},
    {"GistInACareer", Kind::Careers, [](auto& l) { l.insert(l.begin() + 1, "Gist: Words."); }, 2,
     "a gist belongs to a pair"},
    {"CareerOfUnknownSign", Kind::Careers, [](auto& l) { l[0] = "[Aires]"; }, 1, "unknown sign \"Aires\""},
    {"CareerMissing", Kind::Careers, [](auto& l) { l.resize(l.size() - 3); }, 33, "no entry for [Pisces]"},
    {"CareerDoubled", Kind::Careers, [](auto& l) { l[3] = "[Aries]"; }, 4, "[Aries] appears twice"},
};

class MalformedTextTest : public testing::TestWithParam<MalformedCase> { };

// The case passes if any reported problem has the expected line and contains the message. Other
// problems the edit causes, such as the entry left missing by DoubledPair, are allowed.
TEST_P(MalformedTextTest, IsReportedAtItsLine)
{
    const MalformedCase& c = GetParam();
    std::vector<std::string> lines = c.kind == Kind::Pairs ? ValidPairLines() : ValidCareerLines();
    c.edit(lines);
    const ReadingText::Parsed parsed = ReadingText::parse(Joined(lines), c.kind);
    std::string reported;
    bool found = false;
    for (const ReadingText::Problem& problem : parsed.problems) {
        reported += ReadingText::describe(problem, "pairs.txt") + "\n";
        found = found || (problem.line == c.line && problem.message.find(c.message) != std::string::npos);
    }
    EXPECT_TRUE(found) << "wanted line " << c.line << ": " << c.message << "\nreported:\n" << reported;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, MalformedTextTest, testing::ValuesIn(kMalformed),
                         [](const auto& info) { return info.param.name; });

TEST(ReadingText, WellFormedFilesHaveNoProblems)
{
    EXPECT_TRUE(ReadingText::parse(Joined(ValidPairLines()), Kind::Pairs).problems.empty());
    EXPECT_TRUE(ReadingText::parse(Joined(ValidCareerLines()), Kind::Careers).problems.empty());
}

TEST(ReadingText, AGistOfTheLongestLengthFitsAndLosesItsOuterSpaces)
{
    std::vector<std::string> lines = ValidPairLines();
    const std::string longest(PairGistMaxLength, 'x');
    lines[5] = "  Gist:  " + longest + "  ";
    const ReadingText::Parsed parsed = ReadingText::parse(Joined(lines), Kind::Pairs);
    ASSERT_TRUE(parsed.problems.empty()) << parsed.problems.front().message;
    EXPECT_EQ(parsed.entries[1].gist, longest);
    EXPECT_EQ(parsed.entries[1].parts, std::vector<std::string>{"Some words about working together."});
}

TEST(ReadingText, ProblemsNameTheFileAndLine)
{
    EXPECT_EQ(ReadingText::describe({12, "[Aries] has no text"}, "text/careers.txt"),
              "text/careers.txt:12: error: [Aries] has no text");
}

// A line starting with # is skipped, and wrapped lines are trimmed and joined with one space. Two
// blank lines still make a single break between parts, and a trailing CR is dropped.
TEST(ReadingText, JoinsWrappedLinesAndSplitsPartsAtBlankLines)
{
    std::vector<std::string> lines = ValidCareerLines();
    lines[1] = "  First line,";
    lines.insert(lines.begin() + 2, {"# a note for writers", "wrapped here.  ", "", "", "Second part.\r"});
    const ReadingText::Parsed parsed = ReadingText::parse(Joined(lines), Kind::Careers);
    ASSERT_TRUE(parsed.problems.empty()) << parsed.problems.front().message;
    ASSERT_EQ(parsed.entries.size(), std::size_t(SignCount));
    EXPECT_EQ(parsed.entries[0].parts, (std::vector<std::string>{"First line, wrapped here.", "Second part."}));
    EXPECT_EQ(parsed.entries[1].parts, std::vector<std::string>{"Some words about work."});
}

TEST(ReadingText, PairsComeOutInTableOrderWhateverTheirOrderInTheFile)
{
    std::vector<std::string> lines = ValidPairLines();
    std::swap(lines[0], lines[4]); // [Aries-Taurus] first, then [Aries-Aries]
    lines[0] = "[Taurus-Aries]";
    lines[5] = "Gist: \"Both\" at once";
    lines[6] = "Said \"twice\" \\ once.";
    const ReadingText::Parsed parsed = ReadingText::parse(Joined(lines), Kind::Pairs);
    ASSERT_TRUE(parsed.problems.empty()) << parsed.problems.front().message;
    ASSERT_EQ(parsed.entries.size(), std::size_t(DistinctPairCount));
    EXPECT_EQ(parsed.entries[1].first, 0);
    EXPECT_EQ(parsed.entries[1].second, 1);
    EXPECT_EQ(parsed.entries[0].parts.front(), "Said \"twice\" \\ once.");
    EXPECT_EQ(parsed.entries[0].gist, "\"Both\" at once");
    // cppSource must write each pair as a brace initializer, with the quotes and backslash of the
    // text and gist escaped inside the C++ string literals.
    const std::string source = ReadingText::cppSource(parsed, Kind::Pairs, "pairs.txt");
    EXPECT_NE(source.find(R"({"Aries", "Aries",
     "Said \"twice\" \\ once.",
     "\"Both\" at once"})"),
              std::string::npos)
        << source.substr(0, 400);
}

// The gist stands in a narrow cell of the team window's pair grid and in its
// tooltip. It says what the pair turns on; it never grades the pair, since a
// reading is for conversation, not for choosing or ranking people.
const std::vector<std::string_view> kVerdictWords{
    "best",  "worst",      "perfect",      "ideal",  "score",  "scores",   "rating", "rated", "ranked",
    "match", "compatible", "incompatible", "doomed", "winner", "disaster", "good",   "bad",   "great",
};

// Besides the verdict words, digits and '%' are barred from a gist. Words are compared through
// Words, so "Good" and "good," both count as "good". firstSeen catches two pairs with the same
// gist.
TEST(PairGists, EachIsShortPrintableDistinctAndNoVerdict)
{
    std::map<std::string_view, std::string> firstSeen;
    for (const PairParagraph& entry : PairParagraphs) {
        const std::string where = std::string(entry.first) + "-" + std::string(entry.second);
        const std::string_view gist = entry.gist;
        EXPECT_FALSE(gist.empty()) << where;
        EXPECT_LE(gist.size(), PairGistMaxLength) << where << ": " << gist;
        for (char c : gist) {
            EXPECT_TRUE(IsPrintableAscii(c)) << where << ": character code " << int(static_cast<unsigned char>(c));
            EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(c)) || c == '%') << where << ": " << gist;
        }
        for (const std::string& word : Words(gist))
            EXPECT_TRUE(std::find(kVerdictWords.begin(), kVerdictWords.end(), word) == kVerdictWords.end())
                << where << ": \"" << word << "\" in \"" << gist << "\" judges the pair";
        const auto [it, inserted] = firstSeen.emplace(gist, where);
        EXPECT_TRUE(inserted) << where << " has the gist of " << it->second;
    }
}

// pairGist gives the same gist in either order. pairGists is the ordered 144-slot layout at
// SignCount * i + j and must agree with it for i <= j. An index below 0 or at 12 gives an empty
// gist.
TEST(PairGist, IsTheSameInBothOrdersAndEmptyForAnIndexThatIsNoSign)
{
    int position = 0;
    for (int i = 0; i < SignCount; ++i) {
        for (int j = i; j < SignCount; ++j, ++position) {
            EXPECT_EQ(pairGist(i, j), PairParagraphs[position].gist) << i << " " << j;
            EXPECT_EQ(pairGist(j, i), PairParagraphs[position].gist) << j << " " << i;
            EXPECT_EQ(pairGists()[SignCount * i + j], pairGist(i, j));
        }
    }
    EXPECT_NE(pairGist(0, 1), pairGist(0, 0));
    for (const auto& [a, b] :
         {std::pair{-1, 0}, std::pair{0, -1}, std::pair{12, 0}, std::pair{0, 12}, std::pair{12, 12}})
        EXPECT_TRUE(pairGist(a, b).empty()) << a << " " << b;
}

// The data the next checks read lives beside the prose, where a writer keeps it
// up to date: reading/text/refrains.txt, fields.txt and plan.txt.
std::vector<std::string> DataLines(const std::string& name)
{
    // If the file cannot be opened, the stream is failed and no lines are returned. The tests that
    // read the file then fail on an empty list or a row count.
    std::ifstream in(std::string(CORVALEN_READING_TEXT_DIR) + "/" + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // Strips a CR left by CRLF line ends, then drops blank lines and lines that start with #.
        if (line.ends_with('\r'))
            line.pop_back();
        if (!line.empty() && !line.starts_with('#'))
            lines.push_back(line);
    }
    return lines;
}

// Only spaces are trimmed, not tabs; a text made only of spaces gives an empty string.
std::string Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::vector<std::string> SplitTrimmed(std::string_view text, std::string_view separator)
{
    std::vector<std::string> parts;
    for (const std::string& part : SplitOn(text, separator))
        parts.push_back(Trimmed(part));
    return parts;
}

// Whether the phrase stands in the text as whole words, in any case.
bool SaysPhrase(std::string_view text, std::string_view phrase)
{
    // Compares word lists, so matches respect word bounds: "tire" is not found in "tires" or
    // "tireless", and "tires of" needs the two words next to each other. A phrase with no words
    // never matches.
    const std::vector<std::string> words = Words(text);
    const std::vector<std::string> wanted = Words(phrase);
    if (wanted.empty())
        return false;
    return std::search(words.begin(), words.end(), wanted.begin(), wanted.end()) != words.end();
}

struct ProsePair {
    std::string first;
    std::string second;
    std::string text;
    std::string where() const { return first + "-" + second; }
};

std::vector<ProsePair> AllProsePairs()
{
    std::vector<ProsePair> all;
    for (const PairParagraph& entry : PairParagraphs)
        all.push_back({std::string(entry.first), std::string(entry.second), std::string(entry.text)});
    return all;
}

// A refrain of one sign ("Gemini") or a stock move of the whole set ("Any").
struct Refrain {
    std::string sign;
    std::vector<std::string> phrases;
};

// A refrain with this sign applies its phrases to all 78 pairs instead of one sign's twelve.
constexpr std::string_view kAnySign = "Any";
constexpr int kRefrainLimit = 3; // of a sign's twelve pairs
constexpr int kStockMoveLimit = 8; // of all 78 pairs

// Each line reads "Sign: phrase; phrase". A line without a colon gives an empty sign and no
// phrases, which the format test then reports.
std::vector<Refrain> Refrains()
{
    std::vector<Refrain> refrains;
    for (const std::string& line : DataLines("refrains.txt")) {
        const std::size_t colon = line.find(':');
        Refrain refrain{Trimmed(line.substr(0, colon == std::string::npos ? 0 : colon)), {}};
        if (colon != std::string::npos)
            refrain.phrases = SplitTrimmed(line.substr(colon + 1), ";");
        refrains.push_back(std::move(refrain));
    }
    return refrains;
}

// The pairs (of the refrain's sign, or all of them) that use any of its phrases.
std::vector<std::string> PairsUsing(const std::vector<ProsePair>& pairs, const Refrain& refrain)
{
    // Signs are compared as exact strings with the pair's names; kAnySign skips that filter.
    std::vector<std::string> users;
    for (const ProsePair& pair : pairs) {
        if (refrain.sign != kAnySign && pair.first != refrain.sign && pair.second != refrain.sign)
            continue;
        if (std::any_of(refrain.phrases.begin(), refrain.phrases.end(),
                        [&](const std::string& p) { return SaysPhrase(pair.text, p); }))
            users.push_back(pair.where());
    }
    return users;
}

std::string JoinedWith(const std::vector<std::string>& items, std::string_view separator)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : std::string(separator)) + item;
    return text;
}

// SignCount + 1 distinct signs means one refrain line for each of the twelve signs plus one for
// "Any". Repeated lines for the same sign are allowed.
TEST(ReadingData, RefrainsNameASignOrAnyAndSomePhrases)
{
    const std::vector<Refrain> refrains = Refrains();
    ASSERT_FALSE(refrains.empty()) << "no refrains read from " << CORVALEN_READING_TEXT_DIR;
    std::set<std::string> signs;
    for (const Refrain& refrain : refrains) {
        EXPECT_TRUE(refrain.sign == kAnySign || findSign(refrain.sign)) << "\"" << refrain.sign << "\"";
        EXPECT_FALSE(refrain.phrases.empty()) << refrain.sign;
        for (const std::string& phrase : refrain.phrases)
            EXPECT_FALSE(Words(phrase).empty()) << refrain.sign << ": an empty phrase";
        signs.insert(refrain.sign);
    }
    EXPECT_EQ(signs.size(), std::size_t(SignCount + 1)) << "every sign has a refrain, and the set its stock moves";
}

// Read as a user reads, their own sign against all twelve, a part the sign plays
// in most of its pairs (the trusting one, the one who tires) stops being about
// the coworker. A stock move the whole set leans on reads as a template.
TEST(PairParagraphs, NoSignPlaysOnePartInMoreThanThreeOfItsPairsAndNoStockMoveIsOverused)
{
    const std::vector<ProsePair> pairs = AllProsePairs();
    for (const Refrain& refrain : Refrains()) {
        const std::vector<std::string> users = PairsUsing(pairs, refrain);
        const int limit = refrain.sign == kAnySign ? kStockMoveLimit : kRefrainLimit;
        EXPECT_LE(int(users.size()), limit) << refrain.sign << " \"" << JoinedWith(refrain.phrases, "; ") << "\" in "
                                            << users.size() << " pairs: " << JoinedWith(users, ", ");
    }
}

// Whole-word matching decides the count. "tires", "TIRED" and "tire" match in the first four
// pairs, "tireless" and "retires" in Leo-Pisces do not, and Aries-Taurus is skipped as not a
// Pisces pair. For "Any", only Aries-Taurus has "tires" followed by "of".
TEST(PairParagraphs, TheRefrainCountCatchesWhatItIsFor)
{
    const std::vector<ProsePair> pairs{
        {"Aries", "Pisces", "The fish tires by noon."},
        {"Taurus", "Pisces", "By Friday the Pisces is TIRED."},
        {"Gemini", "Pisces", "A long shoot tires the fish."},
        {"Cancer", "Pisces", "Both of you tire, the Pisces first."},
        {"Leo", "Pisces", "The lion is tireless; the fish retires early."},
        {"Aries", "Taurus", "The bull tires of waiting."},
    };
    const Refrain tires{"Pisces", {"tire", "tires", "tired"}};
    EXPECT_EQ(PairsUsing(pairs, tires),
              (std::vector<std::string>{"Aries-Pisces", "Taurus-Pisces", "Gemini-Pisces", "Cancer-Pisces"}));
    const Refrain anyPair{std::string(kAnySign), {"tires of"}};
    EXPECT_EQ(PairsUsing(pairs, anyPair), std::vector<std::string>{"Aries-Taurus"});
}

// Each pair paragraph must contain at least one line of fields.txt as a whole-word phrase.
TEST(PairParagraphs, EachNamesAFieldOfWorkFromTheList)
{
    const std::vector<std::string> fields = DataLines("fields.txt");
    ASSERT_FALSE(fields.empty()) << "no fields read from " << CORVALEN_READING_TEXT_DIR;
    for (const ProsePair& pair : AllProsePairs()) {
        const bool names =
            std::any_of(fields.begin(), fields.end(), [&](const std::string& f) { return SaysPhrase(pair.text, f); });
        EXPECT_TRUE(names) << pair.where() << " names no field of work from fields.txt";
    }
}

// The plan: pair | form | angle | fields | weak.
struct PlanRow {
    std::string pair;
    std::string form;
    std::string angle;
    std::vector<std::string> fields;
    std::vector<std::string> weak;
};

// The fixed set of shapes a pair paragraph may take, and the limits on how the plan spreads them
// and the weak marks across signs.
const std::set<std::string> kForms{"scene", "timeline", "rules", "ledger", "warning", "note", "myth", "quote"};
constexpr std::size_t kMinFormsPerSign = 5;
constexpr int kMaxPairsPerForm = 20;
constexpr int kMaxWeakPairsPerSign = 3;

// Each line is split on "|" into five trimmed columns; fields are split on ";" and weak signs on
// ",", and a "-" in the last column means no weak sign. A row with another column count fails and
// is skipped. A repeated pair keeps its first row and also fails.
std::map<std::string, PlanRow> Plan()
{
    std::map<std::string, PlanRow> plan;
    for (const std::string& line : DataLines("plan.txt")) {
        const std::vector<std::string> columns = SplitTrimmed(line, "|");
        EXPECT_EQ(columns.size(), 5u) << line;
        if (columns.size() != 5)
            continue;
        PlanRow row{columns[0], columns[1], columns[2], SplitTrimmed(columns[3], ";"), {}};
        if (columns[4] != "-")
            row.weak = SplitTrimmed(columns[4], ",");
        const auto [it, inserted] = plan.emplace(row.pair, row);
        EXPECT_TRUE(inserted) << row.pair << " has two rows";
    }
    return plan;
}

// Rows are keyed by "First-Second" in table order, so a row written in the other order is not
// found. Across all pairs, no form may be used more than 20 times. Each sign must appear in at
// least five forms and be marked weak in at most three of its pairs, and a same-sign pair adds its
// form once.
TEST(ReadingPlan, HasARowForEachPairThatItsParagraphKeeps)
{
    const std::map<std::string, PlanRow> plan = Plan();
    EXPECT_EQ(plan.size(), std::size_t(DistinctPairCount));
    std::map<std::string, int> pairsOfForm;
    std::map<std::string, std::set<std::string>> formsOfSign;
    std::map<std::string, int> weakPairsOfSign;
    for (const ProsePair& pair : AllProsePairs()) {
        const auto it = plan.find(pair.where());
        if (it == plan.end()) {
            ADD_FAILURE() << "plan.txt has no row for " << pair.where();
            continue;
        }
        const PlanRow& row = it->second;
        EXPECT_TRUE(kForms.contains(row.form)) << pair.where() << ": unknown form \"" << row.form << "\"";
        EXPECT_FALSE(row.angle.empty()) << pair.where();
        EXPECT_FALSE(row.fields.empty()) << pair.where();
        for (const std::string& field : row.fields)
            EXPECT_TRUE(SaysPhrase(pair.text, field)) << pair.where() << " does not name \"" << field << "\"";
        for (const std::string& sign : row.weak) {
            EXPECT_TRUE(sign == pair.first || sign == pair.second) << pair.where() << ": weak \"" << sign << "\"";
            ++weakPairsOfSign[sign];
        }
        ++pairsOfForm[row.form];
        formsOfSign[pair.first].insert(row.form);
        formsOfSign[pair.second].insert(row.form);
    }
    for (const auto& [form, count] : pairsOfForm)
        EXPECT_LE(count, kMaxPairsPerForm) << form;
    for (std::string_view sign : SignNames) {
        EXPECT_GE(formsOfSign[std::string(sign)].size(), kMinFormsPerSign) << sign;
        EXPECT_LE(weakPairsOfSign[std::string(sign)], kMaxWeakPairsPerSign) << sign;
    }
}

} // namespace
