#pragma once

#include "core/reading/SunSign.h"

#include <string>

// One person's details exactly as the main window's controls hold them (UTF-8).
struct PersonDetails {
    std::string name;
    std::string day; // "1" to "31"
    std::string month; // "January" to "December"
    std::string year; // "1900" to "2050"

    bool operator==(const PersonDetails&) const = default;
};

// The current reading: overwritten by each compatibility action that passes its
// checks, never cleared.
struct Reading {
    PersonDetails user;
    PersonDetails coworker;
    SunSign userSign;
    SunSign coworkerSign;
};
