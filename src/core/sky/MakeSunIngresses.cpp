// Build-time tool: works out, with libnova, the moments at which the sun's
// apparent geocentric ecliptic longitude reached each multiple of 30 degrees,
// from the last one before the first year the lists offer to the first one
// after the last year, and writes them out as a C++ source.
//   corvalen_make_sun_ingresses <output.cpp>
// Only this tool links libnova; the program gets the table it writes.
#include "core/reading/ReadingInput.h"
#include "core/reading/ReadingTables.h"

#include <libnova/dynamical_time.h>
#include <libnova/julian_day.h>
#include <libnova/nutation.h>
#include <libnova/solar.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kUnixEpoch = 2440587.5; // 1970-01-01 00:00 UTC as a Julian day
constexpr double kSecondsPerDay = 86400.0;
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr double kArcsecond = 1.0 / 3600.0; // in degrees

double arcseconds(double value)
{
    return value * kArcsecond * kRadiansPerDegree;
}

// The difference between -180 and 180 degrees that turns `from` into `to`.
double turn(double from, double to)
{
    return std::remainder(to - from, 360.0);
}

// The sun's geometric longitude, moved from the ecliptic and equinox of J2000
// to those of the date (Meeus, Astronomical Algorithms, 21.5 to 21.7 with
// J2000 as the starting epoch). libnova declares ln_get_ecl_prec for this,
// but in libnova 0.16 it is an empty stub that writes nothing.
double longitudeOfDate(double longitudeJ2000, double latitudeJ2000, double jde)
{
    const double t = (jde - kJ2000) / 36525.0;
    const double eta = arcseconds(47.0029 * t - 0.03302 * t * t + 0.000060 * t * t * t);
    const double pi = 174.876384 * kRadiansPerDegree + arcseconds(-869.8089 * t + 0.03536 * t * t);
    const double p = arcseconds(5029.0966 * t + 1.11113 * t * t - 0.000006 * t * t * t);
    const double lambda0 = longitudeJ2000 * kRadiansPerDegree;
    const double beta0 = latitudeJ2000 * kRadiansPerDegree;
    const double a = std::cos(eta) * std::cos(beta0) * std::sin(pi - lambda0) - std::sin(eta) * std::sin(beta0);
    const double b = std::cos(beta0) * std::cos(pi - lambda0);
    return (p + pi - std::atan2(a, b)) / kRadiansPerDegree;
}

// The sun's apparent geocentric ecliptic longitude, in degrees, at a Julian
// ephemeris day (TT). libnova 0.16's ln_get_solar_geom_coords gives the
// geometric longitude on the ecliptic and equinox of J2000 (FK5), not of the
// date; its ln_get_solar_ecl_coords adds the nutation to that but neither the
// precession nor the whole aberration (it divides 20.4898" by 360 x 3600), so
// the apparent longitude is put together here.
double apparentLongitude(double jde)
{
    ln_helio_posn sun{};
    ln_get_solar_geom_coords(jde, &sun);
    ln_nutation nutation{};
    ln_get_nutation(jde, &nutation);
    const double aberration = 20.4898 * kArcsecond / sun.R;
    return longitudeOfDate(sun.L, sun.B, jde) + nutation.longitude - aberration;
}

// Delta T (TT - UT) in seconds at a Julian day (UT). libnova's own value comes
// from its table of observed values up to 2010 and from a long-term parabola
// after that, which runs a minute ahead of what was measured (128 s for 2020,
// where about 69 s was measured) and would move every moment after 2010 a
// minute early. From 2010 on, Espenak and Meeus's polynomial for 2005 to 2050
// is used instead; it stays within a few seconds of the measured values.
double deltaT(double jd)
{
    constexpr double kFrom2010 = 2455197.5;
    if (jd < kFrom2010)
        return ln_get_dynamical_time_diff(jd);
    const double year = 2000.0 + (jd - kJ2000 + 0.5) / 365.2425;
    const double t = year - 2000.0;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
}

double julianDay(int year, int month, int day)
{
    ln_date date{year, month, day, 0, 0, 0.0};
    return ln_get_julian_day(&date);
}

struct Moment {
    double jd; // UT
    int sign;
};

