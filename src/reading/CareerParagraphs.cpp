#include "reading/modCoworkerCompatibility.h"

// How people of each sign do at work, in SignNames order. Parts of a paragraph
// are joined by CR LF.
namespace modCoworkerCompatibility {

const std::array<std::string_view, SignCount> CareerParagraphs{
    // Aries
    "TODO Aries.",
    // Taurus
    "TODO Taurus.",
    // Gemini
    "TODO Gemini.",
    // Cancer
    "TODO Cancer.",
    // Leo
    "TODO Leo.",
    // Virgo
    "TODO Virgo.",
    // Libra
    "TODO Libra.",
    // Scorpio
    "TODO Scorpio.",
    // Sagittarius
    "TODO Sagittarius.",
    // Capricorn
    "TODO Capricorn.",
    // Aquarius
    "TODO Aquarius.",
    // Pisces
    "TODO Pisces.",
};

} // namespace modCoworkerCompatibility
