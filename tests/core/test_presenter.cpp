#include "reading/modCoworkerCompatibility.h"
#include "results/ReadingPresenter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace ReadingPresenter;
namespace mcc = modCoworkerCompatibility;

namespace {

std::string_view DisplayAt(const Profile& profile, int index)
{
    for (const DisplayText& row : profile.display) {
        if (row.index == index)
            return row.text;
    }
    ADD_FAILURE() << "no lblDisplay(" << index << ") in this profile";
    return {};
}

} // namespace

TEST(ReadingPresenter, AriesAndTaurusLandInTheirControls)
{
    const Presentation shown = PresentReading("Aries", "Taurus");
    ASSERT_TRUE(shown.profiles[0]);
    ASSERT_TRUE(shown.profiles[1]);
    ASSERT_TRUE(shown.pair);
    const Profile& user = *shown.profiles[0];
    const Profile& coworker = *shown.profiles[1];

    EXPECT_EQ(user.signName, "Aries");
    EXPECT_EQ(coworker.signName, "Taurus");
    EXPECT_EQ(user.imageItem, 1);
    EXPECT_EQ(coworker.imageItem, 2);
    EXPECT_EQ(shown.pair->key, "Aries-Taurus");
    EXPECT_EQ(shown.pair->text, mcc::PairTexts()[12 * 0 + 1]);

    EXPECT_EQ(DisplayAt(user, 0), mcc::CareerParagraphs[0]);
    EXPECT_EQ(DisplayAt(user, 1), "You will be motivated only if you know it is feasible.");
    EXPECT_EQ(DisplayAt(user, 2), "You make decisions from your heart.");
    EXPECT_EQ(DisplayAt(user, 6), "You are highly determined.");
    EXPECT_EQ(DisplayAt(coworker, 13), mcc::CareerParagraphs[1]);
    EXPECT_EQ(DisplayAt(coworker, 14), "You can go to any extent to realize your dreams.");
    EXPECT_EQ(DisplayAt(coworker, 25), "You are good at planning and organization.");
}

TEST(ReadingPresenter, SwappedSignsSwapPagesAndKeepTheParagraph)
{
    const Presentation forward = PresentReading("Aries", "Taurus");
    const Presentation swapped = PresentReading("Taurus", "Aries");
    ASSERT_TRUE(swapped.profiles[0] && swapped.profiles[1] && swapped.pair && forward.pair);
    EXPECT_EQ(swapped.profiles[0]->signName, "Taurus");
    EXPECT_EQ(swapped.profiles[1]->signName, "Aries");
    EXPECT_EQ(swapped.pair->key, "Taurus-Aries");
    EXPECT_EQ(swapped.pair->text, forward.pair->text);
    for (int row = 0; row < RowsPerProfile; ++row) {
        EXPECT_EQ(swapped.profiles[0]->display[row].text, forward.profiles[1]->display[row].text) << row;
        EXPECT_EQ(swapped.profiles[1]->display[row].text, forward.profiles[0]->display[row].text) << row;
    }
}

TEST(ReadingPresenter, SameSignGivesIdenticalPages)
{
    const Presentation shown = PresentReading("Leo", "Leo");
    ASSERT_TRUE(shown.profiles[0] && shown.profiles[1] && shown.pair);
    EXPECT_EQ(shown.pair->key, "Leo-Leo");
    EXPECT_EQ(shown.profiles[0]->imageItem, shown.profiles[1]->imageItem);
    for (int row = 0; row < RowsPerProfile; ++row)
        EXPECT_EQ(shown.profiles[0]->display[row].text, shown.profiles[1]->display[row].text) << row;
}

TEST(ReadingPresenter, PiscesIsTheLastPictureAndEachRowCarriesItsOwnTrait)
{
    const Presentation shown = PresentReading("Pisces", "Aries");
    ASSERT_TRUE(shown.profiles[0]);
    EXPECT_EQ(shown.profiles[0]->imageItem, 12);
    EXPECT_EQ(DisplayAt(*shown.profiles[0], 2), "You have moderate logical thinking ability.");
    EXPECT_EQ(DisplayAt(*shown.profiles[0], 12), "You are not very good with planning.");
}

TEST(ReadingPresenter, EveryRowGoesToItsOwnIndexOnItsOwnPage)
{
    for (SignIndex sign = 0; sign < mcc::SignCount; ++sign) {
        const std::string_view name = mcc::SignNames[sign];
        const Presentation shown = PresentReading(name, name);
        for (int person = 0; person < PersonCount; ++person) {
            ASSERT_TRUE(shown.profiles[person]) << name;
            const Profile& profile = *shown.profiles[person];
            EXPECT_EQ(profile.sign, sign);
            EXPECT_EQ(profile.imageItem, sign + 1);
            EXPECT_EQ(profile.display[0].index, 13 * person);
            EXPECT_EQ(profile.display[0].text, mcc::CareerParagraphs[sign]);
            for (TraitIndex trait = 0; trait < mcc::TraitCount; ++trait) {
                EXPECT_EQ(profile.display[trait + 1].index, 13 * person + trait + 1);
                EXPECT_EQ(profile.display[trait + 1].text, mcc::TraitSentence(sign, trait)) << name << " " << trait;
            }
        }
    }
}

// A sign text that is not found leaves that person's controls and the pair
// alone; the other person is still presented.
struct MissingCase {
    const char* label;
    std::string_view user;
    std::string_view coworker;
    bool userShown;
    bool coworkerShown;
};

class ReadingPresenterMissing : public testing::TestWithParam<MissingCase> {};

TEST_P(ReadingPresenterMissing, OnlyTheFoundPartsArePresented)
{
    const MissingCase& c = GetParam();
    const Presentation shown = PresentReading(c.user, c.coworker);
    EXPECT_EQ(shown.profiles[0].has_value(), c.userShown);
    EXPECT_EQ(shown.profiles[1].has_value(), c.coworkerShown);
    EXPECT_EQ(shown.pair.has_value(), c.userShown && c.coworkerShown);
    if (c.coworkerShown) {
        EXPECT_EQ(shown.profiles[1]->signName, c.coworker);
        EXPECT_EQ(shown.profiles[1]->display.front().index, 13);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingPresenterMissing,
    testing::Values(MissingCase{"EmptyUser", "", "Leo", false, true},
                    MissingCase{"EmptyCoworker", "Leo", "", true, false},
                    MissingCase{"BothEmpty", "", "", false, false},
                    MissingCase{"LowerCase", "leo", "Leo", false, true},
                    MissingCase{"TrailingSpace", "Leo ", "Leo", false, true},
                    // A text with the separator inside must not make a pair key by accident.
                    MissingCase{"HyphenatedText", "Aries-Taurus", "", false, false}),
    [](const testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.label); });
