/*
 * Computes the March equinox and June solstice as day counts on the scale of j2000, from
 * polynomials in the year refined by corrected(). marchEquinoxUtc() takes deltaTSeconds() off and
 * anchors the result on a QDateTime; nowruz() reads it at UTC+03:30 and picks the day by noon.
 */
#include "march_equinox.h"

#include <array>
#include <cmath>
#include <numbers>

namespace equinox_reference {

namespace {

constexpr double j2000 = 2451545.0;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

struct PeriodicTerm {
    double amplitude;
    double phase;     // degrees
    double frequency; // degrees per Julian century
};

constexpr std::array<PeriodicTerm, 24> periodicTerms = {{
    {485, 324.96, 1934.136}, {203, 337.23, 32964.467}, {199, 342.08, 20.186},   {182, 27.85, 445267.112},
    {156, 73.14, 45036.886}, {136, 171.52, 22518.443}, {77, 222.54, 65928.934}, {74, 296.72, 3034.906},
    {70, 243.58, 9037.513},  {58, 119.81, 33718.147},  {52, 297.17, 150.678},   {50, 21.02, 2281.226},
    {45, 247.54, 29929.562}, {44, 325.15, 31555.956},  {29, 60.93, 4443.417},   {18, 155.12, 67555.328},
    {17, 288.79, 4562.452},  {16, 198.04, 62894.029},  {14, 199.76, 31436.921}, {12, 95.39, 14577.848},
    {12, 287.11, 31931.756}, {12, 320.81, 34777.259},  {9, 227.73, 1222.114},   {8, 15.45, 16859.074},
}};

// The mean instant corrected by the periodic terms.
double corrected(double meanJde) {
    // t counts Julian centuries of 36525 days from j2000, the unit the term frequencies are given
    // in.
    const double t = (meanJde - j2000) / 36525.0;
    const double w = radians(35999.373 * t - 2.47);
    const double deltaLambda = 1 + 0.0334 * std::cos(w) + 0.0007 * std::cos(2 * w);
    double sum = 0;
    for (const PeriodicTerm& term : periodicTerms) {
        sum += term.amplitude * std::cos(radians(term.phase + term.frequency * t));
    }
    // The sum is scaled to days by 0.00001 and divided by deltaLambda; at t = 0, w is -2.47° and
    // deltaLambda comes to about 1.0341.
    return meanJde + 0.00001 * sum / deltaLambda;
}

} // namespace

double marchEquinoxJde(int year) {
    // y counts millennia from 2000, so 2024 gives y = 0.024.
    const double y = (year - 2000) / 1000.0;
    return corrected(2451623.80984 + 365242.37404 * y + 0.05169 * y * y - 0.00411 * y * y * y -
                     0.00057 * y * y * y * y);
}

double juneSolsticeJde(int year) {
    const double y = (year - 2000) / 1000.0;
    return corrected(2451716.56767 + 365241.62603 * y + 0.00325 * y * y + 0.00888 * y * y * y -
                     0.00030 * y * y * y * y);
}

double deltaTSeconds(int year) {
    if (year < 1961) {
        const double t = year - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
    }
    if (year < 1986) {
        const double t = year - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
    }
    if (year < 2005) {
        const double t = year - 2000;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * std::pow(t, 3) +
               0.000651814 * std::pow(t, 4) + 0.00002373599 * std::pow(t, 5);
    }
    // For 2020, t = 20 gives 62.92 + 6.443 + 2.236 ≈ 71.60 s.
    if (year < 2050) {
        const double t = year - 2000;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    const double u = (year - 1820) / 100.0;
    return -20 + 32 * u * u - 0.5628 * (2150 - year);
}

QDateTime marchEquinoxUtc(int year) {
    // deltaTSeconds is taken off as a fraction of a day, and the result is rounded to whole
    // milliseconds from 2000-01-01 12:00 UTC, the moment j2000 stands for here.
    const double daysFromJ2000 = marchEquinoxJde(year) - j2000 - deltaTSeconds(year) / 86400.0;
    return QDateTime(QDate(2000, 1, 1), QTime(12, 0), Qt::UTC)
        .addMSecs(qint64(std::llround(daysFromJ2000 * 86400000.0)));
}

Nowruz nowruz(int gregorianYear) {
    const QDateTime tehran = marchEquinoxUtc(gregorianYear).toOffsetFromUtc(3 * 3600 + 30 * 60);
    const QDateTime noon(tehran.date(), QTime(12, 0), Qt::OffsetFromUTC, tehran.offsetFromUtc());
    // Negative when the equinox comes before Tehran noon: at 11:00 minutes is -60 and Nowruz is
    // that date; at 13:00 it is +60 and Nowruz is the next day.
    const double minutes = noon.msecsTo(tehran) / 60000.0;
    return {minutes < 0 ? tehran.date() : tehran.date().addDays(1), minutes};
}

} // namespace equinox_reference
