// The file download against the fake gateway: exact bytes through a fake save dialog, errors that save
// nothing, the file-name rule, the stall limit and the log line without the query.
#include "app_services/app_services.h"
#include "fake_clock.h"
#include "fake_gateway.h"
#include "kit_window.h"
#include "qml_warnings.h"
#include "run_task.h"
#include "stdout_capture.h"

#include "orvanta/services/download/file_download.h"

#include "engine/service_registry.h"
#include "engine/services/file_dialog_service.h"
#include "zentrel_snakebar/toast_center.h"
#include "zentrel_widgets/reply_inactivity_guard.h"

#include <QCoroTask>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace app_services;
using namespace orvanta::services::download;
using namespace zentrel_snakebar;
using namespace zentrel_widgets;

using namespace std::chrono_literals;

namespace {

const QString errorText = QStringLiteral("مشکلی پیش آمده است");

// Answers the save dialog with a path in a folder of the test's own, or cancels.
class FakeFileDialogs : public engine::FileDialogService {
public:
    QStringList suggestions;
    std::optional<QString> answer;

    QCoro::Task<std::optional<PickedFile>> openFile(QString, QStringList) override { co_return std::nullopt; }
    QCoro::Task<std::optional<QString>> saveFile(QString suggestedName, QStringList) override {
        suggestions.append(suggestedName);
        co_return answer;
    }
};

QByteArray randomBytes(int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes) {
        byte = char(QRandomGenerator::global()->bounded(256));
    }
    return bytes;
}

// A reply that only moves when the test says so.
class ScriptedReply : public QNetworkReply {
public:
    int aborts = 0;
    ScriptedReply() { open(QIODevice::ReadOnly); }
    void abort() override {
        ++aborts;
        setError(OperationCanceledError, QStringLiteral("aborted"));
        setFinished(true);
        emit finished();
    }
    void bytesArrived(qint64 total) { emit downloadProgress(total, -1); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
};

QStringList toastMessages() {
    QStringList messages;
    ToastCenter& toasts = app_services::AppServices::instance().toasts();
    for (int row = 0; row < toasts.rowCount(); ++row) {
        messages.append(toasts.data(toasts.index(row), ToastCenter::MessageRole).toString());
    }
    return messages;
}

} // namespace

class TestDownload : public QObject {
    Q_OBJECT

    testing_support::FakeClock m_clock;
    engine::ServiceRegistry m_services;
    FakeFileDialogs m_dialogs;
    std::unique_ptr<KitWindow> m_window;
    std::unique_ptr<QTemporaryDir> m_folder;

    QString savePath() const { return m_folder->filePath(QStringLiteral("saved.bin")); }

private slots:
    void initTestCase() {
        app_services::AppServices::instance().useClock(&m_clock);
        m_services.add<engine::FileDialogService>(&m_dialogs);
        app_services::AppServices::instance().setPlatformServices(&m_services);
        // Toasts need a screen to show on.
        m_window = std::make_unique<KitWindow>();
        QVERIFY(m_window->load("ToastOverlay {}", 900, 500));
    }
    void cleanupTestCase() {
        m_window.reset();
        app_services::AppServices::reset();
    }
    void init() {
        m_folder = std::make_unique<QTemporaryDir>();
        m_dialogs.suggestions.clear();
        m_dialogs.answer = savePath();
    }
    void cleanup() { app_services::AppServices::instance().toasts().clear(); }

