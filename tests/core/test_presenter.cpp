/*
 * Tests presentReading, which looks up a user's and a coworker's sign names and builds a
 * Presentation. That Presentation holds one optional Profile per person, with the sign's picture
 * item, career paragraph and trait sentences, plus an optional pair entry keyed by both names.
 * Expected values are read from ReadingTables where possible, so the tests follow the tables
 * rather than copies of them.
 */
#include "core/reading/ReadingPresenter.h"
#include "core/reading/ReadingTables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace ReadingPresenter;
namespace mcc = ReadingTables;

TEST(ReadingPresenter, AriesAndTaurusLandInTheirControls)
{
    // profiles[0] is the user and profiles[1] the coworker.
    const Presentation shown = presentReading("Aries", "Taurus");
    ASSERT_TRUE(shown.profiles[0]);
    ASSERT_TRUE(shown.profiles[1]);
    ASSERT_TRUE(shown.pair);
    const Profile& user = *shown.profiles[0];
    const Profile& coworker = *shown.profiles[1];

    EXPECT_EQ(user.signName, "Aries");
    EXPECT_EQ(coworker.signName, "Taurus");
    EXPECT_EQ(user.pictureItem, 1);
    EXPECT_EQ(coworker.pictureItem, 2);
    EXPECT_EQ(shown.pair->key, "Aries-Taurus");
    // Aries is sign 0 and Taurus sign 1, giving entry 12 * 0 + 1 = 1 of the pair texts.
    EXPECT_EQ(shown.pair->text, mcc::pairTexts()[12 * 0 + 1]);

    EXPECT_EQ(user.careerParagraph, mcc::CareerParagraphs[0]);
    EXPECT_EQ(user.traitSentences[0], "You will be motivated only if you know it is feasible.");
    EXPECT_EQ(user.traitSentences[1], "You make decisions from your heart.");
    EXPECT_EQ(user.traitSentences[5], "You are highly determined.");
    EXPECT_EQ(coworker.careerParagraph, mcc::CareerParagraphs[1]);
    EXPECT_EQ(coworker.traitSentences[0], "You can go to any extent to realize your dreams.");
    EXPECT_EQ(coworker.traitSentences[11], "You are good at planning and organization.");
}

TEST(ReadingPresenter, SwappedSignsSwapPagesAndKeepTheParagraph)
{
    const Presentation forward = presentReading("Aries", "Taurus");
    // Swapping the arguments swaps the two profiles and reverses the key, but the pair text is the
    // same for either order.
    const Presentation swapped = presentReading("Taurus", "Aries");
    ASSERT_TRUE(swapped.profiles[0] && swapped.profiles[1] && swapped.pair && forward.pair);
    EXPECT_EQ(swapped.profiles[0]->signName, "Taurus");
    EXPECT_EQ(swapped.profiles[1]->signName, "Aries");
    EXPECT_EQ(swapped.pair->key, "Taurus-Aries");
    EXPECT_EQ(swapped.pair->text, forward.pair->text);
    EXPECT_EQ(swapped.profiles[0]->careerParagraph, forward.profiles[1]->careerParagraph);
    EXPECT_EQ(swapped.profiles[1]->careerParagraph, forward.profiles[0]->careerParagraph);
    EXPECT_EQ(swapped.profiles[0]->traitSentences, forward.profiles[1]->traitSentences);
    EXPECT_EQ(swapped.profiles[1]->traitSentences, forward.profiles[0]->traitSentences);
}

TEST(ReadingPresenter, SameSignGivesIdenticalPages)
{
    const Presentation shown = presentReading("Leo", "Leo");
    ASSERT_TRUE(shown.profiles[0] && shown.profiles[1] && shown.pair);
    EXPECT_EQ(shown.pair->key, "Leo-Leo");
    EXPECT_EQ(shown.profiles[0]->pictureItem, shown.profiles[1]->pictureItem);
    EXPECT_EQ(shown.profiles[0]->careerParagraph, shown.profiles[1]->careerParagraph);
    EXPECT_EQ(shown.profiles[0]->traitSentences, shown.profiles[1]->traitSentences);
}

TEST(ReadingPresenter, PiscesIsTheLastPictureAndEachRowCarriesItsOwnTrait)
{
    const Presentation shown = presentReading("Pisces", "Aries");
    ASSERT_TRUE(shown.profiles[0]);
    // Picture items are numbered from 1, so Pisces, the last sign, is item 12.
    EXPECT_EQ(shown.profiles[0]->pictureItem, 12);
    EXPECT_EQ(shown.profiles[0]->traitSentences[1], "You have moderate logical thinking ability.");
    EXPECT_EQ(shown.profiles[0]->traitSentences[11], "You are not very good with planning.");
}

TEST(ReadingPresenter, EverySignGivesItsOwnParagraphAndSentencesToBothPeople)
{
    // Each sign is given for both people, so every profile field is checked for every sign in both
    // positions.
    for (SignIndex sign = 0; sign < mcc::SignCount; ++sign) {
        const std::string_view name = mcc::SignNames[sign];
        const Presentation shown = presentReading(name, name);
        for (int person = 0; person < PersonCount; ++person) {
            ASSERT_TRUE(shown.profiles[person]) << name;
            const Profile& profile = *shown.profiles[person];
            EXPECT_EQ(profile.sign, sign);
            EXPECT_EQ(profile.pictureItem, sign + 1);
            EXPECT_EQ(profile.careerParagraph, mcc::CareerParagraphs[sign]);
            for (TraitIndex trait = 0; trait < mcc::TraitCount; ++trait)
                EXPECT_EQ(profile.traitSentences[trait], mcc::traitSentence(sign, trait)) << name << " " << trait;
        }
    }
}

// A sign text that is not found leaves that person's page and the pair
// alone; the other person is still presented.
struct MissingCase {
    const char* label;
    std::string_view user;
    std::string_view coworker;
    bool userShown;
    bool coworkerShown;
};

class ReadingPresenterMissing : public testing::TestWithParam<MissingCase> { };

TEST_P(ReadingPresenterMissing, OnlyTheFoundPartsArePresented)
{
    const MissingCase& c = GetParam();
    const Presentation shown = presentReading(c.user, c.coworker);
    EXPECT_EQ(shown.profiles[0].has_value(), c.userShown);
    EXPECT_EQ(shown.profiles[1].has_value(), c.coworkerShown);
    // The pair must be present exactly when both profiles are; the coworker's name is checked only
    // when that profile is expected.
    EXPECT_EQ(shown.pair.has_value(), c.userShown && c.coworkerShown);
    if (c.coworkerShown) {
        EXPECT_EQ(shown.profiles[1]->signName, c.coworker);
    }
}

// Matching is exact, so "leo" and "Leo " are not found even though "Leo" is.
INSTANTIATE_TEST_SUITE_P(Cases, ReadingPresenterMissing,
                         testing::Values(MissingCase{"EmptyUser", "", "Leo", false, true},
                                         MissingCase{"EmptyCoworker", "Leo", "", true, false},
                                         MissingCase{"BothEmpty", "", "", false, false},
                                         MissingCase{"LowerCase", "leo", "Leo", false, true},
                                         MissingCase{"TrailingSpace", "Leo ", "Leo", false, true},
                                         // A text with the separator inside must not make a pair key by accident.
                                         MissingCase{"HyphenatedText", "Aries-Taurus", "", false, false}),
                         [](const testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.label); });
