/*
 * Keeps four Gregorian dates (range start, range end, today, selection) plus the Jalali year and
 * month shown, and derives every grid cell from them. Every change of selection goes through
 * setSelectedDate. That method clamps the date into the range. It then resets the model when the
 * month changes, or signals changed cells when it stays the same. The range setters, month
 * buttons, year page and keyboard all route through it. Dates are converted to Jalali with the
 * utils functions for display text and month arithmetic.
 */
#include "orvanta/widgets/persian_date_picker/persian_date_picker_model.h"

#include <QtGlobal>

#include <algorithm>

namespace orvanta::widgets::persian_date_picker {

namespace {

using orvanta::utils::dateToJalali;
using orvanta::utils::JalaliDate;
using orvanta::utils::jalaliDaysInMonth;
using orvanta::utils::jalaliToDate;

// The column of a day in a week that starts on Saturday.
int weekColumn(const QDate& date) {
    // QDate::dayOfWeek runs Monday 1 to Sunday 7. So Saturday (6) gives 0, Sunday (7) gives 1 and
    // Friday (5) gives 6.
    return (date.dayOfWeek() + 1) % 7;
}

const QStringList& weekdayFullNames() {
    // Saturday first.
    static const QStringList names{QStringLiteral("شنبه"),     QStringLiteral("یکشنبه"),
                                   QStringLiteral("دوشنبه"),   QStringLiteral("سه‌شنبه"),
                                   QStringLiteral("چهارشنبه"), QStringLiteral("پنج‌شنبه"),
                                   QStringLiteral("جمعه")};
    return names;
}

} // namespace

// The default range is Jalali 1320/1/1 to 1500/12/29.
PersianDatePickerModel::PersianDatePickerModel(QObject* parent)
    : QAbstractListModel(parent)
    , m_first(jalaliToDate(1320, 1, 1))
    , m_last(jalaliToDate(1500, 12, 29)) {
    // The selection starts invalid and the shown month starts at 0/0. This call therefore clamps
    // to m_first, counts as a move and shows that first month.
    setSelectedDate(m_first);
}

QString PersianDatePickerModel::persianDigits(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        if (c >= u'0' && c <= u'9') {
            // U+06F0 is the Persian digit zero and the rest follow in order, so '7' becomes
            // U+06F7.
            c = QChar(0x06F0 + (c.unicode() - u'0'));
        }
    }
    return out;
}

QString PersianDatePickerModel::monthName(int month) {
    static const QStringList names{
        QStringLiteral("فروردین"), QStringLiteral("اردیبهشت"), QStringLiteral("خرداد"),
        QStringLiteral("تیر"),     QStringLiteral("مرداد"),    QStringLiteral("شهریور"),
        QStringLiteral("مهر"),     QStringLiteral("آبان"),     QStringLiteral("آذر"),
        QStringLiteral("دی"),      QStringLiteral("بهمن"),     QStringLiteral("اسفند")};
    // Out-of-range months, including 0 before any month is shown, give an empty text.
    return month >= 1 && month <= 12 ? names.at(month - 1) : QString();
}

void PersianDatePickerModel::setFirstDate(const QDate& date) {
    if (!date.isValid() || date == m_first) {
        return;
    }
    m_first = date;
    // Moving the start past the end drags the end along, so the range never inverts. The selection
    // is then clamped again into the new range.
    m_last = std::max(m_last, m_first);
    emit rangeChanged();
    setSelectedDate(m_selected);
    refreshCells();
}

void PersianDatePickerModel::setLastDate(const QDate& date) {
    if (!date.isValid() || date == m_last) {
        return;
    }
    m_last = date;
    // Mirror of setFirstDate: an end set before the start pulls the start down to it.
    m_first = std::min(m_first, m_last);
    emit rangeChanged();
    setSelectedDate(m_selected);
    refreshCells();
}

void PersianDatePickerModel::setToday(const QDate& date) {
    // No validity check: an invalid today simply marks no cell, because TodayRole requires a valid
    // date.
    if (date == m_today) {
        return;
    }
    m_today = date;
    refreshCells();
}

bool PersianDatePickerModel::inRange(const QDate& date) const {
    return date.isValid() && date >= m_first && date <= m_last;
}

QDate PersianDatePickerModel::clamp(const QDate& date) const {
    if (!date.isValid()) {
        // An invalid date falls to the range start.
        return m_first;
    }
    // std::clamp needs m_first <= m_last, which the constructor and both range setters keep.
    return std::clamp(date, m_first, m_last);
}

