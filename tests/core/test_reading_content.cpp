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

struct Marker {
    std::string_view first;
    std::string_view second;
    std::string_view opening;
    std::size_t length;
};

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

INSTANTIATE_TEST_SUITE_P(
    Markers, PairMarkerTest,
    testing::Values(Marker{"Aries", "Aries", "The high level of enthusiasm in Aries workers", 314},
                    Marker{"Aries", "Taurus", "The bull is pragmatic and thoroughly methodical.", 417},
                    Marker{"Aries", "Aquarius", "The fiery Aries and progressive Aquarius", 628},
                    Marker{"Leo", "Leo", "This is a very competitive relationship.", 292},
                    Marker{"Capricorn", "Aquarius", "The Aquarian may have a very haphazard way", 315},
                    Marker{"Pisces", "Pisces", "Both of you are very creative by nature.", 399}),
    [](const auto& info) { return std::string(info.param.first) + "_" + std::string(info.param.second); });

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

} // namespace
