#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace orvanta::utils {

// The date as Jalali year/month/day ("1403/01/02", ASCII digits); empty when absent or when its
// Gregorian year is before 1950.
QString toShamsi(const std::optional<QDateTime>& date);
// "H:M" without leading zeros, a blank, then the Jalali date as toShamsi gives it (no year test).
QString toShamsiAndClock(const QDateTime& date);
// Minutes as "hours:minutes" without leading zeros (570 gives "9:30", 545 gives "9:5"); the minutes are
// never negative. Empty when absent.
QString toClockTime(std::optional<qint64> minutes);

// The number's exact decimal form, never with an exponent, its integer part grouped by three with ","
// and its fraction (without trailing zeros) after "."; integral values have no fraction. Empty when
// absent or not finite.
QString toDecimalSeparate(double value);
QString toDecimalSeparate(qint64 value);
inline QString toDecimalSeparate(int value) {
    return toDecimalSeparate(qint64(value));
}
template <class T> QString toDecimalSeparate(const std::optional<T>& value) {
    return value ? toDecimalSeparate(*value) : QString();
}

} // namespace orvanta::utils
