// The homework form's state holder against the fake gateway: the send in its order (upload streamed from
// the picked file, submit, toast, 200 ms, refetch, close), each failure leaving the form usable, the send
// without a file, the cancel and the pick.
#include "course_fixture.h"

#include "orvanta/cubits/send_practice/send_practice_cubit.h"
#include "zentrel_network/api_base_helper.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace std::chrono_literals;
using namespace course_content_test;
using orvanta::cubits::send_practice::PickedFile;
using orvanta::cubits::send_practice::SendPracticeCubit;
using orvanta::cubits::send_practice::SendPracticeState;
using SendStatus = orvanta::cubits::send_practice::Status;
using testing_support::FakeResponse;

namespace {

// The fake gateway is scripted on these paths, and the tests compare them with the targets the
// requests hit, so they must match the paths the cubit posts to.
const QByteArray kAddFiles = "/FileManager/api/File/AddFiles";
const QByteArray kUserPractice = "/orvanta/api/Home/UserPractice";
// The upload answer has two entries, but the submit body expected later carries only the first
// entry's downloadUrl, so the second entry shows that the cubit takes index 0.
const QByteArray kUploaded =
    R"({"data":[{"id":"f1","url":"/files/f1","downloadUrl":"https://files.test/f1"},)"
    R"({"id":"f2","url":"/files/f2","downloadUrl":"https://files.test/f2"}]})";

// The course answer holds one session file with id 31, the same id every cubit below is built
// with.
QByteArray homeworkCourse() {
    return oneFileAnswer({.id = 31, .fileType = 5, .title = QStringLiteral("تمرین ۱")});
}

} // namespace

// Each slot builds its own Harness, so only the fields below outlive a test, and init resets them
// before every slot.
class TestSendPractice : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // An empty path makes the dialog lambda return nullopt, which the cubit treats as a cancelled
    // dialog.
    QString m_picked;     // the file the open dialog gives
    QStringList m_events; // toasts, in order, with how many requests the gateway had read by then
    // This counts dialog opens, so a test can wait on it with QTRY_COMPARE when a pick leaves no
    // state change to wait for.
    int m_dialogs = 0;

    // These are the cubit's dependencies: a repository over the harness api, the harness's fake
    // clock (so the 200 ms delay passes only when a test advances it), the dialog, and the error
    // and success toast sinks. The sinks capture h by reference, so h must outlive the cubit;
    // every test declares h first, so the cubit is destroyed before it.
    SendPracticeCubit::Collaborators collaborators(Harness& h) {
        return {
            orvanta::cubits::bloc_repository::BlocRepository(h.api), &h.clock,
            [this]() -> QCoro::Task<std::optional<SendPracticeCubit::ChosenFile>> {
                ++m_dialogs;
                if (m_picked.isEmpty()) {
                    co_return std::nullopt;
                }
                co_return SendPracticeCubit::ChosenFile{m_picked, {}};
            },
            [this, &h](const QString& message) {
                // The request count is read when the toast fires, not when the test later checks,
                // so it fixes how far the send had gone at that moment.
                m_events << QStringLiteral("error %1 after %2").arg(message).arg(h.gateway.requests().size());
            },
            [this, &h](const QString& message) {
                m_events
                    << QStringLiteral("success %1 after %2").arg(message).arg(h.gateway.requests().size());
            }};
    }
    // Any open failure or short write returns an empty path. pick then sets that empty path, the
    // dialog answers as cancelled, qWaitFor times out and the caller's QVERIFY fails.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            return {};
        }
        return path;
    }
    // A form with a picked file, ready to send.
    bool pick(SendPracticeCubit& cubit, const QString& path) {
        m_picked = path;
        cubit.showForm();
        cubit.pickFile();
        // The dialog runs as a coroutine, so the pick lands only once the event loop turns.
        // qWaitFor spins the loop until fileName is set, or returns false after its timeout.
        return QTest::qWaitFor([&] { return cubit.state().fileName.has_value(); });
    }

