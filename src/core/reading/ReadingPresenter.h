#pragma once

#include "core/reading/Reading.h"
#include "core/reading/ReadingTables.h"
#include "core/reading/SunSign.h"
#include "core/sky/CuspNotice.h"

#include <array>
#include <optional>
#include <string_view>

// What the results window shows of a reading: one career profile per person
// and the pair's compatibility paragraph. The window only copies these texts.
namespace ReadingPresenter {

// Person 0 is the user, person 1 the coworker.
inline constexpr int PersonCount = 2;

struct Profile {
    SignIndex sign;
    std::string_view signName;
    int pictureItem; // the sign picture, counted from 1
    std::string_view careerParagraph;
    std::array<std::string_view, ReadingTables::TraitCount> traitSentences;
};

struct Presentation {
    // Empty where the sign text is not a sign: that person's page keeps what
    // it shows.
    std::array<std::optional<Profile>, PersonCount> profiles;
    // Empty when the pair key is not found.
    std::optional<ReadingTables::PairReading> pair;
    // Each person's birth-date notice; empty where the date needs none.
    std::array<std::optional<CuspNotice::Notice>, PersonCount> notices;
};

// The user's sign text first. Each profile and the pair are looked up on
// their own; one failing does not stop the others.
Presentation presentReading(std::string_view userSign, std::string_view coworkerSign);
// The same for a recorded reading, with each person's birth-date notice.
Presentation presentReading(const Reading& reading);

} // namespace ReadingPresenter
