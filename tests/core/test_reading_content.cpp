// Rules the built-in prose must keep: the windows show it in fixed labels, the
// report and the pair lookup depend on its shape, and people read all of it.
#include "core/reading/ReadingTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace ReadingTables;

namespace {

bool IsPrintableAscii(char c)
{
    return c >= 32 && c <= 126;
}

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
            current.erase(0, current.find_first_not_of(' '));
            if (current.size() > 12) // skip fragments such as "e.g."
                sentences.push_back(current);
            current.clear();
        }
    }
    return sentences;
}

bool IsWordCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Whether the word "you" (any case, not "your") stands in the text.
bool SpeaksToYou(std::string_view text)
{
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

bool NamesSign(std::string_view text, std::string_view sign)
{
    const std::string lower = Lower(text);
    for (std::string_view word : kSignWords.at(sign)) {
        if (lower.find(word) != std::string::npos)
            return true;
    }
    return false;
}

struct CareerRule {
    std::string_view sign;
    std::vector<std::string_view> partOpenings;
    std::size_t length;
};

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
    std::size_t length;
};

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

    EXPECT_GE(text.size(), 383u);
    EXPECT_LE(text.size(), 869u);
    const double off = std::abs(double(text.size()) - double(rule.length));
    EXPECT_LE(off, 0.05 * double(rule.length)) << "length " << text.size() << ", wanted about " << rule.length;
    EXPECT_TRUE(NamesSign(text, rule.sign) || rule.sign == "Taurus") << "the paragraph should be about " << rule.sign;
}

INSTANTIATE_TEST_SUITE_P(EverySign, CareerParagraphTest, testing::ValuesIn(kCareerRules),
                         [](const auto& info) { return std::string(info.param.sign); });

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

INSTANTIATE_TEST_SUITE_P(EveryPair, PairParagraphTest, testing::Range(0, DistinctPairCount), [](const auto& info) {
    const PairParagraph& e = PairParagraphs[info.param];
    return std::string(e.first) + "_" + std::string(e.second);
});

void PrintTo(const Marker& marker, std::ostream* os)
{
    *os << marker.first << "-" << marker.second;
}

class PairMarkerTest : public testing::TestWithParam<Marker> { };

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
    std::vector<std::string> segments;
};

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
        all.push_back(std::move(prose));
    }
    return all;
}

// The house style: US spelling, sign animals in lower case, "Aries'" as the
// possessive of a name ending in s, and "startup". Each entry is a form the
// prose must not use, with the form it uses instead.
enum class Match { AnyCase, CapitalizedWord };

struct BannedVariant {
    std::string_view variant;
    std::string_view houseForm;
    Match match = Match::AnyCase;
};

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
    constexpr std::size_t kRun = 6;
    std::map<std::vector<std::string>, std::string> firstSeen;
    for (const FreeProse& prose : AllFreeProse()) {
        std::set<std::vector<std::string>> runs;
        for (const std::string& segment : prose.segments) {
            const auto words = Words(segment);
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

} // namespace
