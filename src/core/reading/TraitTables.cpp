/*
 * Defines the constant sign names, trait names, trait levels and trait sentences that
 * ReadingTables declares. traitSentence reads a level from TraitLevels by trait and then by sign,
 * and uses that level to pick a row of TraitSentences. The three trait tables must therefore keep
 * one trait order, and SignNames must keep the same sign order as the level columns.
 */
#include "core/reading/ReadingTables.h"

namespace ReadingTables {

// This order fixes every SignIndex: findSign, the pair keys at 12 * first + second and the picture
// items all count from it. The names must match the sign texts sunSignOf returns exactly, or
// presentProfile finds no sign.
const std::array<std::string_view, SignCount> SignNames{
    "Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces",
};

// TraitIndex follows this order, so the TraitLevels rows and the TraitSentences columns must
// follow it too.
const std::array<std::string_view, TraitCount> TraitNames{
    "Motivation", "Logic",           "Shrewdness",  "Friendliness", "Originality", "Determination",
    "Instincts",  "Inquisitiveness", "Consistency", "Energy Level", "Finance",     "Planning",
};

// One row per trait, one column per sign:
// Ari Tau Gem Can Leo Vir Lib Sco Sag Cap Aqu Pis
const std::array<std::array<TraitLevel, SignCount>, TraitCount> TraitLevels{{
    {2, 3, 1, 2, 3, 2, 1, 3, 1, 3, 2, 1}, // Motivation
    {1, 2, 1, 2, 1, 3, 2, 3, 1, 2, 2, 2}, // Logic
    {2, 3, 2, 3, 1, 3, 1, 3, 1, 3, 1, 1}, // Shrewdness
    {1, 2, 3, 2, 2, 2, 3, 1, 3, 1, 2, 3}, // Friendliness
    {2, 1, 3, 2, 3, 1, 3, 1, 2, 1, 3, 3}, // Originality
    {3, 3, 1, 3, 3, 1, 1, 3, 2, 3, 3, 1}, // Determination
    {1, 1, 2, 3, 2, 1, 2, 3, 1, 1, 2, 3}, // Instincts
    {2, 3, 2, 1, 2, 2, 1, 3, 2, 2, 2, 1}, // Inquisitiveness
    {1, 3, 1, 3, 2, 3, 2, 2, 1, 3, 2, 1}, // Consistency
    {3, 1, 3, 1, 3, 1, 2, 2, 3, 1, 3, 1}, // Energy Level
    {1, 3, 2, 3, 1, 3, 1, 3, 1, 3, 2, 1}, // Finance
    {1, 3, 2, 2, 2, 2, 1, 3, 2, 3, 3, 2}, // Planning
}};

// The row index is the level minus one, so level 3 selects the last row; traitSentence also sends
// any level other than 1 or 2 to that row.
const std::array<std::array<std::string_view, TraitCount>, 3> TraitSentences{{
    {
        "You have low motivation.",
        "You make decisions from your heart.",
        "You are very straightforward.",
        "You may not get along well with people.",
        "You are not creative in your ideas.",
        "You may not be very determined to achieve your goals.",
        "You have zero instincts.",
        "You are not inquisitive about issues and people.",
        "You have a lot of ups and downs in your performance.",
        "You have low energy level.",
        "You are very bad with finances.",
        "You have poor planning and strategy skills.",
    },
    {
        "You will be motivated only if you know it is feasible.",
        "You have moderate logical thinking ability.",
        "You may not be very shrewd.",
        "You may get along only with a selected people.",
        "You may be able to come up with few original ideas.",
        "You are determined to complete your job.",
        "You may have moderate intuition.",
        "You may not be very inquisitive about others.",
        "You may have periods of low performance.",
        "You may have ups and downs in your energy level.",
        "You may be an average finance manager.",
        "You are not very good with planning.",
    },
    {
        "You can go to any extent to realize your dreams.",
        "You are very logical in making decisions.",
        "You are highly shrewd.",
        "You get along well with people.",
        "You can come with great original ideas.",
        "You are highly determined.",
        "You have good instincts.",
        "You are highly inquisitive about all issues.",
        "You are consistent in your performance.",
        "You have a very high energy level.",
        "You are good with numbers.",
        "You are good at planning and organization.",
    },
}};

} // namespace ReadingTables
