// The Persian-calendar date picker's model: its range against the astronomical reference, the weeks from
// Saturday, the keyboard and the quick year pick.
#include "march_equinox.h"

#include "orvanta/utils/jalali_calendar.h"
#include "orvanta/widgets/persian_date_picker/persian_date_picker_model.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using orvanta::utils::jalaliToDate;
using orvanta::widgets::persian_date_picker::PersianDatePickerModel;

namespace {

// Collects the DayTextRole text of every row in order. Cells outside the shown month come back as
// empty strings, which the six-week test relies on.
QStringList dayTexts(const PersianDatePickerModel& model) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        texts.append(model.data(model.index(row), PersianDatePickerModel::DayTextRole).toString());
    }
    return texts;
}

} // namespace

class TestPersianDatePicker : public QObject {
    Q_OBJECT

private slots:
    void theRangeRunsFrom1320To1500() {
        // 1 Farvardin 1320 is the Nowruz of 1941; 29 Esfand 1500 is one day before the last day of that
        // year, which ends the day before the Nowruz of 2122.
        const QDate first = equinox_reference::nowruz(1941).day;
        const QDate next = equinox_reference::nowruz(2122).day;
        // A 366-day gap between the Nowruz of 2121 and that of 2122 makes 1500 a leap year with a
        // 30 Esfand. The last pickable day is then two days before the next Nowruz rather than
        // one.
        const bool leap = equinox_reference::nowruz(2121).day.daysTo(next) == 366;
        const QDate last = next.addDays(leap ? -2 : -1);

        PersianDatePickerModel model;
        QCOMPARE(model.firstDate(), first);
        QCOMPARE(model.lastDate(), last);
        QCOMPARE(jalaliToDate(1320, 1, 1), first);
        QCOMPARE(jalaliToDate(1500, 12, 29), last);

        // A date 400 days before the start is clamped to the first date. handleKey returns false
        // for an unhandled key, and Right, the day before in a mirrored layout, cannot move past
        // the start.
        model.setSelectedDate(first.addDays(-400));
        QCOMPARE(model.selectedDate(), first);
        QVERIFY(!model.canGoPrevious());
        QVERIFY(!model.handleKey(Qt::Key_A, true));
        model.handleKey(Qt::Key_Right, true);
        QCOMPARE(model.selectedDate(), first);

        // Likewise, 30 days past the end clamps to the last date, and Left, the next day when
        // mirrored, cannot pass it.
        model.setSelectedDate(last.addDays(30));
        QCOMPARE(model.selectedDate(), last);
        QVERIFY(!model.canGoNext());
        model.handleKey(Qt::Key_Left, true);
        QCOMPARE(model.selectedDate(), last);
        // A 30 Esfand 1500, where there is one, shows but cannot be picked.
        const QStringList days = dayTexts(model);
        // Day texts run consecutively in the grid, so the cell after 29 is the only place a 30th
        // can appear.
        const int lastRow = int(days.indexOf(QStringLiteral("۲۹")));
        QVERIFY(model.data(model.index(lastRow), PersianDatePickerModel::SelectableRole).toBool());
        QCOMPARE(days.contains(QStringLiteral("۳۰")), leap);
        if (leap) {
            QVERIFY(!model.selectCell(lastRow + 1));
            QVERIFY(!model.data(model.index(lastRow + 1), PersianDatePickerModel::SelectableRole).toBool());
        }
        // Year texts use Persian digits and cover the whole range, which puts 1320 at year index
        // 0.
        QCOMPARE(model.yearTexts().first(), QStringLiteral("۱۳۲۰"));
        QCOMPARE(model.yearTexts().last(), QStringLiteral("۱۵۰۰"));
    }

    void aMonthIsSixWeeksFromSaturday() {
        PersianDatePickerModel model;
        // The tester checks the model against Qt's item-model rules on every change below and
        // reports any breach as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Today is set explicitly so the TodayRole check does not depend on the real date.
        model.setToday(QDate(2024, 3, 25));
        // 1 Farvardin 1403 was a Wednesday: the fifth column.
        model.setSelectedDate(QDate(2024, 3, 21));
        QCOMPARE(model.weekdayNames().first(), QStringLiteral("ش"));
        QCOMPARE(model.weekdayNames().last(), QStringLiteral("ج"));
        // Six rows of seven give 42 cells, however many days the month needs.
        QCOMPARE(model.rowCount(), 42);
        const QStringList days = dayTexts(model);
        // With Saturday in column 0, day 1 sits at index 4. Farvardin's 31 days fill indices 4 to
        // 34, so index 35 is blank.
        QCOMPARE(days.mid(0, 6), QStringList({"", "", "", "", "۱", "۲"}));
        QCOMPARE(days.at(4 + 30), QStringLiteral("۳۱"));
        QCOMPARE(days.at(4 + 31), QString());
        QCOMPARE(model.monthTitle(), QStringLiteral("فروردین ۱۴۰۳"));
        QCOMPARE(model.selectedDateText(), QStringLiteral("پنج‌شنبه ۲ فروردین ۱۴۰۳"));
        // 21 March 2024 is 2 Farvardin, the day after the Wednesday Nowruz, so the selection sits
        // at index 5, one past the first day's cell.
        QVERIFY(model.data(model.index(5), PersianDatePickerModel::SelectedRole).toBool());
        // 25 March 2024 is 6 Farvardin.
        QVERIFY(model.data(model.index(4 + 5), PersianDatePickerModel::TodayRole).toBool());

        // Cell 16 is 4 + 12, the 13th of Farvardin, which is 1 April 2024. Cell 0 is a blank
        // lead-in, so selecting it fails and the selection stays put.
        QVERIFY(model.selectCell(4 + 12));
        QCOMPARE(model.selectedDate(), QDate(2024, 4, 1));
        QVERIFY(!model.selectCell(0));
        // selectedDay gives the Gregorian date in ISO form with ASCII digits.
        QCOMPARE(model.selectedDay(), QStringLiteral("2024-04-01"));
    }