// Newton's method on the apparent longitude, in TT, from a guess within a few
// days; the slope is measured around each step. Stops when the longitude is
// within 1e-7 degrees (about a hundredth of a second).
bool solve(double target, double guessJde, double& jde)
{
    jde = guessJde;
    for (int step = 0; step < 50; ++step) {
        const double miss = turn(apparentLongitude(jde), target);
        if (std::fabs(miss) < 1e-7)
            return true;
        const double slope = turn(apparentLongitude(jde - 0.01), apparentLongitude(jde + 0.01)) / 0.02;
        if (slope < 0.9 || slope > 1.1) // degrees a day; the sun never leaves this
            return false;
        jde += miss / slope;
    }
    return false;
}

std::int64_t unixSeconds(double jd)
{
    return std::llround((jd - kUnixEpoch) * kSecondsPerDay);
}

std::string utcText(std::int64_t unixSeconds)
{
    using namespace std::chrono;
    const sys_seconds moment{seconds{unixSeconds}};
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss time{moment - day};
    std::ostringstream text;
    text << std::setfill('0') << std::setw(4) << static_cast<int>(date.year()) << '-' << std::setw(2)
         << static_cast<unsigned>(date.month()) << '-' << std::setw(2) << static_cast<unsigned>(date.day()) << ' '
         << std::setw(2) << time.hours().count() << ':' << std::setw(2) << time.minutes().count() << ':' << std::setw(2)
         << time.seconds().count();
    return text.str();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: corvalen_make_sun_ingresses <output.cpp>\n";
        return 2;
    }
    const std::string output = argv[1];

    const double start = julianDay(ReadingInput::kFirstYear - 1, 12, 1);
    const double firstYearBegins = julianDay(ReadingInput::kFirstYear, 1, 1);
    const double lastYearEnds = julianDay(ReadingInput::kLastYear + 1, 1, 1);

    std::vector<Moment> moments;
    const double startJde = start + deltaT(start) / kSecondsPerDay;
    double target = std::ceil(apparentLongitude(startJde) / 30.0) * 30.0;
    double guess = startJde + turn(apparentLongitude(startJde), target) / 0.9856;
    while (moments.empty() || moments.back().jd < lastYearEnds) {
        double jde = 0.0;
        if (!solve(std::fmod(target, 360.0), guess, jde)) {
            std::cerr << "corvalen_make_sun_ingresses: error: no moment found for longitude " << target << " near JDE "
                      << guess << '\n';
            return 1;
        }
        const double jd = jde - deltaT(jde) / kSecondsPerDay;
        moments.push_back({jd, static_cast<int>(std::lround(target / 30.0)) % ReadingTables::SignCount});
        target += 30.0;
        guess = jde + 30.4;
    }

    // One before the first year, twelve in each year, one after the last.
    const std::size_t expected =
        12 * static_cast<std::size_t>(ReadingInput::kLastYear - ReadingInput::kFirstYear + 1) + 2;
    if (moments.size() != expected || moments.front().jd >= firstYearBegins || moments[1].jd < firstYearBegins) {
        std::cerr << "corvalen_make_sun_ingresses: error: " << moments.size() << " moments, expected " << expected
                  << " from just before " << ReadingInput::kFirstYear << " to just after " << ReadingInput::kLastYear
                  << '\n';
        return 1;
    }

    std::ostringstream source;
    source << "// Generated by corvalen_make_sun_ingresses (MakeSunIngresses.cpp) with libnova. Do not edit.\n"
              "#include \"core/sky/SunIngresses.h\"\n"
              "\n"
              "#include <array>\n"
              "\n"
              "namespace SunIngresses {\n"
              "\n"
              "namespace {\n"
              "\n"
              "const std::array<Ingress, "
           << moments.size() << "> kTable{{\n";
    for (const Moment& moment : moments) {
        const std::int64_t seconds = unixSeconds(moment.jd);
        source << "    {" << seconds << ", " << moment.sign << "}, // " << utcText(seconds) << " UTC "
               << ReadingTables::SignNames[static_cast<std::size_t>(moment.sign)] << '\n';
    }
    source << "}};\n"
              "\n"
              "} // namespace\n"
              "\n"
              "std::span<const Ingress> table()\n"
              "{\n"
              "    return kTable;\n"
              "}\n"
              "\n"
              "} // namespace SunIngresses\n";

    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << source.str();
    out.close();
    if (!out) {
        std::cerr << output << ": error: cannot write the generated source\n";
        return 1;
    }
    return 0;
}
