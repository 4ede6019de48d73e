// The back navigation with a fake router, a fake clock and drawers attached to the two scaffold keys.
#include "app_services/app_services.h"
#include "fake_clock.h"
#include "fake_navigator.h"

#include "orvanta/routes/back_action.h"
#include "orvanta/routes/scaffold_key.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryFile>
#include <QtTest>

#include <unistd.h>

using namespace app_services;
using namespace orvanta::routes;

using namespace std::chrono_literals;

namespace {

// A drawer that a page frame attaches while it exists.
struct FakeDrawer {
    // The drawer counts as attached only while this object lives; destroying the FakeDrawer
    // detaches it from the key.
    QObject frame;
    bool open = false;
    // How many times the key closed this drawer; tests use it to tell a closed drawer from one
    // left alone.
    int closes = 0;
    // Hands the key the frame, a query for whether the drawer is open, and a close action that
    // counts and clears the open flag.
    void attachTo(orvanta::routes::ScaffoldKey& key) {
        key.attach(
            &frame, [this] { return open; },
            [this] {
                ++closes;
                open = false;
            });
    }
};

// Catches what is written to standard output while it lives.
class StdoutCapture {
public:
    // Flushes before redirecting so output buffered earlier does not land in the file. The old
    // descriptor is kept so restore can put it back.
    StdoutCapture() {
        m_file.open();
        std::fflush(stdout);
        m_saved = ::dup(STDOUT_FILENO);
        ::dup2(m_file.handle(), STDOUT_FILENO);
    }
    ~StdoutCapture() { restore(); }
    // Restores first so everything buffered reaches the file, then reads it from the start.
    QString text() {
        restore();
        m_file.seek(0);
        return QString::fromUtf8(m_file.readAll());
    }

private:
    // Flushes again before switching back, so lines written during the capture reach the file.
    // Setting -1 makes a second call, as from the destructor after `text()`, do nothing.
    void restore() {
        if (m_saved >= 0) {
            std::fflush(stdout);
            ::dup2(m_saved, STDOUT_FILENO);
            ::close(m_saved);
            m_saved = -1;
        }
    }
    QTemporaryFile m_file;
    int m_saved = -1;
};

} // namespace

class TestBackAction : public QObject {
    Q_OBJECT

private:
    // Torn down last in cleanup, after the drawers and router that may use the clock.
    std::unique_ptr<testing_support::ScopedFakeClock> m_time;
    std::unique_ptr<testing_support::FakeNavigator> m_router;
    std::unique_ptr<FakeDrawer> m_mainDrawer;
    std::unique_ptr<FakeDrawer> m_courseDrawer;
    // Every seam below appends here, so each case can check the order of toasts, dialogs and
    // exits.
    QStringList m_seen; // toasts, dialogs and exits, in order

    // The back action reports whether it handled the press; every case here expects it to.
    void press() { QVERIFY(orvanta::routes::backAction()); }

private slots:
    // Each case gets a fresh clock, router and drawers on both keys, and seams that only record,
    // so no real toast, dialog or exit happens.
    void init() {
        m_time = std::make_unique<testing_support::ScopedFakeClock>();
        m_router = std::make_unique<testing_support::FakeNavigator>();
        m_mainDrawer = std::make_unique<FakeDrawer>();
        m_courseDrawer = std::make_unique<FakeDrawer>();
        m_mainDrawer->attachTo(orvanta::routes::mainScaffoldKey());
        m_courseDrawer->attachTo(orvanta::routes::courseContentScaffoldKey());
        m_seen.clear();
        // The services are fresh for every case: no first press is remembered.
        BackActionSeams& seams = app_services::AppServices::instance().backNavigation().seams();
        seams.showExitToast = [this] {
            m_seen.append(QStringLiteral("toast"));
        };
        seams.exitCourseContentDialog = [this] {
            m_seen.append(QStringLiteral("leave course?"));
        };
        seams.exitApplication = [this] {
            m_seen.append(QStringLiteral("exit"));
        };
    }
    void cleanup() {
        m_mainDrawer.reset();
        m_courseDrawer.reset();
        m_router.reset();
        m_time.reset();
    }

