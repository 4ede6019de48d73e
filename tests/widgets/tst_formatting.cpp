// Jalali dates, clock times, amounts with separators, the list test and the browser hand-off.
#include "app_services/app_services.h"
#include "qml_test_support.h"
#include "qml_warnings.h"
#include "run_task.h"
#include "stdout_capture.h"

#include "orvanta/utils/formatting.h"
#include "orvanta/utils/nullable_string_extensions.h"
#include "orvanta/utils/open_default_browser.h"

#include "engine/service_registry.h"
#include "engine/services/url_launcher_service.h"

#include <QCoroTask>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <limits>
#include <stdexcept>
#include <vector>

using namespace app_services;
using namespace orvanta::utils;

namespace {

// Exact text written to standard output when openDefaultBrowser does not hand an address on, or
// when the launcher throws. Rows that do hand the address on expect no output at all.
const QByteArray failureLine =
    QStringLiteral("🐞 🐞 🐞  string extension : error on open link by default browser  🐞 🐞 🐞\n").toUtf8();

// Stands in for the platform launcher. It records each address it receives and answers with
// accept. When fail is set it throws before recording anything, so tests can see what was handed
// on and can drive both failure paths.
class FakeUrlLauncher : public engine::UrlLauncherService {
public:
    QList<QUrl> launched;
    bool accept = true;
    bool fail = false;

    QCoro::Task<bool> launch(QUrl url) override {
        if (fail) {
            throw std::runtime_error("no browser");
        }
        launched.append(url);
        co_return accept;
    }
};

} // namespace

