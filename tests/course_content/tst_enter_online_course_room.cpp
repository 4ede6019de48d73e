// The online-class room holder against the fake gateway: one request at a time, the spinner on the
// asking entry only, what opens in the browser (and what never does), and the failures.
#include "course_fixture.h"
#include "platform_fakes.h"

#include "orvanta/cubits/enter_online_course_room/enter_online_course_room_cubit.h"
#include "zentrel_network/api_base_helper.h"

#include <QSignalSpy>
#include <QtTest>

using namespace course_content_test;
using orvanta::cubits::enter_online_course_room::EnterOnlineCourseRoomCubit;
using orvanta::cubits::enter_online_course_room::EnterOnlineCourseRoomState;
using RoomStatus = orvanta::cubits::enter_online_course_room::Status;
using testing_support::FakeResponse;

namespace {

// The login path the room holder posts to; each case routes its answer here and counts the
// requests that reach it.
const QByteArray kLoginUrl = "/orvanta/api/Home/LoginUrl";

// Wraps an address as data.loginUrl in a success body; the address goes into the JSON text as it
// is, so callers pass ones with no quotes or backslashes.
QByteArray loginAnswer(const QString& address) {
    return QStringLiteral(R"({"data":{"loginUrl":"%1"}})").arg(address).toUtf8();
}

} // namespace

// Drives the room holder directly, with no view: the request body, the one-at-a-time guard, the
// state record, and which answers reach the browser or a toast.
class TestEnterOnlineCourseRoom : public QObject {
    Q_OBJECT

    // The application's browser hand-off and a recorded toast, on the harness's client.
    EnterOnlineCourseRoomCubit::Collaborators collaborators(Harness& h) {
        auto app = orvanta::cubits::enter_online_course_room::appEnterOnlineCourseRoomCollaborators();
        // The repository is rebuilt on the harness's client, so every request goes to its fake
        // gateway instead of the application's.
        app.repository = orvanta::cubits::bloc_repository::BlocRepository(h.api);
        // The toast recorder captures the harness by reference, so each holder built from these
        // collaborators must be gone before its Harness is.
        app.showError = [&h](const QString& message) {
            h.toasts << message;
        };
        return app;
    }

private slots:
    void stateRecord() {
        EnterOnlineCourseRoomState state;
        state.courseId = 501;
        // Absent fields print as null, and the status prints as Status.<name>.
        QCOMPARE(state.toString(), QStringLiteral("EnterOnlineCourseRoomState(status: null, courseId: 501, "
                                                  "courseSessionFileId: null, courseSessionId: null)"));
        const auto loading =
            state.copyWith({.status = RoomStatus::loading, .courseSessionFileId = 7, .courseSessionId = 3});
        QCOMPARE(loading.toString(),
                 QStringLiteral("EnterOnlineCourseRoomState(status: Status.loading, "
                                "courseId: 501, courseSessionFileId: 7, courseSessionId: 3)"));
        // isBusy needs a loading state and a match on both ids; a state with no status is busy for
        // no entry.
        QVERIFY(loading.isBusy(7, 3));
        QVERIFY(!loading.isBusy(7, 4) && !loading.isBusy(8, 3) && !state.isBusy(7, 3));
        // An explicit absent clears; an unnamed field stays.
        const auto cleared = loading.copyWith({.courseSessionFileId = std::optional<qint64>()});
        QCOMPARE(cleared.courseSessionFileId, std::optional<qint64>());
        QCOMPARE(cleared.courseSessionId, std::optional<qint64>(3));
        // Clearing one id makes the record differ from the loading one, while two records built
        // from the same fields hash alike.
        QVERIFY(!(cleared == loading) &&
                qHash(loading) ==
                    qHash(state.copyWith(
                        {.status = RoomStatus::loading, .courseSessionFileId = 7, .courseSessionId = 3})));
    }

    void opensTheRoomOnceAtATime() {
        Harness h;
        ScopedPlatformServices platform;
        auto held =
            FakeResponse::json(200, loginAnswer(QStringLiteral("http://127.0.0.1:9/online-class?room=7")));
        // A held answer waits until release(), which keeps the first request in flight for the
        // presses that follow.
        held.hold = true;
        h.gateway.on("POST", kLoginUrl, held);
        EnterOnlineCourseRoomCubit cubit(501, collaborators(h));
        QSignalSpy spy(&cubit, &EnterOnlineCourseRoomCubit::stateChanged);

        cubit.openRoom(7, 3);
        QVERIFY(cubit.state().isBusy(7, 3));
        // A second press, on this entry or another, sends nothing while the first runs.
        cubit.openRoom(8, 4);
        cubit.openRoom(7, 3);
        QVERIFY(cubit.state().isBusy(7, 3) && !cubit.state().isBusy(8, 4));
        // The count is checked only after the first request has arrived and the harness has
        // settled, so a request from the ignored presses would already show in it.
        QVERIFY(h.gateway.waitForRequests(1));
        QVERIFY(h.settle());
        QCOMPARE(h.count(kLoginUrl), 1);
        // The course id comes from the constructor; the two session ids come from the press.
        QCOMPARE(h.gateway.requests().at(0).body,
                 QByteArray(R"({"courseId":501,"courseSessionFileId":7,"courseSessionId":3})"));

        h.gateway.release();
        QTRY_COMPARE(cubit.state().status, std::optional(RoomStatus::loaded));
        // Once the room has loaded, both ids are cleared, so no entry is busy.
        QCOMPARE(cubit.state().courseSessionFileId, std::optional<qint64>());
        QCOMPARE(cubit.state().courseSessionId, std::optional<qint64>());
        QTRY_COMPARE(platform.browser.launched.size(), 1);
        QCOMPARE(platform.browser.launched.at(0),
                 QUrl(QStringLiteral("http://127.0.0.1:9/online-class?room=7")));
        // Two signals, loading then loaded: the ignored presses emit nothing.
        QCOMPARE(spy.count(), 2);
        QVERIFY(h.toasts.isEmpty());

        // Once loaded, a new press asks again.
        h.gateway.on("POST", kLoginUrl,
                     FakeResponse::json(200, loginAnswer(QStringLiteral("https://x.test/r"))));
        // Outside a load the guard lets the press through, so a second request goes out and a
        // second address opens.
        cubit.openRoom(8, 4);
        QTRY_COMPARE(platform.browser.launched.size(), 2);
        QCOMPARE(h.count(kLoginUrl), 2);
    }

