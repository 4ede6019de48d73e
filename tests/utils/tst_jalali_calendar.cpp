// The Jalali calendar against the astronomical new year, the month lengths and the calendar's bounds.
#include "march_equinox.h"

#include "orvanta/utils/jalali_calendar.h"

#include <QtTest>

using namespace orvanta::utils;
#include <limits>

namespace orvanta {
char* toString(const JalaliDate& date) {
    return QTest::toString(QStringLiteral("%1/%2/%3").arg(date.year).arg(date.month).arg(date.day));
}
} // namespace orvanta

namespace {

using orvanta::utils::JalaliDate;

// The picker's range.
constexpr int firstYear = 1320;
constexpr int lastYear = 1500;

// The reference's own error is about a minute; a new year whose equinox falls this close to noon cannot
// be decided by it.
constexpr double undecidableMinutes = 3;

QDate referenceNowruz(int jalaliYear) {
    return equinox_reference::nowruz(jalaliYear + 621).day;
}

} // namespace

class TestJalaliCalendar : public QObject {
    Q_OBJECT

private slots:
    // The reference itself against published instants: Meeus' worked example (the June solstice of 1962,
    // JDE 2437837.39245) and the March equinoxes as almanacs give them to the minute in UTC.
    void referenceInstants_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("2000") << 2000 << QDateTime(QDate(2000, 3, 20), QTime(7, 35), Qt::UTC);
        QTest::newRow("2019") << 2019 << QDateTime(QDate(2019, 3, 20), QTime(21, 58), Qt::UTC);
        QTest::newRow("2021") << 2021 << QDateTime(QDate(2021, 3, 20), QTime(9, 37), Qt::UTC);
        QTest::newRow("2022") << 2022 << QDateTime(QDate(2022, 3, 20), QTime(15, 33), Qt::UTC);
        QTest::newRow("2024") << 2024 << QDateTime(QDate(2024, 3, 20), QTime(3, 6), Qt::UTC);
        QTest::newRow("2025") << 2025 << QDateTime(QDate(2025, 3, 20), QTime(9, 1), Qt::UTC);
    }
    void referenceInstants() {
        QFETCH(int, year);
        QFETCH(QDateTime, expected);
        QVERIFY(std::abs(equinox_reference::juneSolsticeJde(1962) - 2437837.39245) < 0.0001);
        const qint64 seconds = expected.secsTo(equinox_reference::marchEquinoxUtc(year));
        QVERIFY2(std::abs(seconds) <= 90, qPrintable(QStringLiteral("%1 s off").arg(seconds)));
    }

    // 1 Farvardin of every year of the picker's range is the reference's new year, and the day before it
    // is the last of Esfand: the 30th when the reference's year is 366 days long, else the 29th.
    void yearStarts_data() {
        QTest::addColumn<int>("year");
        for (int year = firstYear; year <= lastYear + 1; ++year) {
            QTest::addRow("%d", year) << year;
        }
    }
    void yearStarts() {
        QFETCH(int, year);
        const equinox_reference::Nowruz reference = equinox_reference::nowruz(year + 621);
        // No year in the range is too close to call; were one, the reference could not judge it.
        QVERIFY2(std::abs(reference.minutesFromNoon) > undecidableMinutes,
                 qPrintable(QStringLiteral("equinox %1 min from noon").arg(reference.minutesFromNoon)));
        const QDate nowruz = reference.day;
        QCOMPARE(orvanta::utils::jalaliToDate(year, 1, 1), nowruz);
        QCOMPARE(orvanta::utils::dateToJalali(nowruz), (JalaliDate{year, 1, 1}));

        const bool previousLeap = referenceNowruz(year - 1).daysTo(nowruz) == 366;
        const int lastDay = previousLeap ? 30 : 29;
        QCOMPARE(orvanta::utils::dateToJalali(nowruz.addDays(-1)), (JalaliDate{year - 1, 12, lastDay}));
        QCOMPARE(orvanta::utils::jalaliToDate(year - 1, 12, lastDay), nowruz.addDays(-1));
        QCOMPARE(orvanta::utils::jalaliDaysInMonth(year - 1, 12), lastDay);
        if (!previousLeap) {
            QVERIFY(!orvanta::utils::jalaliToDate(year - 1, 12, 30).isValid());
        }
    }

    // Every day of the range, with month lengths 31 (months 1 to 6), 30 (7 to 11) and the rest for 12,
    // counted from the reference's new year; and back again.
    void everyDayOfTheRange() {
        for (int year = firstYear; year <= lastYear; ++year) {
            QDate day = referenceNowruz(year);
            const QDate next = referenceNowruz(year + 1);
            for (int month = 1; month <= 12; ++month) {
                const int length = month <= 6 ? 31 : month <= 11 ? 30 : int(day.daysTo(next));
                // The reference's years are 365 or 366 days long.
                QVERIFY2(month < 12 || length == 29 || length == 30, qPrintable(QString::number(year)));
                for (int d = 1; d <= length; ++d, day = day.addDays(1)) {
                    const JalaliDate expected{year, month, d};
                    if (orvanta::utils::dateToJalali(day) != expected ||
                        orvanta::utils::jalaliToDate(year, month, d) != day) {
                        QFAIL(qPrintable(QStringLiteral("%1 is not %2/%3/%4")
                                             .arg(day.toString(Qt::ISODate))
                                             .arg(year)
                                             .arg(month)
                                             .arg(d)));
                    }
                }
            }
        }
    }

    // Days known from the record, and the picker's ends.
    void knownDays_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::newRow("picker's first day") << QDate(1941, 3, 21) << 1320 << 1 << 1;
        QTest::newRow("picker's last day") << QDate(2122, 3, 20) << 1500 << 12 << 29;
        QTest::newRow("22 Bahman 1357") << QDate(1979, 2, 11) << 1357 << 11 << 22;
        QTest::newRow("equinox 26 min before noon") << QDate(1996, 3, 20) << 1375 << 1 << 1;
        QTest::newRow("nowruz 1399") << QDate(2020, 3, 20) << 1399 << 1 << 1;
        QTest::newRow("first of Mehr 1402") << QDate(2023, 9, 23) << 1402 << 7 << 1;
        QTest::newRow("first of Dey 1402") << QDate(2023, 12, 22) << 1402 << 10 << 1;
        QTest::newRow("gregorian leap day") << QDate(2024, 2, 29) << 1402 << 12 << 10;
        QTest::newRow("nowruz 1403") << QDate(2024, 3, 20) << 1403 << 1 << 1;
        QTest::newRow("last of Shahrivar 1403") << QDate(2024, 9, 21) << 1403 << 6 << 31;
        QTest::newRow("leap day 1403") << QDate(2025, 3, 20) << 1403 << 12 << 30;
        QTest::newRow("nowruz 1404") << QDate(2025, 3, 21) << 1404 << 1 << 1;
    }
    void knownDays() {
        QFETCH(QDate, date);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QCOMPARE(orvanta::utils::dateToJalali(date), (JalaliDate{year, month, day}));
        QCOMPARE(orvanta::utils::jalaliToDate(year, month, day), date);
    }

    void daysThatDoNotExist_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::newRow("30 Esfand of a common year") << 1404 << 12 << 30;
        QTest::newRow("31 Esfand") << 1403 << 12 << 31;
        QTest::newRow("31 Mehr") << 1402 << 7 << 31;
        QTest::newRow("32 Farvardin") << 1402 << 1 << 32;
        QTest::newRow("day 0") << 1402 << 1 << 0;
        QTest::newRow("negative day") << 1402 << 1 << -1;
        QTest::newRow("month 0") << 1402 << 0 << 1;
        QTest::newRow("month 13") << 1402 << 13 << 1;
        QTest::newRow("year 0") << 0 << 1 << 1;
        QTest::newRow("after the last year") << orvanta::utils::jalaliLastYear + 1 << 1 << 1;
    }
    void daysThatDoNotExist() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QVERIFY(!orvanta::utils::jalaliToDate(year, month, day).isValid());
    }

    void monthLengths() {
        for (int month = 1; month <= 6; ++month) {
            QCOMPARE(orvanta::utils::jalaliDaysInMonth(1402, month), 31);
        }
        for (int month = 7; month <= 11; ++month) {
            QCOMPARE(orvanta::utils::jalaliDaysInMonth(1402, month), 30);
        }
        QCOMPARE(orvanta::utils::jalaliDaysInMonth(1402, 12), 29);
        QCOMPARE(orvanta::utils::jalaliDaysInMonth(1403, 12), 30);
        QCOMPARE(orvanta::utils::jalaliDaysInMonth(1402, 13), 0);
        QCOMPARE(orvanta::utils::jalaliDaysInMonth(orvanta::utils::jalaliLastYear + 1, 1), 0);
    }

    // Outside its years the calendar has no days; at its edges it is continuous.
    void bounds() {
        QVERIFY(!orvanta::utils::dateToJalali(QDate()).isValid());

        const QDate first = orvanta::utils::jalaliToDate(orvanta::utils::jalaliFirstYear, 1, 1);
        QVERIFY(first.isValid());
        QCOMPARE(first.year(), 622);
        QVERIFY(!orvanta::utils::dateToJalali(first.addDays(-1)).isValid());
        QVERIFY(!orvanta::utils::dateToJalali(QDate(1, 1, 1)).isValid());

        const int last = orvanta::utils::jalaliLastYear;
        const QDate end = orvanta::utils::jalaliToDate(last, 12, orvanta::utils::jalaliDaysInMonth(last, 12));
        QVERIFY(end.isValid());
        QCOMPARE(orvanta::utils::dateToJalali(end),
                 (JalaliDate{last, 12, orvanta::utils::jalaliDaysInMonth(last, 12)}));
        QCOMPARE(orvanta::utils::dateToJalali(orvanta::utils::jalaliToDate(last, 1, 1).addDays(-1)).year,
                 last - 1);
        QVERIFY(!orvanta::utils::dateToJalali(end.addDays(1)).isValid());
        QVERIFY(!orvanta::utils::dateToJalali(QDate(9999, 1, 1)).isValid());
        // QDate's first and last days lie in the years -2^31 and 2^31 - 1, where shifting the year by the
        // calendars' offset would overflow.
        const QDate earliest = QDate(std::numeric_limits<int>::min(), 1, 1);
        const QDate latest = QDate(std::numeric_limits<int>::max(), 12, 31);
        QVERIFY(earliest.isValid() && latest.isValid());
        QVERIFY(!orvanta::utils::dateToJalali(earliest).isValid());
        QVERIFY(!orvanta::utils::dateToJalali(latest).isValid());
    }

    // Round trip over the whole calendar, a day in every 97 (prime, so every month and weekday comes up).
    void roundTripEverywhere() {
        const QDate first = orvanta::utils::jalaliToDate(orvanta::utils::jalaliFirstYear, 1, 1);
        const QDate end = orvanta::utils::jalaliToDate(orvanta::utils::jalaliLastYear, 12, 29);
        JalaliDate previous;
        for (QDate day = first; day <= end; day = day.addDays(97)) {
            const JalaliDate jalali = orvanta::utils::dateToJalali(day);
            QVERIFY2(jalali.isValid(), qPrintable(day.toString(Qt::ISODate)));
            QCOMPARE(orvanta::utils::jalaliToDate(jalali.year, jalali.month, jalali.day), day);
            QVERIFY(jalali.year >= previous.year);
            previous = jalali;
        }
    }
};

QTEST_GUILESS_MAIN(TestJalaliCalendar)
#include "tst_jalali_calendar.moc"