    // The home pages are the root, dashboard and wallet. A second press within 1.5 s exits, and
    // 1.5 s itself still counts while 1.501 s does not.
    void doublePressOnHomeEnds_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QStringList>("seen");
        QTest::addColumn<int>("wallJumpSeconds");
        QTest::newRow("root, 1.5 s") << "/" << 1500 << QStringList({"toast", "exit"}) << 0;
        QTest::newRow("dashboard, at once") << "/main/dashboard" << 0 << QStringList({"toast", "exit"}) << 0;
        QTest::newRow("wallet, 1.6 s") << "/main/wallet" << 1600 << QStringList({"toast", "toast"}) << 0;
        QTest::newRow("root, 1.501 s") << "/" << 1501 << QStringList({"toast", "toast"}) << 0;
        // The gap is steady time: a wall clock set between the presses changes nothing.
        QTest::newRow("root, 3 s, wall clock set back an hour")
            << "/" << 3000 << QStringList({"toast", "toast"}) << -3600;
        QTest::newRow("root, 1 s, wall clock set forward an hour")
            << "/" << 1000 << QStringList({"toast", "exit"}) << 3600;
    }
    void doublePressOnHomeEnds() {
        QFETCH(QString, location);
        QFETCH(int, gap);
        QFETCH(QStringList, seen);
        QFETCH(int, wallJumpSeconds);
        m_router->currentLocation = location;
        press();
        // The wall clock moves before steady time advances, so only the steady gap can decide the
        // outcome.
        m_time->clock.setWallClockBy(std::chrono::seconds(wallJumpSeconds));
        m_time->clock.advance(std::chrono::milliseconds(gap));
        press();
        QCOMPARE(m_seen, seen);
        // Home pages never reach the router.
        QVERIFY(m_router->calls.isEmpty());
    }

    // A late second press counts as a new first press and restarts the window, so the third press
    // 1.5 s after it exits.
    void thirdPressCountsFromTheSecond() {
        m_router->currentLocation = QStringLiteral("/main/dashboard");
        press();
        m_time->clock.advance(1600ms);
        press();
        m_time->clock.advance(1500ms);
        press();
        QCOMPARE(m_seen, QStringList({"toast", "toast", "exit"}));
    }

    void exitWritesItsLine() {
        m_router->currentLocation = QStringLiteral("/");
        press();
        // Started after the first press, so only the second press's output is compared. The exit
        // seam just records, so the line comes from the back action itself.
        StdoutCapture capture;
        press();
        QCOMPARE(capture.text(),
                 QStringLiteral(
                     " 🥶🥶🥶🥶🥶🥶🥶🥶🥶🥶🥶🥶🥶🥶🥶🥶🥶🥶 Exit\n"));
    }

    // An open dialog wins on every page: only the dialogs close, both drawers stay open and
    // nothing else runs.
    void openDialogsOnlyClose_data() {
        QTest::addColumn<QString>("location");
        for (const char* location : {"/", "/main/wallet", "/main/profile", "/course_content/5"}) {
            QTest::newRow(location) << QString::fromLatin1(location);
        }
    }
    void openDialogsOnlyClose() {
        QFETCH(QString, location);
        m_router->currentLocation = location;
        m_router->dialogOpen = true;
        m_mainDrawer->open = true;
        m_courseDrawer->open = true;
        press();
        QCOMPARE(m_router->calls, QStringList({"closeAllDialogs"}));
        QVERIFY(m_seen.isEmpty());
        QCOMPARE(m_mainDrawer->closes + m_courseDrawer->closes, 0);
    }

    // On a home page an open main drawer is closed, and that press is not remembered, so the next
    // press is a first press again.
    void openMainDrawerClosesAndRecordsNoPress() {
        m_router->currentLocation = QStringLiteral("/main/wallet");
        m_mainDrawer->open = true;
        press();
        QCOMPARE(m_mainDrawer->closes, 1);
        QVERIFY(m_seen.isEmpty());
        press(); // a first press again
        QCOMPARE(m_seen, QStringList({"toast"}));
    }

    // On other pages the press goes straight back, leaving an open main drawer alone.
    void otherPagesGoBack_data() {
        QTest::addColumn<QString>("location");
        for (const char* location :
             {"/main/profile", "/main/my_courses", "/main/completed_courses", "/main/package_details/7",
              "/main/proforma_invoice/12/true", "/purchase_invoice"}) {
            QTest::newRow(location) << QString::fromLatin1(location);
        }
    }
    void otherPagesGoBack() {
        QFETCH(QString, location);
        m_router->currentLocation = location;
        m_mainDrawer->open = true;
        press();
        QCOMPARE(m_router->calls, QStringList({"back"}));
        QVERIFY(m_seen.isEmpty());
        QCOMPARE(m_mainDrawer->closes, 0);
    }

    // With its drawer closed, the course page asks before leaving; with it open, the press closes
    // the drawer instead and asks nothing.
    void courseContentAsksOrClosesItsDrawer() {
        m_router->currentLocation = QStringLiteral("/course_content/5");
        press();
        QCOMPARE(m_seen, QStringList({"leave course?"}));
        m_courseDrawer->open = true;
        press();
        QCOMPARE(m_courseDrawer->closes, 1);
        QCOMPARE(m_seen, QStringList({"leave course?"}));
        QVERIFY(m_router->calls.isEmpty());
    }

    // Destroying the frame detaches it, so its stale open flag is never consulted and the press is
    // a plain first press.
    void detachedFrameHasNoOpenDrawer() {
        m_router->currentLocation = QStringLiteral("/");
        m_mainDrawer->open = true;
        m_mainDrawer.reset(); // the main screen is gone
        QVERIFY(!orvanta::routes::mainScaffoldKey().isAttached());
        press();
        QCOMPARE(m_seen, QStringList({"toast"}));
    }

    // A drawer lacking a name the key reads or calls is refused when it attaches, with a critical line
    // naming it; one with them all opens and closes through the key.
    void drawerNamesAreCheckedOnAttach_data() {
        // One row with every member present, then one row for each member left out.
        QTest::addColumn<QByteArray>("missing");
        QTest::addRow("none missing") << QByteArray();
        for (const char* name : {"open()", "close()", "visible"}) {
            QTest::addRow("no %s", name) << QByteArray(name);
        }
    }
    void drawerNamesAreCheckedOnAttach() {
        QFETCH(QByteArray, missing);
        // Builds the drawer object from QML text, leaving out the one member this row names.
        QByteArray qml = "import QtQml\nQtObject {\n";
        if (missing != "visible") {
            qml += "    property bool visible\n";
        }
        if (missing != "open()") {
            qml += "    function open() { visible = true }\n";
        }
        if (missing != "close()") {
            qml += "    function close() { visible = false }\n";
        }
        qml += "}\n";
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        std::unique_ptr<QObject> drawer(component.create());
        QVERIFY2(drawer, qPrintable(component.errorString()));
        orvanta::routes::ScaffoldKey key;
        if (!missing.isEmpty()) {
            // Expected before attaching so the critical line is matched. The name is escaped
            // because the parentheses in "open()" are regex syntax.
            QTest::ignoreMessage(QtCriticalMsg,
                                 QRegularExpression(QStringLiteral("scaffold key: the drawer .* has no %1")
                                                        .arg(QRegularExpression::escape(missing))));
        }
        key.attachDrawer(drawer.get());
        QCOMPARE(key.isAttached(), missing.isEmpty());
        // Refused, the key leaves the object alone.
        key.openDrawer();
        QCOMPARE(key.isDrawerOpen(), missing.isEmpty());
        QCOMPARE(drawer->property("visible").toBool(), missing.isEmpty());
        if (missing.isEmpty()) {
            key.closeDrawer();
            QVERIFY(!key.isDrawerOpen());
            QVERIFY(!drawer->property("visible").toBool());
        }
    }
};

// QtQml objects need no GUI, so the core application suffices for the QML cases too.
QTEST_GUILESS_MAIN(TestBackAction)
#include "tst_back_action.moc"