    void answers_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("endStatus");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<QList<QUrl>>("opened");

        // The columns are ints, so the statuses are stored as ints and compared as int(*status).
        const auto loaded = int(RoomStatus::loaded);
        const auto failure = int(RoomStatus::failure);
        QTest::newRow("https") << 200 << loginAnswer(QStringLiteral("https://class.test/room?t=1")) << loaded
                               << QStringList()
                               << QList<QUrl>{QUrl(QStringLiteral("https://class.test/room?t=1"))};
        // An answer of 200 without a usable address still ends loaded, but it opens nothing and
        // shows no toast.
        QTest::newRow("no data") << 200 << QByteArray(R"({"message":"ok"})") << loaded << QStringList()
                                 << QList<QUrl>();
        QTest::newRow("no loginUrl") << 200 << QByteArray(R"({"data":{}})") << loaded << QStringList()
                                     << QList<QUrl>();
        // Only http(s) reaches the browser.
        QTest::newRow("file address") << 200 << loginAnswer(QStringLiteral("file:///etc/passwd")) << loaded
                                      << QStringList() << QList<QUrl>();
        QTest::newRow("javascript address") << 200 << loginAnswer(QStringLiteral("javascript:alert(1)"))
                                            << loaded << QStringList() << QList<QUrl>();
        // A failing answer shows the server's message as its toast.
        QTest::newRow("server's message")
            << 400 << QByteArray(R"({"message":"کلاس شروع نشده است"})") << failure
            << QStringList{QStringLiteral("کلاس شروع نشده است")} << QList<QUrl>();
        // With no message in the body, the toast falls back to a fixed text.
        QTest::newRow("fixed text") << 500 << QByteArray("{}") << failure
                                    << QStringList{QStringLiteral("خطای سمت مشتری")} << QList<QUrl>();
        // Not a request error: no toast.
        QTest::newRow("not json") << 200 << QByteArray("<html>") << failure << QStringList() << QList<QUrl>();
    }
    void answers() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, endStatus);
        QFETCH(QStringList, toasts);
        QFETCH(QList<QUrl>, opened);

        Harness h;
        ScopedPlatformServices platform;
        h.gateway.on("POST", kLoginUrl, FakeResponse::json(status, body));
        EnterOnlineCourseRoomCubit cubit(501, collaborators(h));
        cubit.openRoom(7, 3);
        // Waits for the end of loading; the status must be set by then, since it is dereferenced
        // next.
        QTRY_VERIFY(!cubit.state().isLoading());
        QCOMPARE(int(*cubit.state().status), endStatus);
        QCOMPARE(cubit.state().courseSessionFileId, std::optional<qint64>());
        // Settling lets queued hand-offs and toasts land before the two lists are compared.
        QVERIFY(h.settle());
        QCOMPARE(h.toasts, toasts);
        QCOMPARE(platform.browser.launched, opened);
    }

    // A request still running when its view goes away still opens the browser; its state goes nowhere.
    void outlivesItsView() {
        Harness h;
        ScopedPlatformServices platform;
        auto held = FakeResponse::json(200, loginAnswer(QStringLiteral("https://class.test/r")));
        held.hold = true;
        h.gateway.on("POST", kLoginUrl, held);
        auto cubit = std::make_unique<EnterOnlineCourseRoomCubit>(501, collaborators(h));
        cubit->openRoom(7, 3);
        QVERIFY(h.gateway.waitForRequests(1));
        // The holder is destroyed while its request is still held, before the answer is released.
        cubit.reset();
        h.gateway.release();
        // The released answer still reaches the browser after the holder is gone.
        QTRY_COMPARE(platform.browser.launched.size(), 1);
    }
};

// No window is needed: the holder is tested without any QML.
QTEST_GUILESS_MAIN(TestEnterOnlineCourseRoom)
#include "tst_enter_online_course_room.moc"
