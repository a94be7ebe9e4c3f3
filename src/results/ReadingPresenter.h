#pragma once

#include "reading/SunSign.h"
#include "reading/modCoworkerCompatibility.h"

#include <array>
#include <optional>
#include <string_view>

// Which text of a reading goes to which control of the results window. The
// window only copies these texts into its controls.
namespace ReadingPresenter {

// Person 0 is the user, person 1 the coworker: the index of lblSunSign and
// picSunSign, and the page whose lblDisplay rows start at 13 * person.
inline constexpr int PersonCount = 2;
inline constexpr int RowsPerProfile = 1 + modCoworkerCompatibility::TraitCount;

// Row 0 of a profile is the career paragraph, row t + 1 the sentence of trait t.
constexpr int DisplayIndex(int person, int row)
{
    return person * RowsPerProfile + row;
}

struct DisplayText {
    int index; // lblDisplay index, 0 to 25
    std::string_view text;
};

struct Profile {
    SignIndex sign;
    std::string_view signName;
    int imageItem; // item of the sign image list, counted from 1
    std::array<DisplayText, RowsPerProfile> display;
};

struct Presentation {
    // Empty where the sign text is not a sign: that person's controls keep
    // what they show.
    std::array<std::optional<Profile>, PersonCount> profiles;
    // Empty when the pair key is not found.
    std::optional<modCoworkerCompatibility::PairReading> pair;
};

// The user's sign text first. Each profile and the pair are looked up on
// their own; one failing does not stop the others.
Presentation PresentReading(std::string_view userSign, std::string_view coworkerSign);

} // namespace ReadingPresenter
