#pragma once

#include "core/reading/Reading.h"
#include "core/sky/SunIngresses.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// Whether a birth date needs a word beside its classic sign. The reading
// always follows the classic table (sunSignOf); this only says where the real
// sky differs from it.
namespace CuspNotice {

// Where on Earth the date is somebody's local date: from 10:00 UTC of the day
// before (its start at UTC+14) up to, not including, 12:00 UTC of the day after
// (its end at UTC-12). In seconds since 1970-01-01 00:00 UTC.
struct DateSpan {
    std::int64_t begin;
    std::int64_t end;
};

// Empty when the numbers are not a date of the Gregorian calendar.
std::optional<DateSpan> spanOf(int year, int month, int day);

enum class Kind {
    OnCusp, // the sun changed sign within the span: the time and place of birth decide
    OffTable, // the sun stayed in one sign all through the span, not the table's
};

struct Notice {
    Kind kind;
    SunSign tableSign; // the classic table's sign, which the reading follows
    SunSign skySign; // off the table: the sun's sign all through the span; on a cusp empty
    // The sign change nearest the date: the one within the span on a cusp.
    SunSign signBefore;
    SunSign signAfter;
    std::int64_t changeUtcSeconds;
    std::string text; // one English paragraph, ready to show beside either person's sign
};

// month 1 to 12. Empty when the date needs no notice, is not a date, or lies
// outside the years the lists offer.
std::optional<Notice> noticeFor(int year, int month, int day);

// The same for the details as the main window's lists hold them ("20",
// "March", "2024"); empty when any of them is not such a text.
std::optional<Notice> noticeFor(const PersonDetails& person);

// The rule itself, over any table of sign changes in time order; empty also
// when the table does not reach past both ends of the span.
std::optional<Notice> noticeFor(int year, int month, int day, std::span<const SunIngresses::Ingress> table);

} // namespace CuspNotice
