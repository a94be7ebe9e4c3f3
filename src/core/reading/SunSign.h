#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A sun sign is held as its name ("Aries" ... "Pisces"); the empty text means no sign.
using SunSign = std::string;
// Position of a sign in SignNames, 0 to 11.
using SignIndex = int;
// Position of a working trait in TraitNames, 0 "Motivation" to 11 "Planning".
using TraitIndex = int;
// 1 low, 2 moderate, 3 high.
using TraitLevel = std::int16_t;

// The sign for an English month name and a day number given as text. The month
// must match exactly; any other month text gives the empty text.
SunSign sunSignOf(std::string_view month, std::string_view day);

// How the day text is read: leading spaces and an optional sign are skipped, then
// as many decimal digits as follow (so "19" is 19, "7x" is 7, "" and "x" are 0).
// The value saturates instead of overflowing.
long dayNumber(std::string_view day);
