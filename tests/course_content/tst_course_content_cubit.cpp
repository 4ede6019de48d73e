// The course content state holder against the fake gateway through the real client: its state record,
// the load with its profile guard, the marks a selection sends and the refetch 300 ms after each, the
// re-selection, the expanded sessions and the drawer flag.
#include "course_fixture.h"

#include "orvanta/cubits/course_content/selection_mark.h"

#include <QSignalSpy>
#include <QtTest>

using namespace std::chrono_literals;
using namespace course_content_test;
using orvanta::cubits::course_content::SessionFilePtr;

using namespace orvanta::models;

namespace {

// The request a selection is expected to send: nothing, the in-progress mark or the read mark;
// each row of selectionRule_data names one and selectionRule checks the request target against it.
enum class Mark { none, inProgress, read };

// Builds the body a mark is expected to carry, one coursSessionFileId key holding the file id, so
// selectionRule can compare it byte for byte with the body the gateway recorded.
QByteArray markBody(qint64 id) {
    return zentrel_network::wire::encode(Json{{"coursSessionFileId", id}});
}

// The id of the selected file, or -1 when nothing is selected.
qint64 selectedId(const CourseContentCubit& cubit) {
    // A selected file whose id is absent reads as 0, so a caller can tell an id-less selection
    // from no selection at all.
    const auto& file = cubit.state().selectedSessionFile;
    return file ? file->id.value_or(0) : -1;
}

// A two-session course: session 1 holds files 7 and 8, session 3 holds file 9; every doneStatus as given.
QByteArray twoSessions(qint64 doneOf7, bool with8 = true) {
    // File 7 is a pdf (fileType 1) whose doneStatus the caller chooses: per selectionRule's rows,
    // 0 makes selecting it send the in-progress mark and 1 makes it send nothing, which is why
    // some tests pass 1 to keep the gateway quiet.
    Json first = Json::array({sessionFile({.id = 7, .fileType = 1, .doneStatus = doneOf7, .order = 1})});
    // Leaving file 8 out lets updateDataKeepsAFileThatIsGone serve an answer in which the file it
    // selected no longer exists.
    if (with8) {
        first.push_back(sessionFile({.id = 8, .fileType = 3, .doneStatus = 0, .order = 2}));
    }
    // The session ids 1 and 3 are the values selectedSession later stores in selectedSessions, and
    // they differ from the session indices 0 and 1 that selectedSessionFileAt takes.
    return courseAnswer(Json::array({
        session(1, 1, QStringLiteral("جلسه اول"), first),
        session(3, 2, QStringLiteral("جلسه دوم"),
                Json::array({sessionFile({.id = 9, .fileType = 0, .doneStatus = 0})})),
    }));
}

} // namespace

// The metatypes let QFETCH carry optional ids and Mark values through the data-driven rows.
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(Mark)

