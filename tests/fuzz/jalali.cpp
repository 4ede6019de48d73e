#include "check.h"
#include "targets.h"

#include "orvanta/utils/jalali_calendar.h"

namespace fuzz {

namespace {

using orvanta::utils::JalaliDate;

JalaliDate nextDay(const JalaliDate& day) {
    if (day.day < orvanta::utils::jalaliDaysInMonth(day.year, day.month)) {
        return {day.year, day.month, day.day + 1};
    }
    if (day.month < 12) {
        return {day.year, day.month + 1, 1};
    }
    return {day.year + 1, 1, 1};
}

const QDate& firstDay() {
    static const QDate day = orvanta::utils::jalaliToDate(orvanta::utils::jalaliFirstYear, 1, 1);
    return day;
}

const QDate& lastDay() {
    static const QDate day =
        orvanta::utils::jalaliToDate(orvanta::utils::jalaliLastYear, 12,
                                     orvanta::utils::jalaliDaysInMonth(orvanta::utils::jalaliLastYear, 12));
    return day;
}

// A Jalali day given as any three numbers: a day of the calendar converts to a date and back to itself;
// anything else converts to no date.
void checkJalaliDay(int year, int month, int day) {
    const QDate date = orvanta::utils::jalaliToDate(year, month, day);
    const int length = orvanta::utils::jalaliDaysInMonth(year, month);
    const bool exists = year >= orvanta::utils::jalaliFirstYear && year <= orvanta::utils::jalaliLastYear &&
                        month >= 1 && month <= 12 && day >= 1 && day <= length;
    check(date.isValid() == exists,
          exists ? "a day of the calendar has no date" : "a day that does not exist has a date");
    if (!exists) {
        return;
    }
    check(length == (month <= 6 ? 31 : month <= 11 ? 30 : length), "a month has the wrong length");
    check(month < 12 || length == 29 || length == 30, "the last month has the wrong length");
    check(orvanta::utils::dateToJalali(date) == JalaliDate{year, month, day},
          "a day does not convert back to itself");
    // The next day of the calendar is the next date: no day is skipped or counted twice.
    if (const JalaliDate next = nextDay({year, month, day}); next.year <= orvanta::utils::jalaliLastYear) {
        check(orvanta::utils::jalaliToDate(next.year, next.month, next.day) == date.addDays(1),
              "the next Jalali day is not the next date");
    }
}

// A date given as a Julian day: inside the calendar's span it converts to a Jalali day and back.
void checkDate(qint64 julianDay) {
    const QDate date = QDate::fromJulianDay(julianDay);
    const JalaliDate day = orvanta::utils::dateToJalali(date);
    const bool inside = date.isValid() && date >= firstDay() && date <= lastDay();
    check(day.isValid() == inside, inside ? "a date of the calendar's span has no Jalali day"
                                          : "a date outside the calendar's span has a Jalali day");
    if (inside) {
        check(orvanta::utils::jalaliToDate(day.year, day.month, day.day) == date,
              "a date does not convert back to itself");
    }
}

} // namespace

// Input: three numbers taken as a Jalali year, month and day, then a Julian day; then the same again
// folded into the calendar's range, so that most inputs name a real day.
void jalali(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    const std::int32_t year = input.i32();
    const std::int32_t month = input.i32();
    const std::int32_t day = input.i32();
    const std::int64_t julianDay = input.i64();
    checkJalaliDay(year, month, day);
    checkDate(julianDay);

    const auto fold = [](std::int64_t value, std::int64_t from, std::int64_t count) {
        return from + ((value % count) + count) % count;
    };
    checkJalaliDay(int(fold(year, orvanta::utils::jalaliFirstYear, orvanta::utils::jalaliLastYear)),
                   int(fold(month, 1, 12)), int(fold(day, 1, 31)));
    checkDate(fold(julianDay, firstDay().toJulianDay() - 400,
                   lastDay().toJulianDay() - firstDay().toJulianDay() + 800));
}

} // namespace fuzz
