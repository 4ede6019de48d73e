#pragma once

#include "orvanta/utils/jalali_calendar.h"

#include <QAbstractListModel>
#include <QDate>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace orvanta::widgets::persian_date_picker {

// What the Persian-calendar date picker shows and does: one Jalali month at a time as six weeks of seven
// days starting on Saturday, a selected day that the keyboard moves, and a page of years for picking the
// year quickly. Days outside the range from `firstDate` to `lastDate` cannot be selected. Every text is in
// Persian with Persian digits. The rows are the 42 day cells of the month shown.
class PersianDatePickerModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    // Days cross into QML as ISO texts ("2024-03-21"): a JavaScript date would carry a time and a zone.
    Q_PROPERTY(QString firstDay READ firstDay WRITE setFirstDay NOTIFY rangeChanged)
    Q_PROPERTY(QString lastDay READ lastDay WRITE setLastDay NOTIFY rangeChanged)
    Q_PROPERTY(QString today READ todayText WRITE setTodayText NOTIFY pageChanged)
    Q_PROPERTY(QString selectedDay READ selectedDay WRITE setSelectedDay NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedDateText READ selectedDateText NOTIFY selectionChanged)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY pageChanged)
    Q_PROPERTY(bool canGoPrevious READ canGoPrevious NOTIFY pageChanged)
    Q_PROPERTY(bool canGoNext READ canGoNext NOTIFY pageChanged)
    Q_PROPERTY(QStringList weekdayNames READ weekdayNames CONSTANT)
    Q_PROPERTY(bool yearMode READ yearMode WRITE setYearMode NOTIFY yearModeChanged)
    Q_PROPERTY(QStringList yearTexts READ yearTexts NOTIFY rangeChanged)
    Q_PROPERTY(int selectedYearIndex READ selectedYearIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString confirmText READ confirmText CONSTANT)
    Q_PROPERTY(QString cancelText READ cancelText CONSTANT)

public:
    enum Role {
        DayTextRole = Qt::UserRole + 1,
        InMonthRole,
        SelectableRole,
        SelectedRole,
        TodayRole,
    };
    Q_ENUM(Role)

    static constexpr int daysPerWeek = 7;
    static constexpr int weeksShown = 6;

    explicit PersianDatePickerModel(QObject* parent = nullptr);

    [[nodiscard]] QDate firstDate() const { return m_first; }
    void setFirstDate(const QDate& date);
    [[nodiscard]] QDate lastDate() const { return m_last; }
    void setLastDate(const QDate& date);
    [[nodiscard]] QDate today() const { return m_today; }
    void setToday(const QDate& date);
    [[nodiscard]] QDate selectedDate() const { return m_selected; }
    // Taken into the range; the month shown follows it.
    void setSelectedDate(const QDate& date);

    [[nodiscard]] QString firstDay() const { return m_first.toString(Qt::ISODate); }
    void setFirstDay(const QString& day) { setFirstDate(QDate::fromString(day, Qt::ISODate)); }
    [[nodiscard]] QString lastDay() const { return m_last.toString(Qt::ISODate); }
    void setLastDay(const QString& day) { setLastDate(QDate::fromString(day, Qt::ISODate)); }
    [[nodiscard]] QString todayText() const { return m_today.toString(Qt::ISODate); }
    void setTodayText(const QString& day) { setToday(QDate::fromString(day, Qt::ISODate)); }
    [[nodiscard]] QString selectedDay() const { return m_selected.toString(Qt::ISODate); }
    void setSelectedDay(const QString& day) { setSelectedDate(QDate::fromString(day, Qt::ISODate)); }

    // "پنج‌شنبه ۲ فروردین ۱۴۰۳".
    [[nodiscard]] QString selectedDateText() const;
    // "فروردین ۱۴۰۳".
    [[nodiscard]] QString monthTitle() const;
    [[nodiscard]] bool canGoPrevious() const;
    [[nodiscard]] bool canGoNext() const;
    // Saturday first.
    [[nodiscard]] QStringList weekdayNames() const;
    [[nodiscard]] bool yearMode() const { return m_yearMode; }
    void setYearMode(bool on);
    // The years of the range, first to last.
    [[nodiscard]] QStringList yearTexts() const;
    [[nodiscard]] int selectedYearIndex() const;
    // The Jalali month shown.
    [[nodiscard]] int shownYear() const { return m_shownYear; }
    [[nodiscard]] int shownMonth() const { return m_shownMonth; }

    Q_INVOKABLE void previousMonth();
    Q_INVOKABLE void nextMonth();
    // Selects the day of cell `row` when it can be selected; false otherwise.
    Q_INVOKABLE bool selectCell(int row);
    // Picks the year at `index` of yearTexts, keeping month and day where the range allows, and goes back
    // to the days.
    Q_INVOKABLE void selectYear(int index);
    // The keyboard: arrows move the selection by a day or a week (a year or a row of years in year mode),
    // Page Up and Page Down by a month, Home and End to the month's first and last day. `mirrored`: the
    // grid runs right to left, so the left arrow goes forward. True when the key was used.
    Q_INVOKABLE bool handleKey(int key, bool mirrored);

    [[nodiscard]] static QString confirmText() { return QStringLiteral("تایید"); }
    [[nodiscard]] static QString cancelText() { return QStringLiteral("انصراف"); }

    // Persian digits in place of ASCII ones.
    [[nodiscard]] static QString persianDigits(const QString& text);
    [[nodiscard]] static QString monthName(int month);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Years on one row of the year page.
    static constexpr int yearsPerRow = 4;

signals:
    void rangeChanged();
    void pageChanged();
    void selectionChanged();
    void yearModeChanged();

private:
    [[nodiscard]] QDate clamp(const QDate& date) const;
    [[nodiscard]] bool inRange(const QDate& date) const;
    // The day of cell `row` of the month shown; invalid for a cell outside the month.
    [[nodiscard]] QDate cellDate(int row) const;
    // Shows the month of `year`/`month` (kept within the range).
    void showMonth(int year, int month);
    // The same day `months` months on, its day cut to the month's length, kept in the range.
    [[nodiscard]] QDate addMonths(const QDate& date, int months) const;
    void refreshCells();

    QDate m_first;
    QDate m_last;
    QDate m_today;
    QDate m_selected;
    int m_shownYear = 0;
    int m_shownMonth = 0;
    bool m_yearMode = false;
};

} // namespace orvanta::widgets::persian_date_picker
