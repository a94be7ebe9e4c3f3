#pragma once

// Moments and signs as the sky tests write them.
#include "core/reading/ReadingTables.h"

#include <chrono>
#include <cstdint>
#include <string_view>

// Seconds since 1970-01-01 00:00 UTC.
inline std::int64_t utcSeconds(int year, int month, int day, int hour, int minute)
{
    using namespace std::chrono;
    const sys_days date{std::chrono::year{year} / month / day};
    return date.time_since_epoch().count() * 86400 + hour * 3600 + minute * 60;
}

inline SignIndex sign(std::string_view name)
{
    return *ReadingTables::findSign(name);
}
