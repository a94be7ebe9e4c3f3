/*
 * Turns two sign texts into the texts and picture item the results window shows, with no widgets
 * involved. Each profile is built separately from its sign; the pair reading is looked up from the
 * raw texts.
 */
#include "results/ReadingPresenter.h"

namespace ReadingPresenter {

namespace {

std::optional<Profile> PresentProfile(int person, std::string_view signText)
{
    using namespace modCoworkerCompatibility;
    const std::optional<SignIndex> sign = FindSign(signText);
    // Unknown sign text gives no profile rather than a partial one.
    if (!sign)
        return std::nullopt;
    Profile profile{};
    profile.sign = *sign;
    profile.signName = SignNames[*sign];
    // Sign indices count from 0 and image items from 1, so Aries-like index 0 becomes item 1.
    profile.imageItem = *sign + 1;
    profile.display[0] = {DisplayIndex(person, 0), CareerParagraphs[*sign]};
    for (TraitIndex trait = 0; trait < TraitCount; ++trait)
        profile.display[trait + 1] = {DisplayIndex(person, trait + 1), TraitSentence(*sign, trait)};
    return profile;
}

} // namespace

Presentation PresentReading(std::string_view userSign, std::string_view coworkerSign)
{
    // Tables are loaded before any lookup below reads them.
    modCoworkerCompatibility::LoadReadingTables();
    Presentation presentation;
    presentation.profiles[0] = PresentProfile(0, userSign);
    presentation.profiles[1] = PresentProfile(1, coworkerSign);
    presentation.pair = modCoworkerCompatibility::LookUpPair(userSign, coworkerSign);
    return presentation;
}

} // namespace ReadingPresenter
