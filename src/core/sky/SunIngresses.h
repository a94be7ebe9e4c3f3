#pragma once

#include "core/reading/SunSign.h"

#include <cstdint>
#include <span>

// The moments the sun really changed sign, worked out at build time from an
// ephemeris by corvalen_make_sun_ingresses (MakeSunIngresses.cpp) and compiled
// in as a table; nothing is computed at run time.
namespace SunIngresses {

// At utcSeconds (whole seconds since 1970-01-01 00:00 UTC) the sun's apparent
// geocentric ecliptic longitude reached 30 degrees times sign, so the sun
// entered that sign.
struct Ingress {
    std::int64_t utcSeconds;
    SignIndex sign; // 0 Aries to 11 Pisces, as ReadingTables::SignNames
};

// In time order: the last ingress before ReadingInput::kFirstYear begins, all
// of those in the years the lists offer, and the first after
// ReadingInput::kLastYear ends.
std::span<const Ingress> table();

} // namespace SunIngresses