class TestFormatting : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a Gregorian date with the expected Jalali text, written as year/month/day
    // with a two-digit month and day. An empty expectation marks a date the conversion refuses.
    // Rows cluster around year ends so that both the first day of the year and the 29th or 30th of
    // the last month are covered; for example, 19 and 20 March 2024 give 1402/12/29 and
    // 1403/01/01.
    void toShamsi_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("expected");
        QTest::newRow("last day of 1402") << QDate(2024, 3, 19) << "1402/12/29";
        QTest::newRow("nowruz 1403") << QDate(2024, 3, 20) << "1403/01/01";
        QTest::newRow("second day of 1403") << QDate(2024, 3, 21) << "1403/01/02";
        QTest::newRow("leap day of 1403") << QDate(2025, 3, 20) << "1403/12/30";
        QTest::newRow("nowruz 1404") << QDate(2025, 3, 21) << "1404/01/01";
        // The 2058 equinox comes at 12:34 in Tehran, so 1436 ends with a leap day.
        QTest::newRow("leap day of 1436") << QDate(2058, 3, 20) << "1436/12/30";
        QTest::newRow("nowruz 1437") << QDate(2058, 3, 21) << "1437/01/01";
        QTest::newRow("gregorian leap day") << QDate(2024, 2, 29) << "1402/12/10";
        QTest::newRow("autumn") << QDate(2023, 10, 23) << "1402/08/01";
        // 1 January 1950 is the earliest date in these rows expected to convert; the two 1949 rows
        // below expect an empty string.
        QTest::newRow("first day of 1950") << QDate(1950, 1, 1) << "1328/10/11";
        QTest::newRow("last day of 1949") << QDate(1949, 12, 31) << "";
        QTest::newRow("1 January 1949") << QDate(1949, 1, 1) << "";
    }
    void toShamsi() {
        QFETCH(QDate, date);
        QFETCH(QString, expected);
        // Each date is given at noon, so a shift of a few hours either way stays on the same
        // calendar day.
        QCOMPARE(orvanta::utils::toShamsi(QDateTime(date, QTime(12, 0))), expected);
    }

    // An absent optional and a default, invalid QDateTime must both give an empty string rather
    // than a date.
    void toShamsiAbsent() {
        QCOMPARE(orvanta::utils::toShamsi(std::nullopt), QString());
        QCOMPARE(orvanta::utils::toShamsi(QDateTime()), QString());
    }

    // Hour and minute come before the date and are written without leading zeros, as "9:5
    // 1403/01/02" for 09:05 on 21 March 2024.
    void toShamsiAndClock_data() {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no leading zeros") << QDateTime(QDate(2024, 3, 21), QTime(9, 5)) << "9:5 1403/01/02";
        QTest::newRow("afternoon") << QDateTime(QDate(2025, 3, 20), QTime(23, 45)) << "23:45 1403/12/30";
        QTest::newRow("midnight") << QDateTime(QDate(2024, 3, 20), QTime(0, 0)) << "0:0 1403/01/01";
        // toShamsi returns an empty string for 1 January 1949, but this row expects the combined
        // text to still carry a date for it.
        QTest::newRow("no year test") << QDateTime(QDate(1949, 1, 1), QTime(10, 30)) << "10:30 1327/10/11";
        QTest::newRow("leap day of 1469") << QDateTime(QDate(2091, 3, 20), QTime(8, 0)) << "8:0 1469/12/30";
        // A year far beyond the other rows is expected to yield an empty string.
        QTest::newRow("outside the calendar") << QDateTime(QDate(9000, 1, 1), QTime(8, 0)) << "";
    }
    void toShamsiAndClock() {
        QFETCH(QDateTime, date);
        QFETCH(QString, expected);
        QCOMPARE(orvanta::utils::toShamsiAndClock(date), expected);
    }

    // Minutes count from midnight. 570 is 570 / 60 = 9 hours and 570 % 60 = 30 minutes, giving
    // "9:30". Minutes get no leading zero, so 545 gives "9:5".
    void toClockTime_data() {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("570") << qint64(570) << "9:30";
        QTest::newRow("545") << qint64(545) << "9:5";
        QTest::newRow("0") << qint64(0) << "0:0";
        QTest::newRow("59") << qint64(59) << "0:59";
        QTest::newRow("60") << qint64(60) << "1:0";
        QTest::newRow("1439") << qint64(1439) << "23:59";
        // For negative input the rows expect a truncated hour and minutes brought into 0..59. So
        // -1 gives 0 hours and 59 minutes, and -61 gives -1 hour and 59 minutes.
        QTest::newRow("negative remainder") << qint64(-1) << "0:59";
        QTest::newRow("negative hours") << qint64(-61) << "-1:59";
    }
    void toClockTime() {
        QFETCH(qint64, minutes);
        QFETCH(QString, expected);
        QCOMPARE(orvanta::utils::toClockTime(minutes), expected);
    }

    // An absent value gives an empty string, not "0:0".
    void toClockTimeAbsent() { QCOMPARE(orvanta::utils::toClockTime(std::nullopt), QString()); }

    // Groups of three digits are separated by commas and the sign stays in front of the first
    // group. Both ends of the qint64 range must format in full.
    void toDecimalSeparateIntegers_data() {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << qint64(0) << "0";
        QTest::newRow("999") << qint64(999) << "999";
        QTest::newRow("1000") << qint64(1000) << "1,000";
        QTest::newRow("1000000") << qint64(1000000) << "1,000,000";
        QTest::newRow("-1234") << qint64(-1234) << "-1,234";
        QTest::newRow("-999") << qint64(-999) << "-999";
        QTest::newRow("max") << std::numeric_limits<qint64>::max() << "9,223,372,036,854,775,807";
        QTest::newRow("min") << std::numeric_limits<qint64>::min() << "-9,223,372,036,854,775,808";
    }
    void toDecimalSeparateIntegers() {
        QFETCH(qint64, value);
        QFETCH(QString, expected);
        QCOMPARE(orvanta::utils::toDecimalSeparate(value), expected);
    }

    // The rows expect no exponent and no trailing zeros. So -0.0 prints as "0", 1234.50 as
    // "1,234.5", 1e21 in full with commas, and 1e-7 as "0.0000001".
    void toDecimalSeparateDoubles_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0.0") << 0.0 << "0";
        QTest::newRow("-0.0") << -0.0 << "0";
        QTest::newRow("12000.0") << 12000.0 << "12,000";
        QTest::newRow("1234.5") << 1234.5 << "1,234.5";
        QTest::newRow("1234.50") << 1234.50 << "1,234.5";
        QTest::newRow("-1234.0") << -1234.0 << "-1,234";
        QTest::newRow("0.1") << 0.1 << "0.1";
        QTest::newRow("-0.25") << -0.25 << "-0.25";
        QTest::newRow("1e21") << 1e21 << "1,000,000,000,000,000,000,000";
        QTest::newRow("1234567.891") << 1234567.891 << "1,234,567.891";
        QTest::newRow("1e-7") << 1e-7 << "0.0000001";
    }
    void toDecimalSeparateDoubles() {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(orvanta::utils::toDecimalSeparate(value), expected);
    }

    // Absent values and the non-finite doubles NaN and infinity all give an empty string. A
    // present optional formats like its plain value, so 12000 gives "12,000".
    void toDecimalSeparateAbsentAndNotFinite() {
        QCOMPARE(orvanta::utils::toDecimalSeparate(std::optional<double>()), QString());
        QCOMPARE(orvanta::utils::toDecimalSeparate(std::optional<qint64>()), QString());
        QCOMPARE(orvanta::utils::toDecimalSeparate(std::optional<qint64>(12000)), QStringLiteral("12,000"));
        QCOMPARE(orvanta::utils::toDecimalSeparate(std::numeric_limits<double>::quiet_NaN()), QString());
        QCOMPARE(orvanta::utils::toDecimalSeparate(std::numeric_limits<double>::infinity()), QString());
    }

    // Runs the same formatters from QML through the Orvanta.Utils module and expects the texts the
    // C++ rows produce, with null and undefined giving empty strings.
    void viewsGetTheSameTexts() {
        const auto engine = testing_support::createQmlEngine();
        QQmlComponent component(engine.get());
        // JavaScript Date months start at 0. So new Date(2024, 2, 21) is 21 March 2024, which the
        // C++ rows turn into 1403/01/02, and new Date(1949, 0, 1) is 1 January 1949, which gives
        // an empty string.
        component.setData(R"(
            import QtQml
            import Orvanta.Utils
            QtObject {
                property string integral: Formatting.toDecimalSeparate(12000)
                property string fraction: Formatting.toDecimalSeparate(1234.5)
                property string big: Formatting.toDecimalSeparate(1e21)
                property string absent: Formatting.toDecimalSeparate(null)
                property string date: Formatting.toShamsi(new Date(2024, 2, 21, 12, 0))
                property string old: Formatting.toShamsi(new Date(1949, 0, 1, 12, 0))
                property string noDate: Formatting.toShamsi(undefined)
                property string clock: Formatting.toShamsiAndClock(new Date(2024, 2, 21, 9, 5))
                property string start: Formatting.toClockTime(545)
                property string noStart: Formatting.toClockTime(null)
            })",
                          QUrl(QStringLiteral("qrc:/tests/Formatting.qml")));
        // The created object is owned here, so it is freed when the test returns, whichever check
        // fails.
        std::unique_ptr<QObject> texts(component.create());
        QVERIFY2(texts, qPrintable(component.errorString()));
        QCOMPARE(texts->property("integral").toString(), QStringLiteral("12,000"));
        QCOMPARE(texts->property("fraction").toString(), QStringLiteral("1,234.5"));
        QCOMPARE(texts->property("big").toString(), QStringLiteral("1,000,000,000,000,000,000,000"));
        QCOMPARE(texts->property("absent").toString(), QString());
        QCOMPARE(texts->property("date").toString(), QStringLiteral("1403/01/02"));
        QCOMPARE(texts->property("old").toString(), QString());
        QCOMPARE(texts->property("noDate").toString(), QString());
        QCOMPARE(texts->property("clock").toString(), QStringLiteral("9:5 1403/01/02"));
        QCOMPARE(texts->property("start").toString(), QStringLiteral("9:5"));
        QCOMPARE(texts->property("noStart").toString(), QString());
    }

    // A vector holding a single zero still counts as not empty; only an absent optional or an
    // empty vector counts.
    void isNullOrEmpty() {
        QVERIFY(orvanta::utils::isNullOrEmpty(std::vector<int>{}));
        QVERIFY(!orvanta::utils::isNullOrEmpty(std::vector<int>{1}));
        QVERIFY(orvanta::utils::isNullOrEmpty(std::optional<std::vector<int>>()));
        QVERIFY(!orvanta::utils::isNullOrEmpty(std::optional<std::vector<int>>(std::vector<int>{0})));
    }

    // Only http and https addresses with a host are expected to reach the launcher. Other schemes,
    // a bare scheme and a plain word are refused and print failureLine instead.
    void openDefaultBrowserHandsOnWebAddresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("handedOn");
        QTest::newRow("https") << "https://pay.example.com/invoice?id=7" << true;
        QTest::newRow("http") << "http://example.com/" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("scheme only") << "https://" << false;
        QTest::newRow("plain word") << "hello" << false;
    }
    void openDefaultBrowserHandsOnWebAddresses() {
        QFETCH(QString, address);
        QFETCH(bool, handedOn);
        // The registry and launcher live on this function's stack, and AppServices holds a pointer
        // to the registry only while they exist.
        engine::ServiceRegistry services;
        FakeUrlLauncher launcher;
        services.add<engine::UrlLauncherService>(&launcher);
        app_services::AppServices::instance().setPlatformServices(&services);
        StdoutCapture out;
        QVERIFY(runToEnd(orvanta::utils::openDefaultBrowser(address)));
        // The pointer is cleared before the checks below. A failing QCOMPARE returns from the
        // function, which would otherwise leave AppServices pointing at freed locals.
        app_services::AppServices::instance().setPlatformServices(nullptr);
        QCOMPARE(launcher.launched.size(), handedOn ? 1 : 0);
        if (handedOn) {
            // The launcher must receive the address unchanged, equal to the QUrl built from the
            // same text.
            QCOMPARE(launcher.launched.first(), QUrl(address));
        }
        QCOMPARE(out.text(), handedOn ? QByteArray() : failureLine);
    }

    // Runs three cases against one launcher: an absent address, a launcher that declines, and a
    // launcher that throws.
    void openDefaultBrowserFailures() {
        engine::ServiceRegistry services;
        FakeUrlLauncher launcher;
        services.add<engine::UrlLauncherService>(&launcher);
        app_services::AppServices::instance().setPlatformServices(&services);
        {
            // Absent: nothing at all.
            StdoutCapture out;
            QVERIFY(runToEnd(orvanta::utils::openDefaultBrowser(std::nullopt)));
            QCOMPARE(out.text(), QByteArray());
        }
        {
            // Declined without an exception: not reported.
            launcher.accept = false;
            StdoutCapture out;
            QVERIFY(runToEnd(orvanta::utils::openDefaultBrowser(QStringLiteral("https://example.com"))));
            QCOMPARE(out.text(), QByteArray());
        }
        {
            // The launcher now throws. The coroutine must still run to its end, and report the
            // failure only through failureLine on standard output.
            launcher.fail = true;
            StdoutCapture out;
            QVERIFY(runToEnd(orvanta::utils::openDefaultBrowser(QStringLiteral("https://example.com"))));
            QCOMPARE(out.text(), failureLine);
        }
        app_services::AppServices::instance().setPlatformServices(nullptr);
    }
};

LUMORA_QML_TEST_MAIN(TestFormatting)
#include "tst_formatting.moc"
