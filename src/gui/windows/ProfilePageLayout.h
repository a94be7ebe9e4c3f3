#pragma once

#include "core/reading/ReadingTables.h"
#include "gui/widgets/Placement.h"

// Where a career page's controls stand, in twips within the page. The rows of
// both pages are numbered on from each other: the coworker's labels are
// lblLabel_13 to lblLabel_25 and lblDisplay_13 to lblDisplay_25.
namespace ProfilePageLayout {

using ReadingTables::TraitCount;

inline constexpr int RowsPerPerson = 1 + TraitCount;

// Trait name widths, in TraitIndex order.
inline constexpr std::array<int, TraitCount> TraitNameWidths{1020, 510,  1170, 1200, 1020, 1395,
                                                             855,  1500, 1170, 1275, 765,  840};

// Beyond the design: the birth-date notice, shown only for a date that needs
// one, in the strip the design leaves free between the career paragraph and
// the trait grid, as wide as the paragraph.
inline constexpr TwipsRect NoticeTwips{180, 3120, 6240, 360};

// The traits stand in two columns of six, each name over its sentence; the
// user's sentences are wider than the coworker's.
constexpr std::array<Placement, 5 + 2 * TraitCount> controlsOf(int person)
{
    const int first = person * RowsPerPerson;
    // The heading, the sign's name over its picture, the career paragraph,
    // the notice.
    std::array<Placement, 5 + 2 * TraitCount> rows{{
        {{"lblLabel", first}, {180, 270, 1875, 195}},
        {{"lblSunSign", person}, {7410, 120, 1350, 345}},
        {{"picSunSign", person}, {6585, 480, 3000, 3000}},
        {{"lblDisplay", first}, {180, 480, 6240, 2640}},
        {{"lblSkyNotice", person}, NoticeTwips},
    }};
    const int sentenceWidth = person == 0 ? 4800 : 4440;
    for (int trait = 0; trait < TraitCount; ++trait) {
        const int left = trait < 6 ? 60 : 4950;
        const int top = 3480 + 390 * (trait % 6);
        const int row = first + trait + 1;
        const std::size_t at = 5 + 2 * static_cast<std::size_t>(trait);
        rows[at] = {{"lblLabel", row}, {left, top, TraitNameWidths[static_cast<std::size_t>(trait)], 195}};
        rows[at + 1] = {{"lblDisplay", row}, {left, top + 195, sentenceWidth, 195}};
    }
    return rows;
}

// The user's page, then the coworker's.
inline constexpr std::array Controls{controlsOf(0), controlsOf(1)};
static_assert(namesAreUnique(Controls[0]) && namesAreUnique(Controls[1]));

constexpr bool overlap(const TwipsRect& a, const TwipsRect& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height
        && b.top < a.top + a.height;
}

// The notice covers no designed control, so showing it moves or hides nothing.
constexpr bool noticeCoversNothing(PlacementTable page)
{
    for (const Placement& placement : page) {
        if (!placement.name.view().starts_with("lblSkyNotice") && overlap(placement.twips, NoticeTwips))
            return false;
    }
    return true;
}
static_assert(noticeCoversNothing(Controls[0]) && noticeCoversNothing(Controls[1]));

} // namespace ProfilePageLayout
