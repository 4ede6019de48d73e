#pragma once

#include <QDate>

namespace orvanta::utils {

// A day of the Persian solar (Jalali) calendar as Iran uses it. A default-constructed value (year 0)
// stands for "no such day".
struct JalaliDate {
    int year = 0;
    int month = 0;
    int day = 0;

    [[nodiscard]] bool isValid() const { return year != 0; }
    friend bool operator==(const JalaliDate&, const JalaliDate&) = default;
};

// The years this calendar covers. Its leap rule holds from year 1 through 3177.
inline constexpr int jalaliFirstYear = 1;
inline constexpr int jalaliLastYear = 3177;

// The Gregorian day of the given Jalali day; an invalid QDate when the year lies outside the calendar or
// the month or day does not exist (1404/12/30, 1402/07/31, month 13).
[[nodiscard]] QDate jalaliToDate(int year, int month, int day);

// The Jalali day of the given date; an invalid JalaliDate for an invalid date or one outside the calendar.
[[nodiscard]] JalaliDate dateToJalali(const QDate& date);

// 31 for months 1 to 6, 30 for months 7 to 11, 29 or 30 (leap year) for month 12; 0 outside the calendar.
[[nodiscard]] int jalaliDaysInMonth(int year, int month);

} // namespace orvanta::utils
