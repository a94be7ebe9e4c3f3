#pragma once

#include "core/reading/SunSign.h"

#include <string>

// One person's details exactly as the main window's controls hold them (UTF-8).
struct PersonDetails {
    std::string name;
    // As the lists hold them (ReadingInput): a day number, a month name and a
    // year of four digits.
    std::string day;
    std::string month;
    std::string year;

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
