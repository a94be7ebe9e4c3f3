/*
 * Maps a month name and a day text to a sun sign, using one row per month. A day before the row's
 * boundary gives the earlier sign, and any other day gives the later one. dayNumber reads the day
 * text in the way the header describes.
 */
#include "core/reading/SunSign.h"

#include <array>
#include <limits>

namespace {

struct MonthRow {
    std::string_view month;
    std::string_view earlier;
    long boundary; // first day of the later sign
    std::string_view later;
};

// The boundaries are the program's own: the 20th for January, the 19th for
// February and the 21st for every other month.
constexpr std::array<MonthRow, 12> kMonths{{
    {"January", "Capricorn", 20, "Aquarius"},
    {"February", "Aquarius", 19, "Pisces"},
    {"March", "Pisces", 21, "Aries"},
    {"April", "Aries", 21, "Taurus"},
    {"May", "Taurus", 21, "Gemini"},
    {"June", "Gemini", 21, "Cancer"},
    {"July", "Cancer", 21, "Leo"},
    {"August", "Leo", 21, "Virgo"},
    {"September", "Virgo", 21, "Libra"},
    {"October", "Libra", 21, "Scorpio"},
    {"November", "Scorpio", 21, "Sagittarius"},
    {"December", "Sagittarius", 21, "Capricorn"},
}};

} // namespace

long dayNumber(std::string_view day)
{
    std::size_t i = 0;
    while (i < day.size() && day[i] == ' ')
        ++i;
    bool negative = false;
    if (i < day.size() && (day[i] == '-' || day[i] == '+')) {
        negative = day[i] == '-';
        ++i;
    }
    // Once value reaches kMax, further digits are ignored, so value * 10 + 9 can never overflow a
    // long.
    constexpr long kMax = std::numeric_limits<long>::max() / 10 - 9;
    long value = 0;
    for (; i < day.size() && day[i] >= '0' && day[i] <= '9'; ++i) {
        if (value < kMax)
            value = value * 10 + (day[i] - '0');
    }
    return negative ? -value : value;
}

SunSign sunSignOf(std::string_view month, std::string_view day)
{
    for (const MonthRow& row : kMonths) {
        if (row.month == month)
            return SunSign(dayNumber(day) < row.boundary ? row.earlier : row.later);
    }
    return {};
}