private slots:
    // Without this reset, toasts and dialog counts from one slot would leak into the next slot's
    // exact QStringList and count checks.
    void init() {
        m_events.clear();
        m_picked.clear();
        m_dialogs = 0;
    }

    void stateRecord() {
        SendPracticeState state;
        state.selectedSessionFileId = 31;
        // Optional fields that are unset print as null, and isShowForm defaults to false.
        QCOMPARE(state.toString(),
                 QStringLiteral(
                     "SendPracticeState(selectedSessionFileId: 31, uploadStatus: null, isShowForm: false, "
                     "description: null, binaryFile: null, fileName: null, "
                     "isShowErrorFileSelector: null)"));
        const auto picked =
            state.copyWith({.uploadStatus = SendStatus::uploading,
                            .binaryFile = PickedFile{QStringLiteral("/secret/path/a.pdf"), 12},
                            .fileName = QStringLiteral("a.pdf")});
        // The path never shows in the text form.
        QVERIFY(!picked.toString().contains(QStringLiteral("secret")));
        // The status enum prints with its type prefix, as Status.uploading.
        QVERIFY(picked.toString().contains(QStringLiteral("uploadStatus: Status.uploading")));
        QVERIFY(!(picked == state) && picked.isUploading());
        // An explicitly empty optional clears binaryFile, while fileName is not named in the call
        // and so keeps a.pdf.
        const auto cleared = picked.copyWith({.binaryFile = std::optional<PickedFile>()});
        QVERIFY(!cleared.binaryFile && cleared.fileName == QStringLiteral("a.pdf"));
    }

    void sendsInOrder() {
        Harness h;
        auto course = h.loaded(homeworkCourse());
        h.gateway.on("POST", kAddFiles, FakeResponse::json(200, kUploaded));
        h.gateway.on("POST", kUserPractice, FakeResponse::json(200, R"({"data":true})"));
        // The body has CRLFs and boundary-like dashes, repeated 40 times. The exact comparison of
        // the part body later shows the bytes arrive whole and unchanged, not cut at something
        // that looks like a multipart boundary.
        const QByteArray bytes = QByteArray("%PDF-1.4 answer\r\n--not-a-boundary--\r\n").repeated(40);
        SendPracticeCubit cubit(course.get(), 31, collaborators(h));
        // The name holds a space and double quotes, so it tests quoting in the multipart header
        // and escaping in the JSON body.
        QVERIFY(pick(cubit, writeFile(QStringLiteral("پاسخ \"1\".pdf"), bytes)));
        cubit.setDescription(QStringLiteral("حل شده"));
        // before skips the requests h.loaded already made, so targetsSince and the request indexes
        // below see only this send.
        const int before = h.gateway.requests().size();

        cubit.uploadFileAndSendPractice();
        // The status turns to uploading at once, before the event loop runs, which is why the
        // repeat press and the cancel just below can be refused.
        QVERIFY(cubit.state().isUploading());
        // A second press while sending, and the cancel, do nothing.
        cubit.uploadFileAndSendPractice();
        cubit.closeForm();
        QVERIFY(cubit.state().isShowForm);
        QTRY_COMPARE(m_events.size(), 1);

        // Exactly the upload and then the submit; the repeat press added no second pair.
        QCOMPARE(h.targetsSince(before), (QList<QByteArray>{kAddFiles, kUserPractice}));
        const auto& upload = h.gateway.requests().at(before);
        // One part named ListFiles whose body is byte for byte the file.
        QVERIFY(upload.parts && upload.parts->size() == 1);
        QCOMPARE(upload.parts->at(0).name, QByteArray("ListFiles"));
        QCOMPARE(upload.parts->at(0).body, bytes);
        // The quote cannot end the parameter.
        QVERIFY(!upload.parts->at(0).fileName.contains('"'));
        // The upload carries a bearer token, so it is sent as an authorized request.
        QVERIFY(upload.header("Authorization").startsWith("Bearer "));
        // The url is the first upload entry's downloadUrl, and urlName is the picked name with its
        // quotes escaped for JSON.
        QCOMPARE(h.gateway.requests().at(before + 1).body,
                 QStringLiteral("{\"courseSessionFileId\":31,\"description\":\"حل شده\","
                                "\"url\":\"https://files.test/f1\",\"urlName\":\"پاسخ \\\"1\\\".pdf\"}")
                     .toUtf8());
        // The count before + 2 shows the success toast fired only after both requests had reached
        // the gateway.
        QCOMPARE(
            m_events,
            QStringList{QStringLiteral("success تمرین شما با موفقیت ارسال شد after %1").arg(before + 2)});

        // The form stays open for 200 ms, then the course is fetched again and the form closes and empties.
        // Meanwhile it is still busy: a press there would send the same homework again, and the cancel
        // does nothing either.
        QVERIFY(h.settle());
        // settled is the request count once the loop is idle, so the later refetch can be found
        // with targetsSince(settled).
        const int settled = h.gateway.requests().size();
        // At 199 ms, one short of the delay, the form must still be open and busy.
        h.clock.advance(199ms);
        QVERIFY(cubit.state().isShowForm);
        QVERIFY(cubit.state().isUploading());
        cubit.uploadFileAndSendPractice();
        cubit.closeForm();
        // settle drains anything the extra press or the cancel might have started; the three
        // counts show none did, and kSessionDetails is still the single read from h.loaded.
        QVERIFY(h.settle());
        QCOMPARE(h.count(kSessionDetails), 1);
        QCOMPARE(h.count(kAddFiles), 1);
        QCOMPARE(h.count(kUserPractice), 1);
        QVERIFY(cubit.state().isShowForm);
        // The last millisecond reaches 200 ms. The close happens during advance, before the
        // refetch has answered.
        h.clock.advance(1ms);
        QVERIFY(!cubit.state().isShowForm);
        QCOMPARE(cubit.state().uploadStatus, std::optional(SendStatus::completed));
        // After a send, description and fileName become empty strings rather than unset, while
        // binaryFile is cleared.
        QCOMPARE(cubit.state().description, std::optional(QString()));
        QVERIFY(!cubit.state().binaryFile);
        QCOMPARE(cubit.state().fileName, std::optional(QString()));
        // The refetch answers asynchronously, so the test waits for the second session read.
        QTRY_COMPARE(h.count(kSessionDetails), 2);
        QVERIFY(h.targetsSince(settled).contains(kSessionDetails));
    }

    // Nothing typed since the form was made goes as null; the name defaults to the file's own.
    void sendsAbsentDescription() {
        Harness h;
        auto course = h.loaded(homeworkCourse());
        h.gateway.on("POST", kAddFiles, FakeResponse::json(200, kUploaded));
        h.gateway.on("POST", kUserPractice, FakeResponse::json(200, R"({"data":true})"));
        SendPracticeCubit cubit(course.get(), 31, collaborators(h));
        // No setDescription call follows, which is what makes description go as null.
        QVERIFY(pick(cubit, writeFile(QStringLiteral("a.png"), "png")));
        cubit.uploadFileAndSendPractice();
        QTRY_COMPARE(h.count(kUserPractice), 1);
        QTRY_COMPARE(m_events.size(), 1);
        QCOMPARE(h.gateway.requests().last().body,
                 QByteArray(R"({"courseSessionFileId":31,"description":null,"url":"https://files.test/f1",)"
                            R"("urlName":"a.png"})"));
        // As after every answer sent, the form closes 200 ms later and the course is read again.
        const auto sentCourse = course->state().courseContentModel;
        // The state stays uploading until the clock reaches the 200 ms delay.
        QVERIFY(cubit.state().isUploading());
        h.clock.advance(200ms);
        QVERIFY(!cubit.state().isShowForm);
        QVERIFY(!cubit.state().isUploading());
        // Waiting for the model to differ waits for the refetch's answer to be applied, not just
        // for the request to be sent.
        QTRY_VERIFY(course->state().courseContentModel != sentCourse);
        QCOMPARE(h.count(kSessionDetails), 2);
    }

    // Each row scripts the upload and submit answers, then gives the targets expected in order and
    // the expected toast text, where an empty text means no toast.
    void failures_data() {
        QTest::addColumn<int>("uploadStatus");
        QTest::addColumn<QByteArray>("uploadBody");
        QTest::addColumn<int>("submitStatus");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<QString>("toast");

        const QList<QByteArray> uploadOnly{kAddFiles};
        const QList<QByteArray> both{kAddFiles, kUserPractice};
        // With a 400, the server's message becomes the toast text.
        QTest::newRow("upload refused") << 400 << QByteArray(R"({"message":"فایل بزرگ است"})") << 200
                                        << uploadOnly << QStringLiteral("فایل بزرگ است");
        // A 500 with no message gives a fixed text, the same one the refused submit below gets
        // from a body without a message.
        QTest::newRow("upload server error")
            << 500 << QByteArray("{}") << 200 << uploadOnly << QStringLiteral("خطای سمت مشتری");
        // An empty upload list stops before the submit and gives a generic text.
        QTest::newRow("empty upload list") << 200 << QByteArray(R"({"data":[]})") << 200 << uploadOnly
                                           << QStringLiteral("مشکلی پیش آمده است");
        QTest::newRow("submit refused")
            << 200 << kUploaded << 400 << both << QStringLiteral("خطای سمت مشتری");
        // Not a request error: no toast.
        QTest::newRow("upload not json") << 200 << QByteArray("<html>") << 200 << uploadOnly << QString();
    }
    void failures() {
        QFETCH(int, uploadStatus);
        QFETCH(QByteArray, uploadBody);
        QFETCH(int, submitStatus);
        QFETCH(QList<QByteArray>, sent);
        QFETCH(QString, toast);

        Harness h;
        auto course = h.loaded(homeworkCourse());
        h.gateway.on("POST", kAddFiles, FakeResponse::json(uploadStatus, uploadBody));
        h.gateway.on("POST", kUserPractice, FakeResponse::json(submitStatus, R"({"data":false})"));
        SendPracticeCubit cubit(course.get(), 31, collaborators(h));
        QVERIFY(pick(cubit, writeFile(QStringLiteral("a.pdf"), "answer")));
        cubit.setDescription(QStringLiteral("متن"));
        const int before = h.gateway.requests().size();
        cubit.uploadFileAndSendPractice();
        // Every failure ends with status completed rather than staying in uploading.
        QTRY_COMPARE(cubit.state().uploadStatus, std::optional(SendStatus::completed));
        QVERIFY(h.settle());
        // Only the first sent.size() targets are checked; anything the harness adds later is not
        // constrained.
        QCOMPARE(h.targetsSince(before).mid(0, sent.size()), sent);
        // The submit is counted as 1 only in rows that expect it, and 0 otherwise.
        QCOMPARE(h.count(kUserPractice), int(sent.contains(kUserPractice)));
        QCOMPARE(
            m_events,
            toast.isEmpty()
                ? QStringList()
                : QStringList{QStringLiteral("error %1 after %2").arg(toast).arg(before + int(sent.size()))});
        // The form keeps its values and the buttons work again: no refetch, no close.
        h.clock.advance(1s);
        // One second is well past 200 ms, yet the form stays open, because the delay, close and
        // refetch follow only a success.
        QVERIFY(cubit.state().isShowForm);
        QCOMPARE(cubit.state().description, std::optional(QStringLiteral("متن")));
        QCOMPARE(cubit.state().fileName, std::optional(QStringLiteral("a.pdf")));
        QCOMPARE(h.count(kSessionDetails), 1);
        // A new send works, so the busy state was released; it uploads again, which brings
        // AddFiles to 2.
        cubit.uploadFileAndSendPractice();
        QTRY_COMPARE(h.count(kAddFiles), 2);
        QTRY_COMPARE(cubit.state().uploadStatus, std::optional(SendStatus::completed));
        cubit.closeForm();
        QTRY_VERIFY(!cubit.state().isShowForm);
    }

    void sendWithoutFile() {
        Harness h;
        auto course = h.loaded(homeworkCourse());
        SendPracticeCubit cubit(course.get(), 31, collaborators(h));
        cubit.showForm();
        const int before = h.gateway.requests().size();
        // With no file, the cubit sets the error flag, leaves the status unset and fires the toast
        // at once, before any request.
        cubit.uploadFileAndSendPractice();
        QCOMPARE(cubit.state().isShowErrorFileSelector, std::optional(true));
        QVERIFY(!cubit.state().uploadStatus);
        QCOMPARE(
            m_events,
            QStringList{QStringLiteral("error بارگذاری فایل تمرین اجباری می باشد after %1").arg(before)});
        QVERIFY(h.settle());
        // Nothing but kSentinel comes after before, so the cubit posted nothing.
        QCOMPARE(h.targetsSince(before), QList<QByteArray>{kSentinel});

        // Picking clears the red frame at once, even when the dialog is cancelled.
        cubit.pickFile();
        // The flag clears at once, before the dialog coroutine has even run, which is only awaited
        // on the next line.
        QCOMPARE(cubit.state().isShowErrorFileSelector, std::optional(false));
        QTRY_COMPARE(m_dialogs, 1);
        QVERIFY(!cubit.state().binaryFile);
        // So does reopening the form.
        cubit.uploadFileAndSendPractice();
        QCOMPARE(cubit.state().isShowErrorFileSelector, std::optional(true));
        cubit.closeForm();
        // Cancelling leaves the flag set, and only showForm resets it.
        QCOMPARE(cubit.state().isShowErrorFileSelector, std::optional(true));
        cubit.showForm();
        QCOMPARE(cubit.state().isShowErrorFileSelector, std::optional(false));
    }

    void pickAndCancel() {
        Harness h;
        auto course = h.loaded(homeworkCourse());
        SendPracticeCubit cubit(course.get(), 31, collaborators(h));
        QVERIFY(pick(cubit, writeFile(QStringLiteral("first.pdf"), "12345")));
        // size is the file's byte count, 5 for "12345".
        QCOMPARE(cubit.state().binaryFile->size, 5);
        QCOMPARE(cubit.state().fileName, std::optional(QStringLiteral("first.pdf")));

        // A cancelled dialog or a file that cannot be read keeps the earlier pick.
        m_picked.clear();
        cubit.pickFile();
        QTRY_COMPARE(m_dialogs, 2);
        // No file was ever written at this path, so reading it fails after the dialog returns.
        m_picked = m_dir.filePath(QStringLiteral("missing.pdf"));
        cubit.pickFile();
        QTRY_COMPARE(m_dialogs, 3);
        QCOMPARE(cubit.state().fileName, std::optional(QStringLiteral("first.pdf")));

        // Cancel empties the form.
        cubit.setDescription(QStringLiteral("x"));
        cubit.closeForm();
        // Cancelling outside a send sets the status to completed, hides the form, drops the file
        // and empties the description to an empty string.
        QCOMPARE(cubit.state().uploadStatus, std::optional(SendStatus::completed));
        QVERIFY(!cubit.state().isShowForm && !cubit.state().binaryFile);
        QCOMPARE(cubit.state().description, std::optional(QString()));
    }

    // A file removed after it was picked fails before anything is sent, with the toast.
    void pickedFileGone() {
        Harness h;
        auto course = h.loaded(homeworkCourse());
        SendPracticeCubit cubit(course.get(), 31, collaborators(h));
        const QString path = writeFile(QStringLiteral("gone.pdf"), "x");
        QVERIFY(pick(cubit, path));
        // The file goes after the pick, so the failure can only come when the send tries to read
        // it.
        QVERIFY(QFile::remove(path));
        const int before = h.gateway.requests().size();
        cubit.uploadFileAndSendPractice();
        QTRY_COMPARE(cubit.state().uploadStatus, std::optional(SendStatus::completed));
        QVERIFY(h.settle());
        // The read fails before the upload, so only kSentinel appears, and the generic error toast
        // fires with the count unchanged.
        QCOMPARE(h.targetsSince(before), QList<QByteArray>{kSentinel});
        QCOMPARE(m_events, QStringList{QStringLiteral("error مشکلی پیش آمده است after %1").arg(before)});
    }
};

// QTEST_GUILESS_MAIN creates no GUI application, which is enough because the dialog here is the
// lambda above.
QTEST_GUILESS_MAIN(TestSendPractice)
#include "tst_send_practice.moc"