    void okSavesTheExactBytes() {
        testing_support::FakeGateway gateway;
        const QByteArray body = randomBytes(300 * 1024);
        gateway.on("GET", "/files/report.pdf?sig=secret-token",
                   testing_support::FakeResponse::text(200, body, "application/pdf"));
        StdoutCapture out;
        QVERIFY(runToEnd(orvanta::services::download::download(
            gateway.baseUrl() + "/files/report.pdf?sig=secret-token", QStringLiteral("گزارش.pdf"))));
        const QByteArray printed = out.text();

        QCOMPARE(m_dialogs.suggestions, QStringList{QStringLiteral("گزارش.pdf")});
        QFile saved(savePath());
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), body);
        QVERIFY(toastMessages().isEmpty());
        QCOMPARE(printed, ("start download " + gateway.baseUrl() + "/files/report.pdf\n🐞\n").toUtf8());
        QVERIFY(!printed.contains("secret-token"));

        // A plain request: nothing of the gateway's session goes with it.
        QCOMPARE(gateway.requestCount(), 1);
        const testing_support::RecordedRequest& request = gateway.requests().first();
        QCOMPARE(request.method, QByteArray("GET"));
        for (const char* header : {"authorization", "x-clientid", "x-device", "cookie"}) {
            QVERIFY2(!request.hasHeader(header), header);
        }
    }

    void anExistingFileIsReplaced() {
        testing_support::FakeGateway gateway;
        gateway.on("GET", "/f", testing_support::FakeResponse::text(200, "new content", "text/plain"));
        QFile old(savePath());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older and longer content");
        old.close();
        QVERIFY(runToEnd(
            orvanta::services::download::download(gateway.baseUrl() + "/f", QStringLiteral("f.txt"))));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("new content"));
    }

    void failuresSaveNothingAndShowTheErrorToast_data() {
        QTest::addColumn<testing_support::FakeResponse>("response");
        QTest::newRow("404") << testing_support::FakeResponse::text(404, "<html>not found</html>",
                                                                    "text/html");
        QTest::newRow("500") << testing_support::FakeResponse::json(500, R"({"message":"x"})");
        QTest::newRow("302 without location") << testing_support::FakeResponse::text(302, "", "text/plain");
        QTest::newRow("closed before status") << testing_support::FakeResponse::closeBeforeStatus();
        QTest::newRow("truncated body") << testing_support::FakeResponse::truncated(200, "partial");
    }
    void failuresSaveNothingAndShowTheErrorToast() {
        QFETCH(testing_support::FakeResponse, response);
        testing_support::FakeGateway gateway;
        gateway.on("GET", "/files/a.pdf", response);
        QVERIFY(runToEnd(orvanta::services::download::download(gateway.baseUrl() + "/files/a.pdf",
                                                               QStringLiteral("a.pdf"))));
        // Qt's client sends an idempotent GET once more when the first connection closes before any answer.
        QVERIFY(gateway.requestCount() >= 1);
        QVERIFY(m_dialogs.suggestions.isEmpty());
        QVERIFY(!QFile::exists(savePath()));
        QCOMPARE(toastMessages(), QStringList{errorText});
    }

    void aStallEndsAfterThirtySecondsWithoutBytes() {
        testing_support::FakeGateway gateway;
        auto held = testing_support::FakeResponse::text(200, "late", "text/plain");
        held.hold = true;
        gateway.on("GET", "/slow", held);
        bool done = false;
        [](QString address, bool& done) -> QCoro::Task<> {
            co_await orvanta::services::download::download(address, QStringLiteral("slow.txt"));
            done = true;
        }(gateway.baseUrl() + "/slow", done);
        QVERIFY(gateway.waitForRequests(1));
        m_clock.advance(29s);
        QVERIFY(!done);
        m_clock.advance(1s);
        QTRY_VERIFY(done);
        QVERIFY(m_dialogs.suggestions.isEmpty());
        QCOMPARE(toastMessages(), QStringList{errorText});
    }

    // Quiet time is steady time: a wall clock set forward does not end a download that is moving, and
    // one set back does not keep a dead one alive.
    void bytesKeepADownloadAlive_data() {
        QTest::addColumn<int>("wallJumpMinutes");
        QTest::newRow("wall clock left alone") << 0;
        QTest::newRow("wall clock set forward an hour") << 60;
        QTest::newRow("wall clock set back an hour") << -60;
    }
    void bytesKeepADownloadAlive() {
        QFETCH(int, wallJumpMinutes);
        ScriptedReply reply;
        auto* guard = new zentrel_widgets::ReplyInactivityGuard(&reply, 30s);
        m_clock.advance(20s);
        reply.bytesArrived(1024);
        m_clock.setWallClockBy(std::chrono::minutes(wallJumpMinutes));
        m_clock.advance(20s);
        reply.bytesArrived(2048);
        m_clock.advance(29s);
        QCOMPARE(reply.aborts, 0);
        m_clock.advance(1s);
        QCOMPARE(reply.aborts, 1);
        QVERIFY(guard->timedOut());
        QCOMPARE(m_clock.pending(), 0);
    }

    void suggestedNameHasNoSlashes() {
        testing_support::FakeGateway gateway;
        gateway.on("GET", "/f", testing_support::FakeResponse::text(200, "x", "text/plain"));
        QVERIFY(runToEnd(orvanta::services::download::download(gateway.baseUrl() + "/f",
                                                               QStringLiteral("../term 1/notes\\part.pdf"))));
        QCOMPARE(m_dialogs.suggestions, QStringList{QStringLiteral(".._term 1_notes_part.pdf")});
    }

    void cancelledDialogSavesNothing() {
        testing_support::FakeGateway gateway;
        gateway.on("GET", "/f", testing_support::FakeResponse::text(200, "x", "text/plain"));
        m_dialogs.answer = std::nullopt;
        StdoutCapture out;
        QVERIFY(runToEnd(
            orvanta::services::download::download(gateway.baseUrl() + "/f", QStringLiteral("f.txt"))));
        QCOMPARE(m_dialogs.suggestions.size(), 1);
        QVERIFY(!out.text().contains("🐞"));
        QVERIFY(toastMessages().isEmpty());
        QVERIFY(QDir(m_folder->path()).isEmpty());
    }

    void aFailedWriteLeavesNothingAndShowsTheErrorToast() {
        m_dialogs.answer = m_folder->filePath(QStringLiteral("missing-folder/saved.bin"));
        QVERIFY(runToEnd(orvanta::services::download::saveAs("bytes", QStringLiteral("saved.bin"))));
        QVERIFY(QDir(m_folder->path()).isEmpty());
        QCOMPARE(toastMessages(), QStringList{errorText});
    }

    void onlyWebAddressesAreFetched_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("file") << "file:///etc/passwd";
        QTest::newRow("ftp") << "ftp://files.example.com/a.pdf";
        QTest::newRow("javascript") << "javascript:alert(1)";
        QTest::newRow("empty") << "";
        QTest::newRow("relative") << "/files/a.pdf";
    }
    void onlyWebAddressesAreFetched() {
        QFETCH(QString, address);
        QVERIFY(runToEnd(orvanta::services::download::download(address, QStringLiteral("a.pdf"))));
        QVERIFY(m_dialogs.suggestions.isEmpty());
        QCOMPARE(toastMessages(), QStringList{errorText});
    }

    void logLineHidesSecrets_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("logged");
        // clang-format off
        QTest::newRow("query") << "https://cdn.example.com/a.pdf?X-Amz-Signature=abc"
                               << "https://cdn.example.com/a.pdf";
        QTest::newRow("fragment") << "https://cdn.example.com/a.pdf#t=1" << "https://cdn.example.com/a.pdf";
        QTest::newRow("user info") << "https://user:pass@cdn.example.com/a.pdf" << "https://cdn.example.com/a.pdf";
        QTest::newRow("plain") << "https://cdn.example.com/files/a.pdf" << "https://cdn.example.com/files/a.pdf";
        // clang-format on
    }
    void logLineHidesSecrets() {
        QFETCH(QString, address);
        QFETCH(QString, logged);
        QCOMPARE(orvanta::services::download::addressForLog(address), logged);
    }
};

LUMORA_QML_TEST_MAIN(TestDownload)
#include "tst_download.moc"
