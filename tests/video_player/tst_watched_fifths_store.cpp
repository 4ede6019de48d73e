// The watched-fifths store on real SQLite files in a temporary folder: storing and reading, durability,
// boxes per learner, values other writers left, schema migration and failures.
#include "orvanta/cubits/video_player/schema_migration.h"
#include "orvanta/cubits/video_player/watched_fifths_store.h"

#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <memory>

using namespace orvanta::cubits::video_player;

using orvanta::cubits::video_player::SchemaStep;
using orvanta::cubits::video_player::StoreError;
using orvanta::cubits::video_player::WatchedFifthsStore;

namespace {

// A second, plain connection to the same file: what another program (or a later run) sees.
class RawDatabase {
public:
    explicit RawDatabase(const QString& path) {
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) != SQLITE_OK) {
            qFatal("cannot open %s", qPrintable(path));
        }
    }
    ~RawDatabase() { sqlite3_close_v2(m_db); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    [[nodiscard]] sqlite3* handle() const { return m_db; }

    bool exec(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // The first column of the first row, as text ("" when there is none).
    QString scalar(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        QString value;
        if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        }
        sqlite3_finalize(statement);
        return value;
    }

    int userVersion() { return scalar("PRAGMA user_version").toInt(); }

private:
    sqlite3* m_db = nullptr;
};

const QString learner = QStringLiteral("learner-7");
const QString box = WatchedFifthsStore::boxName(learner, 42);

// Every message logged while a test runs.
QStringList logged;
void captureMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    logged.append(message);
}

} // namespace