class TestCourseContentCubit : public QObject {
    Q_OBJECT

private slots:
    // Checks the state record alone, with no gateway: its defaults, its printed form, copyWith and
    // equality.
    void stateRecord() {
        CourseContentState initial;
        QCOMPARE(initial.status, Status::loading);
        // The initial state has the drawer closed, no model and the expanded sessions absent
        // rather than empty.
        QVERIFY(!initial.isDrawerOpen && !initial.courseContentModel && !initial.selectedSessions);
        // The whole printed form is pinned: absent members print as null and the status with a
        // Status. prefix, so any change to the layout fails here.
        QCOMPARE(
            initial.toString(),
            QStringLiteral("CourseContentState(status: Status.loading, failureMessage: null, "
                           "courseContentModel: null, selectedSessionFile: null, selectedSessions: null, "
                           "selectedSessionIndex: null, fullName: null, mobileNumber: null, "
                           "nationalCode: null, isDrawerOpen: false)"));

        // A copy keeps what the change does not name, and takes an explicit absent.
        const auto model = std::make_shared<const CourseContentModel>();
        // Sets the members the later checks compare against; the members not named, such as
        // selectedSessionFile and fullName, stay absent as in the initial state.
        const CourseContentState full = initial.copyWith({.status = Status::loaded,
                                                          .failureMessage = QStringLiteral("x"),
                                                          .courseContentModel = model,
                                                          .selectedSessions = QList<qint64>{1, 3},
                                                          .selectedSessionIndex = 2,
                                                          .isDrawerOpen = true});
        // copyWith tells a member left out from one passed as an explicit empty optional: the
        // empty optional clears failureMessage while every other member keeps its value.
        const CourseContentState cleared = full.copyWith({.failureMessage = std::optional<QString>()});
        QCOMPARE(cleared.failureMessage, std::optional<QString>());
        QCOMPARE(cleared.selectedSessions, std::optional<QList<qint64>>(QList<qint64>{1, 3}));
        QVERIFY(cleared.isDrawerOpen && cleared.courseContentModel == model);
        // The expanded sessions print as a bracketed, comma-separated list followed by the index.
        QVERIFY(
            full.toString().contains(QStringLiteral("selectedSessions: [1, 3], selectedSessionIndex: 2")));

        // Answers and files compare by identity, the expanded sessions element by element.
        QVERIFY(full == full.copyWith({.selectedSessions = QList<qint64>{1, 3}}));
        // Order counts: {3, 1} does not equal {1, 3}.
        QVERIFY(!(full == full.copyWith({.selectedSessions = QList<qint64>{3, 1}})));
        // An empty list is neither equal to {1, 3} nor to an absent list, so the initial state
        // with an empty list also differs from the initial state.
        QVERIFY(
            !(full == full.copyWith({.selectedSessions = std::optional<QList<qint64>>(QList<qint64>{})})) &&
            !(initial ==
              initial.copyWith({.selectedSessions = std::optional<QList<qint64>>(QList<qint64>{})})));
        // A model copied into a new pointer with equal contents still compares unequal, since the
        // state compares the model by pointer.
        QVERIFY(!(full ==
                  full.copyWith({.courseContentModel = std::make_shared<const CourseContentModel>(*model)})));
        // The selected file is compared the same way: two pointers to equal files make two unequal
        // states.
        const auto file = std::make_shared<const SessionFile>();
        QVERIFY(!(full.copyWith({.selectedSessionFile = file}) ==
                  full.copyWith({.selectedSessionFile = std::make_shared<const SessionFile>(*file)})));
    }

    // Checks that stateChanged fires only when a call really changes the state, and that the
    // course id cannot be replaced.
    void deliversOnlyNewStates() {
        Harness h;
        auto cubit = h.loaded(twoSessions(0));
        QSignalSpy spy(cubit.get(), &CourseContentCubit::stateChanged);
        // Trace: the drawer starts closed, so closeDrawer emits nothing; the first openDrawer
        // emits (1), the second changes nothing; toggleDrawer closes it and emits (2), hence a
        // count of 2 and a closed drawer.
        cubit->closeDrawer();
        cubit->openDrawer();
        cubit->openDrawer();
        cubit->toggleDrawer();
        QCOMPARE(spy.count(), 2);
        QVERIFY(!cubit->state().isDrawerOpen);
        // The course id is set once.
        QCOMPARE(cubit->courseId(), QStringLiteral("501"));
        // The harness's holder has course id 501; a second setCourseId only logs this warning,
        // which ignoreMessage expects, and the id stays 501.
        QTest::ignoreMessage(QtWarningMsg, "the course id of a course content screen is set once");
        cubit->setCourseId(QStringLiteral("502"));
        QCOMPARE(cubit->courseId(), QStringLiteral("501"));
    }

    // Follows one load from construction: the loading state, the content request and the loaded
    // state with the profile's values.
    void loads() {
        Harness h;
        h.serveCourse(twoSessions(0));
        auto cubit = h.make();
        // Right after make the state is still loading; the answer only arrives once QTRY_COMPARE
        // spins the event loop.
        QCOMPARE(cubit->state().status, Status::loading);
        QTRY_COMPARE(cubit->state().status, Status::loaded);
        // The first recorded request is the content request; its body carries the course id as a
        // string, and the bearer header is checked apart from the body.
        QCOMPARE(h.gateway.requests().at(0).body, QByteArray(R"({"id":"501","token":""})"));
        QVERIFY(h.gateway.requests().at(0).header("Authorization").startsWith("Bearer "));
        // The learner's values come from the profile.
        QCOMPARE(cubit->state().fullName, h.profile.fullName);
        QCOMPARE(cubit->state().mobileNumber, h.profile.mobileNumber);
        QCOMPARE(cubit->state().nationalCode, h.profile.nationalCode);
        // The title is read from the loaded model; the fixture's answer carries this title.
        QCOMPARE(cubit->state().courseTitle(), QStringLiteral("ریاضی پایه دهم"));
        // output() exposes the parsed answer; both sessions of twoSessions survive the parsing.
        QCOMPARE(cubit->state().output()->sessions.size(), 2u);
    }

