/*
 * Turns the sign texts of a reading into what the results window shows. Each person's sign is
 * looked up on its own to build a profile, and the ordered pair gives the compatibility paragraph.
 * The overload for a recorded reading also adds each person's birth-date notice.
 */
#include "core/reading/ReadingPresenter.h"

namespace ReadingPresenter {

namespace {

std::optional<Profile> presentProfile(std::string_view signText)
{
    using namespace ReadingTables;
    const std::optional<SignIndex> sign = findSign(signText);
    if (!sign)
        return std::nullopt;
    Profile profile{};
    profile.sign = *sign;
    profile.signName = SignNames[*sign];
    // Signs count from 0 but picture items from 1, so Aries (0) uses item 1 and Pisces (11) uses
    // item 12.
    profile.pictureItem = *sign + 1;
    profile.careerParagraph = CareerParagraphs[*sign];
    for (TraitIndex trait = 0; trait < TraitCount; ++trait)
        profile.traitSentences[trait] = traitSentence(*sign, trait);
    return profile;
}

} // namespace

Presentation presentReading(std::string_view userSign, std::string_view coworkerSign)
{
    ReadingTables::loadReadingTables();
    Presentation presentation;
    presentation.profiles[0] = presentProfile(userSign);
    presentation.profiles[1] = presentProfile(coworkerSign);
    presentation.pair = ReadingTables::lookUpPair(userSign, coworkerSign);
    return presentation;
}

Presentation presentReading(const Reading& reading)
{
    Presentation presentation = presentReading(reading.userSign, reading.coworkerSign);
    presentation.notices[0] = CuspNotice::noticeFor(reading.user);
    presentation.notices[1] = CuspNotice::noticeFor(reading.coworker);
    return presentation;
}

} // namespace ReadingPresenter
