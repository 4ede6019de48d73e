#include "orvanta/utils/jalali_calendar.h"

#include <array>

namespace orvanta::utils {

namespace {

// Iran's calendar starts each year on the day of the March equinox, as seen from Tehran. Over long spans
// the leap years follow a 33-year cycle of eight leap years (one every four years, the eighth after
// five); at the years below the cycle restarts, so that the arithmetic keeps following the
// astronomical new year. The table and the counting follow Borkowski's published reduction of the
// astronomical calendar for years -61 to 3177. The 2820-year arithmetic (Qt's Jalali calendar)
// drifts from it within this century.
constexpr std::array<int, 20> breakYears = {-61,  9,    38,   199,  426,  686,  756,  818,  1111, 1181,
                                            1210, 1635, 2060, 2097, 2192, 2262, 2324, 2394, 2456, 3178};
static_assert(breakYears.back() == jalaliLastYear + 1);

struct YearStart {
    QDate nowruz; // 1 Farvardin
    bool leap = false;
};

YearStart yearStart(int year) {
    // Leap years counted from the table's first year up to the start of `year`, with the offset that ties
    // the count to the Gregorian calendar.
    int leapCount = -14;
    int periodStart = breakYears.front();
    int periodLength = 0;
    for (std::size_t i = 1; i < breakYears.size(); ++i) {
        periodLength = breakYears[i] - periodStart;
        if (year < breakYears[i]) {
            break;
        }
        leapCount += periodLength / 33 * 8 + periodLength % 33 / 4;
        periodStart = breakYears[i];
    }
    int intoPeriod = year - periodStart;
    leapCount += intoPeriod / 33 * 8 + (intoPeriod % 33 + 3) / 4;
    if (periodLength % 33 == 4 && periodLength - intoPeriod == 4) {
        ++leapCount;
    }

    // Gregorian leap years up to the same point; the difference places 1 Farvardin in March.
    const int gregorianYear = year + 621;
    const int gregorianLeapCount = gregorianYear / 4 - (gregorianYear / 100 + 1) * 3 / 4 - 150;
    const int marchDay = 20 + leapCount - gregorianLeapCount;

    // A period's last years run on into the next cycle's pattern.
    if (periodLength - intoPeriod < 6) {
        intoPeriod = intoPeriod - periodLength + (periodLength + 4) / 33 * 33;
    }
    // Truncating remainders on purpose: a result of -1 means "not leap" as any non-zero does.
    const bool leap = ((intoPeriod + 1) % 33 - 1) % 4 == 0;

    return {QDate(gregorianYear, 3, 1).addDays(marchDay - 1), leap};
}

bool inCalendar(int year) {
    return year >= jalaliFirstYear && year <= jalaliLastYear;
}

int daysInMonth(int month, bool leap) {
    if (month <= 6) {
        return 31;
    }
    if (month <= 11) {
        return 30;
    }
    return leap ? 30 : 29;
}

// Days from 1 Farvardin to the first of the month.
int daysBeforeMonth(int month) {
    return month <= 7 ? (month - 1) * 31 : 186 + (month - 7) * 30;
}

} // namespace

QDate jalaliToDate(int year, int month, int day) {
    if (!inCalendar(year) || month < 1 || month > 12 || day < 1) {
        return {};
    }
    const YearStart start = yearStart(year);
    if (day > daysInMonth(month, start.leap)) {
        return {};
    }
    return start.nowruz.addDays(daysBeforeMonth(month) + day - 1);
}

JalaliDate dateToJalali(const QDate& date) {
    // Only the Gregorian years that the calendar's span touches; for others the arithmetic below would
    // overflow (QDate reaches years far beyond what an int can shift).
    if (!date.isValid() || date.year() < jalaliFirstYear + 621 || date.year() > jalaliLastYear + 622) {
        return {};
    }
    // The Jalali year that starts in the date's Gregorian year, or the one before it.
    int year = date.year() - 621;
    if (!inCalendar(year) || date < yearStart(year).nowruz) {
        --year;
    }
    if (!inCalendar(year)) {
        return {};
    }
    const YearStart start = yearStart(year);
    const qint64 dayOfYear = start.nowruz.daysTo(date);
    if (dayOfYear < 0 || dayOfYear >= (start.leap ? 366 : 365)) {
        return {};
    }
    const int month = dayOfYear < 186 ? int(dayOfYear / 31) + 1 : int((dayOfYear - 186) / 30) + 7;
    return {year, month, int(dayOfYear) - daysBeforeMonth(month) + 1};
}

int jalaliDaysInMonth(int year, int month) {
    if (!inCalendar(year) || month < 1 || month > 12) {
        return 0;
    }
    return daysInMonth(month, yearStart(year).leap);
}

} // namespace orvanta::utils