    // Each row gives the status and body the gateway answers with and the failureMessage the state
    // must hold afterwards.
    void loadFailures_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");

        // A server error with its own message field shows that message.
        QTest::newRow("server's message") << 500 << QByteArray(R"({"message":"سرور در دسترس نیست"})")
                                          << QStringLiteral("سرور در دسترس نیست");
        // An error answer without a message shows the fixed client-side text instead.
        QTest::newRow("fixed text") << 404 << QByteArray("{}") << QStringLiteral("خطای سمت مشتری");
        // A successful answer that lacks output, or whose output lacks a course, fails with
        // missingContentMessage even though the request itself succeeded.
        QTest::newRow("no output") << 200 << QByteArray(R"({"data":{}})")
                                   << CourseContentCubit::missingContentMessage;
        QTest::newRow("no course") << 200 << QByteArray(R"({"data":{"output":{"sessions":[]}}})")
                                   << CourseContentCubit::missingContentMessage;
        // Not a request error: the previous message stays.
        QTest::newRow("not json") << 200 << QByteArray("<html>") << QStringLiteral("previous");
    }
    void loadFailures() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        Harness h;
        // Only the profile's message is set, so the load still reaches the gateway; the not-json
        // row shows that this message is what the failure state keeps.
        h.profile.failureMessage = QStringLiteral("previous");
        h.serveCourse(body, status);
        auto cubit = h.make();
        QTRY_COMPARE(cubit->state().status, Status::failure);
        // settle must hold before the message is read, so no request still in flight can change it
        // after the check.
        QVERIFY(h.settle());
        QCOMPARE(cubit->state().failureMessage, std::optional<QString>(message));
        // No failure row leaves a model in the state.
        QVERIFY(!cubit->state().courseContentModel);
    }

    // A failed profile stops the load before any content request, and getData retries from the
    // profile.
    void profileGuard() {
        Harness h;
        h.serveCourse(twoSessions(0));
        // The profile carries a message and a false flag; the check right after make shows the
        // holder fails at once with that message, before the event loop runs.
        h.profile = {QStringLiteral("پروفایل بارگذاری نشد"), {}, false, {}, {}};
        auto cubit = h.make();
        QCOMPARE(cubit->state().status, Status::failure);
        QCOMPARE(cubit->state().failureMessage,
                 std::optional<QString>(QStringLiteral("پروفایل بارگذاری نشد")));
        QVERIFY(h.settle());
        QCOMPARE(h.count(kSessionDetails), 0);

        // The retry runs the whole load again, the profile first.
        h.profile = {{}, QStringLiteral("سارا محمدی"), true, {}, {}};
        // Trace: profileCalls reaches 2 and the content count is still 0 straight after getData,
        // so the profile is asked again before any request goes out; once the event loop runs, one
        // content request follows and the old message is cleared.
        cubit->getData();
        QCOMPARE(h.profileCalls, 2);
        QCOMPARE(h.count(kSessionDetails), 0);
        QTRY_COMPARE(cubit->state().status, Status::loaded);
        QCOMPARE(h.count(kSessionDetails), 1);
        QCOMPARE(cubit->state().failureMessage, std::optional<QString>());
    }

    // Each row: the file the learner selects, and the one mark that selection sends (then one refetch
    // 300 ms later), or nothing at all.
    void selectionRule_data() {
        // Each column is optional so a row can leave the id, the kind or either status absent.
        QTest::addColumn<std::optional<qint64>>("id");
        QTest::addColumn<std::optional<qint64>>("fileType");
        QTest::addColumn<std::optional<qint64>>("doneStatus");
        QTest::addColumn<std::optional<qint64>>("practiceStatus");
        QTest::addColumn<Mark>("mark");
        using O = std::optional<qint64>;
        const O none;
        // clang-format off
        QTest::newRow("video not started")             << O(42) << O(0) << O(0) << none << Mark::inProgress;
        QTest::newRow("no kind not started")           << O(42) << none << O(0) << none << Mark::inProgress;
        QTest::newRow("pdf not started")               << O(42) << O(1) << O(0) << none << Mark::inProgress;
        QTest::newRow("download not started")          << O(42) << O(2) << O(0) << none << Mark::inProgress;
        QTest::newRow("link not started")              << O(42) << O(3) << O(0) << none << Mark::inProgress;
        QTest::newRow("online class not started")      << O(42) << O(4) << O(0) << none << Mark::inProgress;
        QTest::newRow("exam not started")              << O(42) << O(6) << O(0) << none << Mark::inProgress;
        // A pdf whose doneStatus is absent, 1 (done) or 2 (in progress) sends nothing.
        QTest::newRow("pdf progress absent")           << O(42) << O(1) << none << none << Mark::none;
        QTest::newRow("pdf done")                      << O(42) << O(1) << O(1) << none << Mark::none;
        QTest::newRow("video in progress")             << O(42) << O(0) << O(2) << none << Mark::none;
        // practiceStatus only matters for homework (fileType 5): for a video or a link a value of
        // 4 changes nothing.
        QTest::newRow("video, practice 4 ignored")     << O(42) << O(0) << O(0) << O(4) << Mark::inProgress;
        QTest::newRow("link, practice 4 ignored")      << O(42) << O(3) << O(2) << O(4) << Mark::none;
        // Homework with practiceStatus 4 sends the read mark whether not started, in progress or
        // absent, and nothing once done.
        QTest::newRow("homework 4 not started")        << O(42) << O(5) << O(0) << O(4) << Mark::read;
        QTest::newRow("homework 4 in progress")        << O(42) << O(5) << O(2) << O(4) << Mark::read;
        QTest::newRow("homework 4 progress absent")    << O(42) << O(5) << none << O(4) << Mark::read;
        QTest::newRow("homework 4 done")               << O(42) << O(5) << O(1) << O(4) << Mark::none;
        // Homework with practiceStatus 2 sends the in-progress mark even when done, but not while
        // in progress.
        QTest::newRow("homework 2 not started")        << O(42) << O(5) << O(0) << O(2) << Mark::inProgress;
        QTest::newRow("homework 2 done")               << O(42) << O(5) << O(1) << O(2) << Mark::inProgress;
        QTest::newRow("homework 2 in progress")        << O(42) << O(5) << O(2) << O(2) << Mark::none;
        // Homework with no practiceStatus sends the in-progress mark when its doneStatus is
        // absent, unlike a pdf, and nothing while in progress.
        QTest::newRow("homework status absent")        << O(42) << O(5) << none << none << Mark::inProgress;
        QTest::newRow("homework absent, in progress")  << O(42) << O(5) << O(2) << none << Mark::none;
        // An id that is absent, 0 or negative never sends a mark, whatever the kind and statuses,
        // including homework that would otherwise be read.
        QTest::newRow("no id")                         << none  << O(0) << O(0) << none << Mark::none;
        QTest::newRow("id 0")                          << O(0)  << O(1) << O(0) << none << Mark::none;
        QTest::newRow("negative id")                   << O(-5) << O(3) << O(0) << none << Mark::none;
        QTest::newRow("id 0, homework to read")        << O(0)  << O(5) << O(0) << O(4) << Mark::none;
        QTest::newRow("negative id, homework")         << O(-1) << O(5) << O(0) << O(2) << Mark::none;
        // An id past 2^53, which a double cannot hold exactly, must still be sent and match
        // markBody's encoding of the same qint64.
        QTest::newRow("id beyond 2^53")  << O(9007199254740993) << O(1) << O(0) << none << Mark::inProgress;
        // clang-format on
    }
    void selectionRule() {
        QFETCH(std::optional<qint64>, id);
        QFETCH(std::optional<qint64>, fileType);
        QFETCH(std::optional<qint64>, doneStatus);
        QFETCH(std::optional<qint64>, practiceStatus);
        QFETCH(Mark, mark);
        Harness h;
        auto cubit = h.loaded(oneFileAnswer(
            {.id = id, .fileType = fileType, .doneStatus = doneStatus, .practiceStatus = practiceStatus}));
        QCOMPARE(cubit->state().status, Status::loaded);
        // The first answer is kept so the refetch can be detected as a new model pointer.
        const auto firstAnswer = cubit->state().courseContentModel;
        // Requests recorded so far are counted so the later checks see only what the selection
        // caused.
        const int before = h.gateway.requestCount();

        // Selects the first file of the first session by index, not by id.
        cubit->selectedSessionFileAt(0, 0);
        // The file shows at once, whatever the gateway is told.
        QVERIFY(cubit->state().selectedSessionFile);
        QCOMPARE(cubit->state().selectedSessionFile->id, id);

        // With no mark expected, only kSentinel is recorded after the selection and no timer
        // waits, so no refetch can follow later.
        if (mark == Mark::none) {
            QVERIFY(h.settle());
            QCOMPARE(h.targetsSince(before), QList<QByteArray>{kSentinel});
            QCOMPARE(h.clock.pending(), 0);
            return;
        }
        // Waits for exactly one new request, the mark, before reading it.
        QVERIFY(h.gateway.waitForRequests(before + 1));
        const testing_support::RecordedRequest sent = h.gateway.requests().at(before);
        QCOMPARE(sent.target, mark == Mark::read ? kRead : kInProgress);
        QCOMPARE(sent.body, markBody(*id));
        // The refetch waits 300 ms after the mark's answer, on the holder's clock.
        QTRY_COMPARE(h.clock.pending(), 1);
        // Trace: at 299 ms the timer still waits and only the initial content request has gone
        // out; the last 1 ms fires the refetch.
        h.clock.advance(299ms);
        QCOMPARE(h.clock.pending(), 1);
        QCOMPARE(h.count(kSessionDetails), 1);
        h.clock.advance(1ms);
        QVERIFY(h.gateway.waitForRequests(before + 2));
        QCOMPARE(h.gateway.requests().at(before + 1).target, kSessionDetails);
        // The refetched answer replaces the model, seen as a new pointer.
        QTRY_VERIFY(cubit->state().courseContentModel != firstAnswer);
        // Exactly one refetch, and nothing waits any more.
        QVERIFY(h.settle());
        // The full sequence since the selection is the mark, one content refetch and kSentinel.
        QCOMPARE(h.targetsSince(before), (QList<QByteArray>{sent.target, kSessionDetails, kSentinel}));
        QCOMPARE(h.clock.pending(), 0);
        QCOMPARE(cubit->state().status, Status::loaded);
    }

    // A selection closes an open drawer, and out-of-range indices change nothing.
    void selectionClosesTheDrawer() {
        Harness h;
        // File 7 is done, so selecting it sends no mark.
        auto cubit = h.loaded(twoSessions(1));
        QSignalSpy spy(cubit.get(), &CourseContentCubit::stateChanged);
        // With the drawer closed only the selection is delivered.
        cubit->selectedSessionFileAt(0, 0);
        QCOMPARE(spy.count(), 1);
        // Trace: openDrawer emits the third change, and selecting file 8 with the drawer open
        // brings the count to 4, two more deliveries than a selection with the drawer closed.
        cubit->openDrawer();
        cubit->selectedSessionFileAt(0, 1);
        QCOMPARE(spy.count(), 4);
        QVERIFY(!cubit->state().isDrawerOpen);
        QCOMPARE(selectedId(*cubit), 8);
        // Nothing there: no change.
        cubit->selectedSessionFileAt(5, 0);
        cubit->selectedSessionFileAt(0, 7);
        QCOMPARE(spy.count(), 4);
    }

    // A refused in-progress mark shows the server's message once and schedules no refetch; a
    // refused read mark shows nothing.
    void failedInProgressMark() {
        Harness h;
        auto cubit = h.loaded(twoSessions(0));
        // From here the in-progress mark is answered with a 500 carrying a message.
        h.gateway.on("POST", kInProgress,
                     testing_support::FakeResponse::json(500, R"({"message":"ثبت نشد"})"));
        cubit->selectedSessionFileAt(0, 0);
        QTRY_COMPARE(h.toasts, QStringList{QStringLiteral("ثبت نشد")});
        QVERIFY(h.settle());
        // No timer waits and only the initial content request was made, while file 7 stays
        // selected.
        QCOMPARE(h.clock.pending(), 0);
        QCOMPARE(h.count(kSessionDetails), 1);
        QCOMPARE(selectedId(*cubit), 7);
        // A failed read mark shows nothing and refetches nothing either.
        h.gateway.on("POST", kRead, testing_support::FakeResponse::json(500, R"({"message":"x"})"));
        // wasRead is called directly with file 7's id, outside any selection.
        cubit->wasRead(std::optional<qint64>(7));
        QVERIFY(h.settle());
        // The toast count is still 1, and no refetch timer waits.
        QCOMPARE(h.toasts.size(), 1);
        QCOMPARE(h.clock.pending(), 0);
    }

    // The read mark's task ends with the mark's answer, whatever it is, before the refetch's wait.
    void wasReadCompletesWithTheMarksAnswer_data() {
        // A sent mark leads to one refetch, a refused one to none.
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("refetches");
        QTest::newRow("sent") << 200 << 1;
        QTest::newRow("refused") << 500 << 0;
    }
    void wasReadCompletesWithTheMarksAnswer() {
        QFETCH(int, status);
        QFETCH(int, refetches);
        Harness h;
        auto cubit = h.loaded(twoSessions(0));
        // hold keeps the answer inside the gateway until release, so the test controls when the
        // client sees it.
        auto held = testing_support::FakeResponse::json(status, R"({"data":true})");
        held.hold = true;
        h.gateway.on("POST", kRead, held);
        // The task wasRead returns is kept to observe when it ends.
        QCoro::Task<> mark = cubit->wasRead(std::optional<qint64>(7));
        // Once the gateway holds the mark, no answer can have reached the client.
        QTRY_COMPARE(h.gateway.heldCount(), 1);
        QCOMPARE(h.count(kRead), 1);
        // While the answer is held the task cannot have finished.
        QVERIFY(!mark.isReady());
        h.gateway.release();
        QTRY_VERIFY(mark.isReady());
        // The refetch after a sent mark waits its own 300 ms after the task has ended.
        QCOMPARE(h.count(kSessionDetails), 1);
        QCOMPARE(h.clock.pending(), refetches);
        // Advancing 300 ms fires that timer, so the content count rises by refetches: 2 for the
        // sent row, 1 for the refused one.
        h.clock.advance(300ms);
        QVERIFY(h.settle());
        QTRY_COMPARE(h.count(kSessionDetails), 1 + refetches);
    }

    void readMarkRequestSendsNothingWithoutAnId_data() {
        // Each row is an id shape that is not a positive number: an invalid QVariant, a null
        // pointer, zero, a negative and a string.
        QTest::addColumn<QVariant>("id");
        QTest::newRow("undefined") << QVariant();
        QTest::newRow("null") << QVariant::fromValue(nullptr);
        QTest::newRow("0") << QVariant(0);
        QTest::newRow("negative") << QVariant(-3);
        QTest::newRow("not a number") << QVariant(QStringLiteral("x"));
    }
    void readMarkRequestSendsNothingWithoutAnId() {
        QFETCH(QVariant, id);
        Harness h;
        auto cubit = h.loaded(twoSessions(0));
        const int before = h.gateway.requestCount();
        // requestReadMark takes the id as a QVariant; none of these shapes produces a request or a
        // timer.
        cubit->requestReadMark(id);
        QVERIFY(h.settle());
        QCOMPARE(h.targetsSince(before), QList<QByteArray>{kSentinel});
        QCOMPARE(h.clock.pending(), 0);
    }

    // After a refetch the selection is replaced by the file of the same id from the new answer.
    void updateDataReselectsTheFile() {
        Harness h;
        auto cubit = h.loaded(twoSessions(0));
        cubit->selectedSessionFileAt(0, 0);
        const SessionFilePtr before = cubit->state().selectedSessionFile;
        // Before the refetch file 7 is not started, so the selection sent the in-progress mark and
        // a timer will follow.
        QCOMPARE(before->doneStatus, std::optional<qint64>(0));
        // The next answer reports file 7 in progress (2).
        h.serveCourse(twoSessions(2));
        // The timer is the selection's own refetch; advancing 300 ms fires it.
        QTRY_COMPARE(h.clock.pending(), 1);
        h.clock.advance(300ms);
        QTRY_VERIFY(cubit->state().selectedSessionFile != before);
        // The file of the same id from the new answer, with its new progress.
        const SessionFilePtr after = cubit->state().selectedSessionFile;
        QCOMPARE(after->id, std::optional<qint64>(7));
        QCOMPARE(after->doneStatus, std::optional<qint64>(2));
        // The new selection points into the new model's own storage rather than at a separate copy
        // of the file.
        QCOMPARE(after.get(), &cubit->state().output()->sessions[0].sessionFiles[0]);
    }

    // A selected file missing from a new answer stays selected as the same pointer.
    void updateDataKeepsAFileThatIsGone() {
        Harness h;
        auto cubit = h.loaded(twoSessions(0));
        cubit->selectedSessionFileAt(0, 1); // file 8
        const SessionFilePtr selected = cubit->state().selectedSessionFile;
        const auto firstAnswer = cubit->state().courseContentModel;
        // The next answer leaves file 8 out.
        h.serveCourse(twoSessions(0, /*with8=*/false));
        // A direct refetch, apart from the timer the selection's mark started.
        cubit->updateData();
        QTRY_VERIFY(cubit->state().courseContentModel != firstAnswer);
        QVERIFY(h.settle());
        // The selection is the same pointer as before, although the new model no longer holds it.
        QCOMPARE(cubit->state().selectedSessionFile, selected);
        QCOMPARE(cubit->state().status, Status::loaded);
        // The selection's own refetch, 300 ms after its mark, keeps it too.
        const auto secondAnswer = cubit->state().courseContentModel;
        QTRY_COMPARE(h.clock.pending(), 1);
        h.clock.advance(300ms);
        QTRY_VERIFY(cubit->state().courseContentModel != secondAnswer);
        QCOMPARE(cubit->state().selectedSessionFile, selected);
        // Three content requests: the initial load, the direct updateData and the timer's refetch.
        QCOMPARE(h.count(kSessionDetails), 3);
    }

    // Answers are applied in the order they arrive, not the order they were requested.
    void lastAnswerWins() {
        Harness h;
        auto cubit = h.loaded(twoSessions(0));
        cubit->selectedSessionFileAt(0, 0);
        // Selecting file 7, not started, starts the mark's refetch timer.
        QTRY_COMPARE(h.clock.pending(), 1);
        // The first refetch's answer is held; the second one's comes at once and says file 7 is done.
        auto held = testing_support::FakeResponse::json(200, twoSessions(2));
        held.hold = true;
        h.gateway.on("POST", kSessionDetails, held);
        // Firing the timer sends the first refetch, whose answer the gateway holds.
        h.clock.advance(300ms);
        QTRY_COMPARE(h.gateway.heldCount(), 1);
        h.serveCourse(twoSessions(1));
        cubit->updateData();
        // The second refetch's answer arrives first and re-selects file 7 as done (1).
        QTRY_COMPARE(cubit->state().selectedSessionFile->doneStatus, std::optional<qint64>(1));
        // The held answer arrives last and wins, re-selecting the file from itself.
        const auto second = cubit->state().courseContentModel;
        // Releasing the held answer applies it after the second, so file 7 shows in progress (2)
        // again.
        h.gateway.release();
        QTRY_VERIFY(cubit->state().courseContentModel != second);
        QCOMPARE(cubit->state().selectedSessionFile->doneStatus, std::optional<qint64>(2));
        QCOMPARE(cubit->state().selectedSessionFile->id, std::optional<qint64>(7));
    }

    // A refetch leaves an empty selection empty, and keeps an id-less selection as it was.
    void refetchWithoutSelectionSelectsNothing() {
        Harness h;
        // A file without an id, as the gateway may send.
        auto cubit = h.loaded(courseAnswer(Json::array({session(
            1, 1, QStringLiteral("جلسه"), Json::array({sessionFile({.fileType = 1, .doneStatus = 0})}))})));
        const auto first = cubit->state().courseContentModel;
        // With nothing selected, the refetch selects nothing.
        cubit->updateData();
        QTRY_VERIFY(cubit->state().courseContentModel != first);
        QVERIFY(!cubit->state().selectedSessionFile);
        // A selected file without an id stays the object it was.
        cubit->selectedSessionFileAt(0, 0);
        const SessionFilePtr selected = cubit->state().selectedSessionFile;
        const auto second = cubit->state().courseContentModel;
        cubit->updateData();
        QTRY_VERIFY(cubit->state().courseContentModel != second);
        QCOMPARE(cubit->state().selectedSessionFile, selected);
    }

    // Each row is an answer a refetch cannot use: missing data, output or course, or a request
    // error.
    void refetchWithoutContentKeepsTheModel_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no output") << 200 << QByteArray(R"({"data":{}})");
        QTest::newRow("no data") << 200 << QByteArray("{}");
        QTest::newRow("no course") << 200 << QByteArray(R"({"data":{"output":{"sessions":[]}}})");
        QTest::newRow("request error") << 500 << QByteArray("{}");
    }
    void refetchWithoutContentKeepsTheModel() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        Harness h;
        auto cubit = h.loaded(twoSessions(0));
        // Selects file 8 so the snapshot holds a selection as well as a model.
        cubit->selectedSessionFileAt(0, 1);
        const CourseContentState before = cubit->state();
        h.serveCourse(body, status);
        // The spy starts after the new answer is served, so it sees only what the refetch does.
        QSignalSpy spy(cubit.get(), &CourseContentCubit::stateChanged);
        cubit->updateData();
        QVERIFY(h.settle());
        // No emission and a state equal to the snapshot: since equality compares the model and
        // file by pointer, both are the same objects as before.
        QCOMPARE(spy.count(), 0);
        QVERIFY(cubit->state() == before);
    }

    // Expanding or collapsing a session clears the selected file and updates the expanded list and
    // index.
    void selectedSession() {
        Harness h;
        auto cubit = h.loaded(twoSessions(0));
        cubit->selectedSessionFileAt(0, 0);
        // Expanding session 1 clears the file selected just before.
        cubit->selectedSession(1, 0, true);
        QVERIFY(!cubit->state().selectedSessionFile);
        cubit->selectedSessionFileAt(1, 0);
        // Expanding session 3 with index 2 gives the list {1, 3} and stores the index.
        cubit->selectedSession(3, 2, true);
        QCOMPARE(cubit->state().selectedSessions, std::optional<QList<qint64>>(QList<qint64>{1, 3}));
        QCOMPARE(cubit->state().selectedSessionIndex, std::optional<int>(2));
        QVERIFY(!cubit->state().selectedSessionFile);
        cubit->selectedSessionFileAt(0, 1);
        // Collapsing session 1 removes it, leaving {3}, clears the index and clears the file.
        cubit->selectedSession(1, 0, false);
        QCOMPARE(cubit->state().selectedSessions, std::optional<QList<qint64>>(QList<qint64>{3}));
        QCOMPARE(cubit->state().selectedSessionIndex, std::optional<int>());
        QVERIFY(!cubit->state().selectedSessionFile);
    }

    // A closed holder ignores an answer that arrives later, and a deleted holder's timer sends no
    // refetch.
    void closedHolderIgnoresLateAnswers() {
        Harness h;
        auto held = testing_support::FakeResponse::json(200, twoSessions(0));
        held.hold = true;
        h.gateway.on("POST", kSessionDetails, held);
        auto cubit = h.make();
        // The initial content request is held, so the answer has not arrived when close is called.
        QTRY_COMPARE(h.gateway.heldCount(), 1);
        cubit->close();
        QSignalSpy spy(cubit.get(), &CourseContentCubit::stateChanged);
        h.gateway.release();
        QVERIFY(h.settle());
        // Release delivers the answer but nothing is emitted and the state stays loading.
        QCOMPARE(spy.count(), 0);
        QCOMPARE(cubit->state().status, Status::loading);
        // A holder deleted while its mark waits is never reached by the refetch.
        auto other = h.loaded(twoSessions(0));
        other->selectedSessionFileAt(0, 0);
        QTRY_COMPARE(h.clock.pending(), 1);
        const int before = h.gateway.requestCount();
        // Deleting the holder while its refetch timer waits; advancing the clock afterwards
        // records nothing but kSentinel.
        other.reset();
        h.clock.advance(300ms);
        QVERIFY(h.settle());
        QCOMPARE(h.targetsSince(before), QList<QByteArray>{kSentinel});
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestCourseContentCubit)
#include "tst_course_content_cubit.moc"
