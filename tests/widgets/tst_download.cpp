// The file download against the fake gateway: exact bytes through a fake save dialog, errors that save
// nothing, the file-name rule, the stall limit and the log line without the query.
#include "app_services/app_services.h"
#include "fake_clock.h"
#include "fake_gateway.h"
#include "kit_window.h"
#include "process_memory.h"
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

#include <sys/stat.h>

using namespace app_services;
using namespace orvanta::services::download;
using namespace zentrel_snakebar;
using namespace zentrel_widgets;

using namespace std::chrono_literals;

namespace {

const QString errorText = QStringLiteral("مشکلی پیش آمده است");

// Answers the save dialog with a path in a folder of the test's own, or cancels; or, as a learner who
// takes the name offered, with that name in `offeredIn`.
class FakeFileDialogs : public engine::FileDialogService {
public:
    QStringList suggestions;
    std::optional<QString> answer;
    std::optional<QString> offeredIn;
    // Runs while the dialog is open.
    std::function<void()> whileOpen;

    QCoro::Task<std::optional<PickedFile>> openFile(QString, QStringList) override { co_return std::nullopt; }
    QCoro::Task<std::optional<QString>> saveFile(QString suggestedName, QStringList) override {
        suggestions.append(suggestedName);
        if (whileOpen) {
            whileOpen();
        }
        std::optional<QString> chosen = offeredIn ? QDir(*offeredIn).filePath(suggestedName) : answer;
        co_return chosen;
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

int fileMode(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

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
    // The process's temporary folder while the test runs, so what the download leaves there is its own.
    QTemporaryDir m_temp;

    QString savePath() const { return m_folder->filePath(QStringLiteral("saved.bin")); }
    QStringList downloadTemporaries() const {
        return QDir(m_temp.path())
            .entryList({QStringLiteral("lumora-download-*")}, QDir::Files | QDir::Hidden);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_temp.isValid());
        qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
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
        m_dialogs.offeredIn.reset();
        m_dialogs.whileOpen = nullptr;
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

    // The name the dialog offers is the name the file is written under: nothing that would cut the written
    // name short, draw it otherwise than it is stored, or name a device instead of a file.
    void offeredNameIsTheNameWritten_data() {
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QString>("offered");
        const QString nul(QChar(0));
        const QString longPersian = QString(300, QChar(0x628)) + QStringLiteral(".pdf"); // 2 bytes each
        // clang-format off
        QTest::newRow("NUL inside") << "a" + nul + "b.txt" << "ab.txt";
        QTest::newRow("NUL before a second extension") << "x.exe" + nul + ".pdf" << "x.exe.pdf";
        QTest::newRow("other controls") << QStringLiteral("tab\tline\r\nbell\x07.txt") << "tablinebell.txt";
        QTest::newRow("right-to-left override") << QStringLiteral("\u202Eevil.exe\u202C") << "evil.exe";
        QTest::newRow("override hiding the extension") << QStringLiteral("invoice\u202Efdp.exe")
                                                        << "invoicefdp.exe";
        QTest::newRow("isolates and embeddings") << QStringLiteral("\u2066\u202Aa\u202C\u2069.pdf") << "a.pdf";
        QTest::newRow("device") << "CON" << "CON_";
        QTest::newRow("device with an extension") << "nul.txt" << "nul_.txt";
        QTest::newRow("serial port") << "com1.tar.gz" << "com1_.tar.gz";
        QTest::newRow("printer port") << "LPT9.pdf" << "LPT9_.pdf";
        QTest::newRow("not a device") << "CONSOLE.txt" << "CONSOLE.txt";
        QTest::newRow("alternate stream") << "a:b.txt" << "a_b.txt";
        QTest::newRow("trailing dot and space") << "report.pdf. " << "report.pdf";
        QTest::newRow("Persian name") << "جزوه جلسه ۳.pdf" << "جزوه جلسه ۳.pdf";
        QTest::newRow("long, keeping its extension") << longPersian << QString(125, QChar(0x628)) + ".pdf";
        QTest::newRow("long, without extension") << QString(300, u'a') << QString(255, u'a');
        // clang-format on
    }
    void offeredNameIsTheNameWritten() {
        QFETCH(QString, suggested);
        QFETCH(QString, offered);
        testing_support::FakeGateway gateway;
        gateway.on("GET", "/f", testing_support::FakeResponse::text(200, "content", "text/plain"));
        m_dialogs.offeredIn = m_folder->path();
        QVERIFY(runToEnd(orvanta::services::download::download(gateway.baseUrl() + "/f", suggested)));
        QCOMPARE(m_dialogs.suggestions, QStringList{offered});
        QVERIFY(offered.toUtf8().size() <= 255);
        const QStringList written =
            QDir(m_folder->path())
                .entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QCOMPARE(written, QStringList{offered});
        QFile saved(m_folder->filePath(offered));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("content"));
    }

    // A large file goes to disk as it arrives, never whole into memory; the file saved is the learner's
    // document, made as any new document is, and nothing of it is left elsewhere.
    void largeDownloadGoesToDiskAsItArrives() {
        constexpr qint64 size = 100LL * 1024 * 1024;
        testing_support::FakeGateway gateway;
        gateway.on(
            "GET", "/files/video-lesson.zip",
            testing_support::FakeResponse::streamed(200, "PK", {.bytes = size, .announceLength = true}));
        // The file the body waits in may have no name (the system's unnamed temporary files): it is found
        // by what the process has open in the temporary folder.
        QList<int> modesWhileOpen;
        m_dialogs.whileOpen = [this, &modesWhileOpen] {
            for (const QFileInfo& open :
                 QDir(QStringLiteral("/proc/self/fd"))
                     .entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
                if (open.symLinkTarget().startsWith(m_temp.path() + QLatin1Char('/'))) {
                    modesWhileOpen << fileMode(open.absoluteFilePath());
                }
            }
        };
        QVERIFY(testing_support::resetPeakResident());
        const qint64 before = testing_support::peakResidentKiB();
        QVERIFY(runToEnd(orvanta::services::download::download(gateway.baseUrl() + "/files/video-lesson.zip",
                                                               QStringLiteral("lesson.zip")),
                         60000));
        const qint64 grown = testing_support::peakResidentKiB() - before;
        QVERIFY2(grown < 48 * 1024, qPrintable(QStringLiteral("the peak grew by %1 KiB").arg(grown)));
        QCOMPARE(QFileInfo(savePath()).size(), size);
        QVERIFY(toastMessages().isEmpty());
        QCOMPARE(modesWhileOpen, QList<int>{0600});
        QCOMPARE(downloadTemporaries(), QStringList());
        const mode_t mask = ::umask(0);
        ::umask(mask);
        QCOMPARE(fileMode(savePath()), 0666 & ~mask);
    }

    // The document the PDF view shows: written as it arrives, readable by the learner alone, and not
    // fetched past its cap, whether the answer says its length up front or not.
    void documentFetch_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("announced");
        QTest::addColumn<bool>("fetched");
        constexpr qint64 cap = orvanta::services::download::documentSizeLimit;
        QTest::newRow("small") << qint64(64 * 1024) << true << true;
        QTest::newRow("announced past the cap") << cap + 1 << true << false;
        QTest::newRow("chunked without end") << qint64(-1) << false << false;
    }
    void documentFetch() {
        QFETCH(qint64, bytes);
        QFETCH(bool, announced);
        QFETCH(bool, fetched);
        testing_support::FakeGateway gateway;
        gateway.on("GET", "/files/lesson.pdf",
                   testing_support::FakeResponse::streamed(200, "%PDF-1.4",
                                                           {.bytes = bytes, .announceLength = announced}));
        const QString path = m_folder->filePath(QStringLiteral("document.pdf"));
        bool result = !fetched;
        QVERIFY(runToEnd(
            [](QString address, QString path, bool& result) -> QCoro::Task<> {
                result = co_await orvanta::services::download::fetchToFile(address, path);
            }(gateway.baseUrl() + "/files/lesson.pdf", path, result),
            60000));
        QCOMPARE(result, fetched);
        QCOMPARE(fileMode(path), 0600);
        if (fetched) {
            QCOMPARE(QFileInfo(path).size(), bytes);
            return;
        }
        QTRY_COMPARE(gateway.streamingCount(), 0); // nothing more of it comes in
        QVERIFY(gateway.streamedBytes() < orvanta::services::download::documentSizeLimit + 16 * 1024 * 1024);
        QVERIFY(QFileInfo(path).size() <= orvanta::services::download::documentSizeLimit);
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
        QCOMPARE(downloadTemporaries(), QStringList());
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