    // Each row gives a start day, a key, whether the layout is mirrored right to left, and the
    // selection the key must produce.
    void theKeyboard_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<QDate>("to");
        const QDate day(2024, 9, 21); // 31 Shahrivar 1403, a Saturday
        // clang-format off
        QTest::newRow("left, right to left: the next day") << day << int(Qt::Key_Left) << true << day.addDays(1);
        QTest::newRow("right, right to left: the day before") << day << int(Qt::Key_Right) << true << day.addDays(-1);
        QTest::newRow("right, left to right: the next day") << day << int(Qt::Key_Right) << false << day.addDays(1);
        QTest::newRow("down: a week on") << day << int(Qt::Key_Down) << true << day.addDays(7);
        QTest::newRow("up: a week back") << day << int(Qt::Key_Up) << true << day.addDays(-7);
        // 31 Shahrivar has no day in Mehr, whose last is the 30th.
        QTest::newRow("page down: next month, day cut") << day << int(Qt::Key_PageDown) << true << jalaliToDate(1403, 7, 30);
        QTest::newRow("page up: the month before") << day << int(Qt::Key_PageUp) << true << jalaliToDate(1403, 5, 31);
        QTest::newRow("home: the month's first day") << day << int(Qt::Key_Home) << true << jalaliToDate(1403, 6, 1);
        // End goes to the month's last day, which for Esfand is the 29th or the 30th depending on
        // the leap year.
        QTest::newRow("end of Esfand in a common year") << jalaliToDate(1402, 12, 3) << int(Qt::Key_End) << true << jalaliToDate(1402, 12, 29);
        QTest::newRow("end of Esfand in a leap year") << jalaliToDate(1403, 12, 3) << int(Qt::Key_End) << true << jalaliToDate(1403, 12, 30);
        // clang-format on
    }
    void theKeyboard() {
        QFETCH(QDate, from);
        QFETCH(int, key);
        QFETCH(bool, mirrored);
        QFETCH(QDate, to);
        PersianDatePickerModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setSelectedDate(from);
        // Every listed key must be consumed, so a true return is part of each row's expectation.
        QVERIFY(model.handleKey(key, mirrored));
        QCOMPARE(model.selectedDate(), to);
        // The month shown follows the selection.
        const auto shown = orvanta::utils::dateToJalali(to);
        QCOMPARE(model.shownYear(), shown.year);
        QCOMPARE(model.shownMonth(), shown.month);
    }

    void pickingTheYearQuickly() {
        PersianDatePickerModel model;
        model.setSelectedDate(jalaliToDate(1403, 12, 30));
        model.setYearMode(true);
        // Year indices count from 1320, so 1403 sits at index 83.
        QCOMPARE(model.selectedYearIndex(), 1403 - 1320);
        // In year mode the arrows move by a year and by a row of years, Enter goes back to the days.
        QVERIFY(model.handleKey(Qt::Key_Down, true));
        QCOMPARE(orvanta::utils::dateToJalali(model.selectedDate()).year,
                 1403 + PersianDatePickerModel::yearsPerRow);
        QVERIFY(model.handleKey(Qt::Key_Left, true));
        QCOMPARE(orvanta::utils::dateToJalali(model.selectedDate()).year,
                 1404 + PersianDatePickerModel::yearsPerRow);
        QVERIFY(model.handleKey(Qt::Key_Return, true));
        QVERIFY(!model.yearMode());

        model.setYearMode(true);
        // Picking a year index leaves year mode at once and keeps the month and day where that
        // year has them.
        model.selectYear(1370 - 1320);
        QVERIFY(!model.yearMode());
        // 30 Esfand does not exist in 1370: the last day of that Esfand.
        QCOMPARE(model.selectedDate(), jalaliToDate(1370, 12, 29));
        QCOMPARE(model.monthTitle(), QStringLiteral("اسفند ۱۳۷۰"));
    }
};

QTEST_GUILESS_MAIN(TestPersianDatePicker)
#include "tst_persian_date_picker.moc"
