// The watched-fifths store on real SQLite files in a temporary folder: storing and reading, durability,
// boxes per learner, values other writers left, schema migration, failures, private files and folders,
// and moving a damaged file aside; then the database over it: its worker repairs a damaged file and keeps
// a newer one in memory.
#include "orvanta/cubits/video_player/schema_migration.h"
#include "orvanta/cubits/video_player/watched_fifths_database.h"
#include "orvanta/cubits/video_player/watched_fifths_store.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <memory>

using orvanta::cubits::video_player::SchemaStep;
using orvanta::cubits::video_player::StoreError;
using orvanta::cubits::video_player::WatchedFifthsDatabase;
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

// Every message logged while a test runs, and the warnings among them.
QStringList logged;
QStringList warnings;
void captureMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    logged.append(message);
    if (type == QtWarningMsg) {
        warnings.append(message);
    }
}

// The permission bits of a file or folder, as stat gives them.
int modeOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return -1;
    }
    return int(info.st_mode & 07777);
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Bytes that are no database, the same in every run.
QByteArray randomBytes(int size) {
    QRandomGenerator generator(2718);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes) {
        byte = char(generator.bounded(256));
    }
    return bytes;
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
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
        warnings.clear();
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
        QTest::newRow("folder cannot be made") << "no folder" << SQLITE_CANTOPEN << -1;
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
            // Its folder would be inside a plain file.
            QVERIFY(writeAll(m_dir->filePath(QStringLiteral("plain")), "x"));
            path = m_dir->filePath(QStringLiteral("plain/missing/watched_fifths.sqlite"));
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

    // The store makes its file and each folder it has to make private to the user; the log and the shared
    // memory that SQLite makes beside the file take the file's permissions. An earlier version's file that
    // others could read is closed to them, with its log.
    void privateFilesAndFolders() {
        const int home = modeOf(m_dir->path());
        const QString nested = m_dir->filePath(QStringLiteral("Documents/lumora/watched_fifths.sqlite"));
        {
            WatchedFifthsStore store(nested);
            QVERIFY2(store.open(), qPrintable(store.lastError().message));
            QVERIFY(store.addFifth(box, 2));
            // The log and the shared memory are there while the connection is open.
            QCOMPARE(modeOf(nested), 0600);
            QCOMPARE(modeOf(nested + QStringLiteral("-wal")), 0600);
            QCOMPARE(modeOf(nested + QStringLiteral("-shm")), 0600);
        }
        QCOMPARE(modeOf(m_dir->filePath(QStringLiteral("Documents"))), 0700);
        QCOMPARE(modeOf(m_dir->filePath(QStringLiteral("Documents/lumora"))), 0700);
        QCOMPARE(modeOf(m_dir->path()), home);

        RawDatabase earlier(m_path);
        QVERIFY(earlier.exec("PRAGMA journal_mode = WAL") && earlier.exec("CREATE TABLE notes (text TEXT)") &&
                earlier.exec("INSERT INTO notes VALUES ('kept')"));
        const auto readable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                              QFileDevice::ReadOther;
        for (const QString& path :
             {m_path, m_path + QStringLiteral("-wal"), m_path + QStringLiteral("-shm")}) {
            QVERIFY2(QFile::setPermissions(path, readable), qPrintable(path));
            QCOMPARE(modeOf(path), 0644);
        }
        WatchedFifthsStore store(m_path);
        QVERIFY2(store.open(), qPrintable(store.lastError().message));
        QVERIFY(store.addFifth(box, 4));
        QCOMPARE(modeOf(m_path), 0600);
        QCOMPARE(modeOf(m_path + QStringLiteral("-wal")), 0600);
        QCOMPARE(modeOf(m_path + QStringLiteral("-shm")), 0600);
        QCOMPARE(earlier.scalar("SELECT text FROM notes"), QStringLiteral("kept"));
    }

    // A damaged file goes aside with its log, under the first free name beside it, and is kept as it was;
    // the next open starts a fresh file. Never while the file is open.
    void movesADamagedFileAside() {
        const QByteArray garbage = randomBytes(8192);
        QVERIFY(writeAll(m_path, garbage));
        WatchedFifthsStore store(m_path);
        QVERIFY(!store.open());
        QCOMPARE(store.lastError().code, SQLITE_NOTADB);
        QVERIFY(writeAll(m_path + QStringLiteral("-wal"), "stale log"));
        QCOMPARE(store.moveAside(), std::optional<QString>(QStringLiteral("watched_fifths.sqlite.damaged")));
        QCOMPARE(readAll(m_path + QStringLiteral(".damaged")), garbage);
        QCOMPARE(readAll(m_path + QStringLiteral(".damaged-wal")), QByteArray("stale log"));
        QVERIFY(!QFile::exists(m_path) && !QFile::exists(m_path + QStringLiteral("-wal")));

        QVERIFY2(store.open(), qPrintable(store.lastError().message));
        QVERIFY(store.addFifth(box, 1));
        QVERIFY(!store.moveAside());
        QVERIFY(QFile::exists(m_path));
        store.close();

        QVERIFY(writeAll(m_path, "x"));
        QCOMPARE(store.moveAside(),
                 std::optional<QString>(QStringLiteral("watched_fifths.sqlite.damaged-2")));
        QCOMPARE(readAll(m_path + QStringLiteral(".damaged-2")), QByteArray("x"));
        QCOMPARE(readAll(m_path + QStringLiteral(".damaged")), garbage);
    }

    void damagedFileIsRepaired_data() {
        QTest::addColumn<bool>("insidePages");
        QTest::newRow("8 KB of garbage") << false;
        QTest::newRow("a database damaged past its header") << true;
    }

    // The database over a damaged file: the file is kept beside it, a fresh one is made and the fifths
    // are stored there, with one warning.
    void damagedFileIsRepaired() {
        QFETCH(bool, insidePages);
        if (insidePages) {
            {
                WatchedFifthsStore store(m_path);
                QVERIFY(store.open());
                RawDatabase raw(m_path);
                QVERIFY(
                    raw.exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1999) "
                             "INSERT INTO watched_fifths SELECT 'someone:' || i, 1 + i % 5 FROM n"));
            }
            // Every page after the first (the header and the schema) is overwritten.
            QByteArray bytes = readAll(m_path);
            QVERIFY(bytes.size() > 3 * 4096);
            bytes.replace(4096, bytes.size() - 4096, randomBytes(int(bytes.size()) - 4096));
            QVERIFY(writeAll(m_path, bytes));
        } else {
            QVERIFY(writeAll(m_path, randomBytes(8192)));
        }
        const QByteArray damaged = readAll(m_path);
        {
            WatchedFifthsDatabase database(m_path);
            const auto opened = database.openBox(box);
            QVERIFY(opened);
            opened->add(2);
            database.waitForPendingWork();
            // Damage found only while reading is repaired then; the box opens with the next fifth, and the
            // fifth that could not be stored is stored with it.
            opened->add(3);
            database.waitForPendingWork();
            QVERIFY(opened->isOpen());
            QCOMPARE(opened->values(), (QList<int>{2, 3}));
        }
        QCOMPARE(readAll(m_path + QStringLiteral(".damaged")), damaged);
        WatchedFifthsStore fresh(m_path);
        QVERIFY2(fresh.open(), qPrintable(fresh.lastError().message));
        QCOMPARE(fresh.fifths(box), (QList<int>{2, 3}));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(u"kept beside it as watched_fifths.sqlite.damaged"),
                 qPrintable(warnings.first()));
    }

    // A file of a newer schema is left as it is: the fifths of this run are kept in memory, count as
    // stored, and one warning says so.
    void newerSchemaIsKeptInMemory() {
        QVERIFY(RawDatabase(m_path).exec("CREATE TABLE later (x); PRAGMA user_version = 99"));
        const QByteArray before = readAll(m_path);
        {
            WatchedFifthsDatabase database(m_path);
            const auto first = database.openBox(box);
            QSignalSpy stored(first.get(), &orvanta::cubits::video_player::WatchedFifthsBox::fifthsStored);
            first->add(3);
            first->add(1);
            database.waitForPendingWork();
            QVERIFY(first->isOpen());
            QCOMPARE(first->values(), (QList<int>{1, 3}));
            QVERIFY(stored.count() >= 1);
            const auto second = database.openBox(WatchedFifthsStore::boxName(learner, 43));
            second->add(5);
            database.waitForPendingWork();
            QCOMPARE(second->values(), QList<int>{5});
        }
        QCOMPARE(readAll(m_path), before);
        QCOMPARE(RawDatabase(m_path).userVersion(), 99);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(u"kept in memory for this run"), qPrintable(warnings.first()));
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