void PersianDatePickerModel::setSelectedDate(const QDate& date) {
    const QDate next = clamp(date);
    const JalaliDate day = dateToJalali(next);
    // Compared before assigning, so re-clamping a selection that did not move emits nothing.
    const bool moved = next != m_selected;
    m_selected = next;
    // A month change resets the whole model, which covers the cells. refreshCells is only needed
    // for a move within the month shown.
    if (day.year != m_shownYear || day.month != m_shownMonth) {
        showMonth(day.year, day.month);
    } else if (moved) {
        refreshCells();
    }
    if (moved) {
        emit selectionChanged();
    }
}

QString PersianDatePickerModel::selectedDateText() const {
    const JalaliDate day = dateToJalali(m_selected);
    if (!day.isValid()) {
        return {};
    }
    // The weekday is picked by the Saturday-first column, matching weekdayFullNames' order.
    return weekdayFullNames().at(weekColumn(m_selected)) + QLatin1Char(' ') +
           persianDigits(QString::number(day.day)) + QLatin1Char(' ') + monthName(day.month) +
           QLatin1Char(' ') + persianDigits(QString::number(day.year));
}

QString PersianDatePickerModel::monthTitle() const {
    return monthName(m_shownMonth) + QLatin1Char(' ') + persianDigits(QString::number(m_shownYear));
}

bool PersianDatePickerModel::canGoPrevious() const {
    // True when the first of the shown month lies after the range start, meaning an earlier day is
    // still in range.
    return jalaliToDate(m_shownYear, m_shownMonth, 1) > m_first;
}

bool PersianDatePickerModel::canGoNext() const {
    // True when the last day of the shown month lies before the range end.
    return jalaliToDate(m_shownYear, m_shownMonth, jalaliDaysInMonth(m_shownYear, m_shownMonth)) < m_last;
}

QStringList PersianDatePickerModel::weekdayNames() const {
    return {QStringLiteral("ش"), QStringLiteral("ی"), QStringLiteral("د"), QStringLiteral("س"),
            QStringLiteral("چ"), QStringLiteral("پ"), QStringLiteral("ج")};
}

void PersianDatePickerModel::setYearMode(bool on) {
    if (on == m_yearMode) {
        return;
    }
    m_yearMode = on;
    emit yearModeChanged();
}

QStringList PersianDatePickerModel::yearTexts() const {
    QStringList years;
    const int first = dateToJalali(m_first).year;
    const int last = dateToJalali(m_last).year;
    // Inclusive of both ends: the default range gives 1320 to 1500, 181 entries.
    for (int year = first; year <= last; ++year) {
        years.append(persianDigits(QString::number(year)));
    }
    return years;
}

int PersianDatePickerModel::selectedYearIndex() const {
    // This is an index into yearTexts: a selection in 1403 with a start in 1320 gives 83.
    return dateToJalali(m_selected).year - dateToJalali(m_first).year;
}

QDate PersianDatePickerModel::addMonths(const QDate& date, int months) const {
    const JalaliDate day = dateToJalali(date);
    // Months are counted from year 0 so that crossing a year is plain division. For example,
    // 1402/12 plus one gives 1402*12 + 11 + 1 = 1403*12, which is 1403/1.
    const int index = day.year * 12 + (day.month - 1) + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    // A day 31 moved into a 30-day month becomes 30.
    const int length = jalaliDaysInMonth(year, month);
    return clamp(jalaliToDate(year, month, std::min(day.day, length)));
}

void PersianDatePickerModel::showMonth(int year, int month) {
    if (year == m_shownYear && month == m_shownMonth) {
        return;
    }
    // The reset makes the view rebuild all 42 cells. pageChanged then updates the title and both
    // arrows.
    beginResetModel();
    m_shownYear = year;
    m_shownMonth = month;
    endResetModel();
    emit pageChanged();
}

void PersianDatePickerModel::refreshCells() {
    // pageChanged also serves as the today property's notify signal, so setToday's refresh updates
    // it.
    emit dataChanged(index(0), index(rowCount() - 1));
    emit pageChanged();
}

void PersianDatePickerModel::previousMonth() {
    // Moves the selection, not just the page; the month shown follows the selection.
    if (canGoPrevious()) {
        setSelectedDate(addMonths(m_selected, -1));
    }
}

void PersianDatePickerModel::nextMonth() {
    if (canGoNext()) {
        setSelectedDate(addMonths(m_selected, 1));
    }
}

