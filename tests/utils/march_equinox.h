#pragma once

#include <QDate>
#include <QDateTime>

// An astronomical reference for the Persian new year, independent of any calendar arithmetic: the
// instant of the March equinox by Meeus' method (mean instant plus the 24 periodic terms, good to about
// a minute for the years 1000 to 3000), turned into Universal Time with the Espenak-Meeus polynomials
// for Delta T.
namespace equinox_reference {

// Julian Ephemeris Day (Terrestrial Time) of the March equinox, or of the June solstice, of a Gregorian
// year from 1000 to 3000.
double marchEquinoxJde(int year);
double juneSolsticeJde(int year);
// Terrestrial Time minus Universal Time, in seconds, for the years 1941 to 2150.
double deltaTSeconds(int year);
// The March equinox in UTC.
QDateTime marchEquinoxUtc(int year);

// Iran's rule: the new year is the day of the equinox when it comes before noon in Tehran standard
// time (UTC+3:30), otherwise the day after.
struct Nowruz {
    QDate day;
    // Minutes between the equinox and that noon, so a caller can see how close the call was.
    double minutesFromNoon = 0;
};
Nowruz nowruz(int gregorianYear);

} // namespace equinox_reference