class TestWatchedFifthsStore : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_path = m_dir->filePath(QStringLiteral("watched_fifths.sqlite"));
        logged.clear();
        qInstallMessageHandler(captureMessage);
    }

    // Failures are logged, but never with the learner's box or the file's path (it holds the user name).
    void cleanup() {
        qInstallMessageHandler(nullptr);
        for (const QString& message : std::as_const(logged)) {
            QVERIFY2(!message.contains(learner) && !message.contains(m_dir->path()), qPrintable(message));
        }
    }

    void storeAndRead() {
        WatchedFifthsStore store(m_path);
        QVERIFY(!store.isOpen());
        QVERIFY2(store.open(), qPrintable(store.lastError().message));
        QVERIFY(store.isOpen());
        QCOMPARE(store.fifths(box), QList<int>());

        QVERIFY(store.addFifth(box, 3));
        QVERIFY(store.addFifth(box, 1));
        QVERIFY(store.addFifth(box, 3));
        QCOMPARE(store.fifths(box), (QList<int>{1, 3}));

        RawDatabase raw(m_path);
        QCOMPARE(raw.scalar("PRAGMA journal_mode"), QStringLiteral("wal"));
        QCOMPARE(raw.userVersion(), WatchedFifthsStore::schemaVersion());
        QCOMPARE(raw.scalar("SELECT count(*) FROM watched_fifths"), QStringLiteral("2"));
    }

    // A fifth reported stored is committed at once: another connection sees it while the store is still
    // open, and a later run reads it back.
    void survivesCloseAndReopen() {
        {
            WatchedFifthsStore store(m_path);
            QVERIFY(store.open());
            QVERIFY(store.addFifth(box, 2));
            RawDatabase other(m_path);
            QCOMPARE(other.scalar("SELECT fifth FROM watched_fifths"), QStringLiteral("2"));
            QVERIFY(store.addFifth(box, 5));
        }
        WatchedFifthsStore reopened(m_path);
        QVERIFY(reopened.open());
        QCOMPARE(reopened.fifths(box), (QList<int>{2, 5}));
        QVERIFY(reopened.addFifth(box, 1));
        reopened.close();
        QVERIFY(!reopened.isOpen());
        QVERIFY(reopened.open());
        QCOMPARE(reopened.fifths(box), (QList<int>{1, 2, 5}));
    }

    // Boxes are kept per learner and file; box names reach SQLite only as bound values.
    void boxesPerLearnerAndFile() {
        QCOMPARE(WatchedFifthsStore::boxName(QStringLiteral("a1b2"), 17), QStringLiteral("a1b2:17"));
        QCOMPARE(WatchedFifthsStore::boxName(QStringLiteral("a1b2"), 0), QStringLiteral("a1b2:0"));

        WatchedFifthsStore store(m_path);
        QVERIFY(store.open());
        const QString first = WatchedFifthsStore::boxName(QStringLiteral("first"), 9);
        const QString second = WatchedFifthsStore::boxName(QStringLiteral("second"), 9);
        const QString otherFile = WatchedFifthsStore::boxName(QStringLiteral("first"), 10);
        const QString hostile = QStringLiteral("x'); DROP TABLE watched_fifths; --:9");
        QVERIFY(store.addFifth(first, 4));
        QVERIFY(store.addFifth(hostile, 1));
        QCOMPARE(store.fifths(first), QList<int>{4});
        QCOMPARE(store.fifths(second), QList<int>());
        QCOMPARE(store.fifths(otherFile), QList<int>());
        QCOMPARE(store.fifths(hostile), QList<int>{1});
        QCOMPARE(store.fifths(QStringLiteral("first")), QList<int>());
    }

    // Rows that are not whole numbers from 1 to 5 (another writer, a damaged file) do not count.
    void ignoresOtherValues() {
        {
            WatchedFifthsStore store(m_path);
            QVERIFY(store.open());
            QVERIFY(store.addFifth(box, 3));
        }
        RawDatabase raw(m_path);
        const QString insert =
            QStringLiteral("INSERT INTO watched_fifths (box, fifth) VALUES ('%1', 0), ('%1', 6), "
                           "('%1', -1), ('%1', 'x'), ('%1', 2.5), ('%1', 4294967297)")
                .arg(box);
        QVERIFY(raw.exec(insert.toUtf8().constData()));

        WatchedFifthsStore store(m_path);
        QVERIFY(store.open());
        QCOMPARE(store.fifths(box), QList<int>{3});
    }

    // A file at an older schema version (here one that another program started) is brought up to date
    // and keeps what it held.
    void migratesFromOlderVersion() {
        {
            RawDatabase raw(m_path);
            QVERIFY(raw.exec("CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('kept')"));
            QCOMPARE(raw.userVersion(), 0);
        }
        WatchedFifthsStore store(m_path);
        QVERIFY2(store.open(), qPrintable(store.lastError().message));
        QVERIFY(store.addFifth(box, 2));
        QCOMPARE(store.fifths(box), QList<int>{2});

        RawDatabase raw(m_path);
        QCOMPARE(raw.userVersion(), WatchedFifthsStore::schemaVersion());
        QCOMPARE(raw.scalar("SELECT text FROM notes"), QStringLiteral("kept"));
    }

    void openFailures_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("versionAfter"); // -1: no file to look at
        QTest::newRow("not a database") << "garbage" << SQLITE_NOTADB << -1;
        QTest::newRow("folder missing") << "no folder" << SQLITE_CANTOPEN << -1;
        QTest::newRow("newer schema") << "newer" << SQLITE_MISMATCH << 99;
        // The update fails: the file keeps its version and what it held.
        QTest::newRow("update fails") << "conflict" << SQLITE_ERROR << 0;
    }
    void openFailures() {
        QFETCH(QString, setup);
        QFETCH(int, code);
        QFETCH(int, versionAfter);
        QString path = m_path;
        if (setup == u"garbage") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'x'));
        } else if (setup == u"no folder") {
            path = m_dir->filePath(QStringLiteral("missing/watched_fifths.sqlite"));
        } else if (setup == u"newer") {
            QVERIFY(RawDatabase(path).exec("CREATE TABLE later (x); PRAGMA user_version = 99"));
        } else if (setup == u"conflict") {
            QVERIFY(RawDatabase(path).exec("CREATE VIEW watched_fifths AS SELECT 1 AS fifth"));
        }

        WatchedFifthsStore store(path);
        QVERIFY(!store.open());
        QVERIFY(!store.isOpen());
        QCOMPARE(store.lastError().code, code);
        QVERIFY(!store.lastError().message.isEmpty());
        QVERIFY(!store.addFifth(box, 1));
        QCOMPARE(store.lastError().code, SQLITE_MISUSE);
        QVERIFY(!store.fifths(box));

        if (versionAfter >= 0) {
            RawDatabase raw(path);
            QCOMPARE(raw.userVersion(), versionAfter);
            QCOMPARE(raw.scalar("SELECT type FROM sqlite_master WHERE name = 'watched_fifths'"),
                     versionAfter == 0 ? QStringLiteral("view") : QString());
        }
    }

    // A write that does not reach the file is reported, and the store keeps working for what it can.
    void writeFailures() {
        WatchedFifthsStore store(m_path);
        QVERIFY(store.open());
        QVERIFY(!store.addFifth(box, 0));
        QCOMPARE(store.lastError().code, SQLITE_RANGE);
        QVERIFY(!store.addFifth(box, 6));
        QCOMPARE(store.fifths(box), QList<int>());

        RawDatabase other(m_path);
        QVERIFY(other.exec("DROP TABLE watched_fifths"));
        QVERIFY(!store.addFifth(box, 1));
        QCOMPARE(store.lastError().code, SQLITE_ERROR);
        QVERIFY2(store.lastError().message.contains(u"no such table"), qPrintable(store.lastError().message));
        QVERIFY(!store.fifths(box));
    }

    // The migration runner over several versions: pending steps run in order, in one transaction.
    void migrationSteps() {
        static constexpr std::array<SchemaStep, 3> steps = {{
            {"CREATE TABLE t (a INTEGER); INSERT INTO t VALUES (1)"},
            {"ALTER TABLE t ADD COLUMN b TEXT; UPDATE t SET b = 'two'"},
            {"CREATE TABLE u (c INTEGER); INSERT INTO u VALUES (3)"},
        }};
        RawDatabase raw(m_path);
        StoreError error;
        QVERIFY(orvanta::cubits::video_player::migrateSchema(raw.handle(), std::span(steps).first(1), error));
        QCOMPARE(raw.userVersion(), 1);
        QVERIFY(raw.exec("INSERT INTO t VALUES (10)"));

        QVERIFY2(orvanta::cubits::video_player::migrateSchema(raw.handle(), steps, error),
                 qPrintable(error.message));
        QCOMPARE(raw.userVersion(), 3);
        QCOMPARE(raw.scalar("SELECT group_concat(a || b, ',') FROM t"), QStringLiteral("1two,10two"));
        QCOMPARE(raw.scalar("SELECT c FROM u"), QStringLiteral("3"));
        // Up to date: nothing runs again.
        QVERIFY(orvanta::cubits::video_player::migrateSchema(raw.handle(), steps, error));
        QCOMPARE(raw.scalar("SELECT count(*) FROM u"), QStringLiteral("1"));
    }

    void migrationRollsBack() {
        static constexpr std::array<SchemaStep, 3> steps = {{
            {"CREATE TABLE t (a INTEGER); INSERT INTO t VALUES (1)"},
            {"ALTER TABLE t ADD COLUMN b TEXT; UPDATE t SET b = 'two'"},
            {"CREATE TABLE u (c INTEGER); INSERT INTO missing VALUES (3)"},
        }};
        RawDatabase raw(m_path);
        StoreError error;
        QVERIFY(orvanta::cubits::video_player::migrateSchema(raw.handle(), std::span(steps).first(1), error));

        QVERIFY(!orvanta::cubits::video_player::migrateSchema(raw.handle(), steps, error));
        QCOMPARE(error.code, SQLITE_ERROR);
        QVERIFY2(error.message.contains(u"version 3"), qPrintable(error.message));
        QCOMPARE(raw.userVersion(), 1);
        QCOMPARE(raw.scalar("SELECT count(*) FROM sqlite_master WHERE name = 'u'"), QStringLiteral("0"));
        QVERIFY(!raw.exec("SELECT b FROM t"));
        QCOMPARE(raw.scalar("SELECT a FROM t"), QStringLiteral("1"));
        QVERIFY(raw.exec("SELECT 1")); // no transaction left open
        QCOMPARE(sqlite3_get_autocommit(raw.handle()), 1);
    }
};

QTEST_GUILESS_MAIN(TestWatchedFifthsStore)
#include "tst_watched_fifths_store.moc"