bool PersianDatePickerModel::selectCell(int row) {
    // Blank leading or trailing cells give an invalid date, and days outside the range fail here
    // too.
    const QDate date = cellDate(row);
    if (!inRange(date)) {
        return false;
    }
    setSelectedDate(date);
    return true;
}

void PersianDatePickerModel::selectYear(int index) {
    const int first = dateToJalali(m_first).year;
    const int last = dateToJalali(m_last).year;
    // An out-of-range index picks the first or last year instead.
    const int year = std::clamp(first + index, first, last);
    const JalaliDate day = dateToJalali(m_selected);
    setSelectedDate(addMonths(m_selected, (year - day.year) * 12));
    setYearMode(false);
}

bool PersianDatePickerModel::handleKey(int key, bool mirrored) {
    const int forward = mirrored ? Qt::Key_Left : Qt::Key_Right;
    const int backward = mirrored ? Qt::Key_Right : Qt::Key_Left;
    if (m_yearMode) {
        if (key == forward || key == backward || key == Qt::Key_Up || key == Qt::Key_Down) {
            // Up and Down move by a row of the year page, yearsPerRow years: 4 years, or 48
            // months.
            const int step = key == forward      ? 1
                             : key == backward   ? -1
                             : key == Qt::Key_Up ? -yearsPerRow
                                                 : yearsPerRow;
            setSelectedDate(addMonths(m_selected, step * 12));
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            setYearMode(false);
            return true;
        }
        // Escape leaves year mode like Enter does; the year already reached with the arrows stays
        // selected.
        if (key == Qt::Key_Escape) {
            setYearMode(false);
            return true;
        }
        return false;
    }
    // Read once before the branches; only Home and End use it.
    const JalaliDate day = dateToJalali(m_selected);
    if (key == forward) {
        // The clamp in setSelectedDate turns a step past either end of the range into no move.
        setSelectedDate(m_selected.addDays(1));
    } else if (key == backward) {
        setSelectedDate(m_selected.addDays(-1));
    } else if (key == Qt::Key_Up) {
        setSelectedDate(m_selected.addDays(-daysPerWeek));
    } else if (key == Qt::Key_Down) {
        setSelectedDate(m_selected.addDays(daysPerWeek));
    } else if (key == Qt::Key_PageUp) {
        setSelectedDate(addMonths(m_selected, -1));
    } else if (key == Qt::Key_PageDown) {
        setSelectedDate(addMonths(m_selected, 1));
    } else if (key == Qt::Key_Home) {
        setSelectedDate(jalaliToDate(day.year, day.month, 1));
    } else if (key == Qt::Key_End) {
        setSelectedDate(jalaliToDate(day.year, day.month, jalaliDaysInMonth(day.year, day.month)));
    } else {
        return false;
    }
    return true;
}

QDate PersianDatePickerModel::cellDate(int row) const {
    const QDate start = jalaliToDate(m_shownYear, m_shownMonth, 1);
    if (!start.isValid() || row < 0 || row >= rowCount()) {
        return {};
    }
    // A month starting on Tuesday has column (2+1) % 7 = 3. So rows 0 to 2 are blank, row 3 is day
    // 1, and row 33 is day 31.
    const int dayOfMonth = row - weekColumn(start) + 1;
    if (dayOfMonth < 1 || dayOfMonth > jalaliDaysInMonth(m_shownYear, m_shownMonth)) {
        return {};
    }
    return start.addDays(dayOfMonth - 1);
}

int PersianDatePickerModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent has no rows, and the root always has 42.
    return parent.isValid() ? 0 : daysPerWeek * weeksShown;
}

QVariant PersianDatePickerModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const QDate date = cellDate(index.row());
    switch (role) {
    case DayTextRole:
        return date.isValid() ? persianDigits(QString::number(dateToJalali(date).day)) : QString();
    case InMonthRole:
        // InMonthRole only says the cell has a day; SelectableRole also requires the day to be in
        // range.
        return date.isValid();
    case SelectableRole:
        return inRange(date);
    case SelectedRole:
        return date.isValid() && date == m_selected;
    case TodayRole:
        return date.isValid() && date == m_today;
    default:
        return {};
    }
}

QHash<int, QByteArray> PersianDatePickerModel::roleNames() const {
    return {{DayTextRole, "dayText"},
            {InMonthRole, "inMonth"},
            {SelectableRole, "selectable"},
            {SelectedRole, "selected"},
            {TodayRole, "today"}};
}

} // namespace orvanta::widgets::persian_date_picker
