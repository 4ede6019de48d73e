#include "orvanta/cubits/video_player/watched_fifths_store.h"

#include "orvanta/cubits/video_player/logging.h"

#include "orvanta/cubits/video_player/schema_migration.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <utility>

namespace orvanta::cubits::video_player {

namespace {

// Version 1: one row per stored fifth.
constexpr std::array<SchemaStep, 1> schema = {{
    {"CREATE TABLE watched_fifths ("
     "  box TEXT NOT NULL,"
     "  fifth INTEGER NOT NULL,"
     "  PRIMARY KEY (box, fifth)"
     ") WITHOUT ROWID"},
}};

constexpr int busyTimeoutMs = 1000;

// The file and its companions: the database names the learner's viewing, so it is the user's alone. On
// Windows the profile folder already keeps it from other users.
constexpr QFileDevice::Permissions privateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions privateFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr const char* companionSuffixes[] = {"-wal", "-shm"};

// Creates the missing folders of `folder`, each private to the user.
bool makeFolders(const QString& folder) {
    const QDir wanted(folder);
    if (wanted.exists()) {
        return true;
    }
    QStringList missing;
    QString current = wanted.absolutePath();
    while (!QFileInfo::exists(current)) {
        const QFileInfo info(current);
        missing.prepend(info.fileName());
        if (info.absolutePath() == current) {
            return false;
        }
        current = info.absolutePath();
    }
    QDir existing(current);
    for (const QString& name : std::as_const(missing)) {
        if (!existing.mkdir(name, privateFolder) || !existing.cd(name)) {
            return false;
        }
    }
    return true;
}

} // namespace

void WatchedFifthsStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

WatchedFifthsStore::WatchedFifthsStore(QString filePath)
    : m_path(std::move(filePath)) {}

WatchedFifthsStore::~WatchedFifthsStore() {
    close();
}

QString WatchedFifthsStore::boxName(const QString& sub, qint64 fileId) {
    return sub + u':' + QString::number(fileId);
}

int WatchedFifthsStore::schemaVersion() {
    return int(schema.size());
}

bool WatchedFifthsStore::open() {
    if (m_db) {
        return true;
    }
    if (!openFile()) {
        // Never half open: the reason is kept, the connection let go.
        close();
        return false;
    }
    return true;
}

bool WatchedFifthsStore::prepareFile() {
    if (!makeFolders(QFileInfo(m_path).absolutePath())) {
        m_error = {SQLITE_CANTOPEN, QStringLiteral("opening the file: its folder cannot be made")};
        return false;
    }
#ifndef Q_OS_WIN
    // Made here, private, before SQLite opens it: SQLite gives its log and shared-memory files the
    // database's own permissions. A file of an earlier version that others could read is closed to them.
    QFile file(m_path);
    if (!file.exists()) {
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, privateFile) && !file.exists()) {
            m_error = {SQLITE_CANTOPEN, QStringLiteral("opening the file: it cannot be made")};
            return false;
        }
        file.close();
    }
    for (const QString& path : {m_path, m_path + QLatin1String(companionSuffixes[0]),
                                m_path + QLatin1String(companionSuffixes[1])}) {
        if (QFile::exists(path) && QFile::permissions(path) != privateFile) {
            QFile::setPermissions(path, privateFile);
        }
    }
#endif
    return true;
}

bool WatchedFifthsStore::openFile() {
    if (!prepareFile()) {
        return false;
    }
    // A handle comes back even when opening fails, and holds the reason.
    if (sqlite3_open_v2(m_path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        return fail(QStringLiteral("opening the file"));
    }
    sqlite3_busy_timeout(m_db, busyTimeoutMs);

    // The first statement reads the file, so a file that is not a database fails here; a file of a newer
    // schema is refused before anything, the journal mode included, is written to it.
    StoreError versionError;
    if (!checkSchemaVersion(m_db, schema, versionError)) {
        return fail(std::move(versionError));
    }
    Statement journal;
    if (!prepare("PRAGMA journal_mode = WAL", journal) || sqlite3_step(journal.get()) != SQLITE_ROW) {
        return fail(QStringLiteral("switching to the write-ahead log"));
    }
    const auto mode = reinterpret_cast<const char*>(sqlite3_column_text(journal.get(), 0));
    if (mode == nullptr || qstrcmp(mode, "wal") != 0) {
        // Some file systems cannot share the log's memory; the file still works, with a rollback journal.
        qCWarning(lcVideoPlayer) << "watched fifths: no write-ahead log, journal mode" << mode;
    }
    journal.reset();

    if (sqlite3_exec(m_db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail(QStringLiteral("setting durable writes"));
    }
    StoreError migrationError;
    if (!migrateSchema(m_db, schema, migrationError)) {
        return fail(std::move(migrationError));
    }
    if (!prepare("INSERT OR IGNORE INTO watched_fifths (box, fifth) VALUES (?1, ?2)", m_insert) ||
        !prepare("SELECT fifth FROM watched_fifths WHERE box = ?1 ORDER BY fifth", m_select)) {
        return fail(QStringLiteral("preparing the statements"));
    }
    return true;
}

std::optional<QString> WatchedFifthsStore::moveAside() {
    if (m_db) {
        return std::nullopt;
    }
    // The first free name of "<file>.damaged", "<file>.damaged-2", …; the log and shared memory follow it,
    // so that the set can still be opened together, and a stale log is never applied to a fresh file.
    QString aside;
    for (int number = 1; aside.isEmpty() && number < 1000; ++number) {
        const QString candidate = m_path + QStringLiteral(".damaged") +
                                  (number == 1 ? QString() : QStringLiteral("-%1").arg(number));
        if (!QFile::exists(candidate) && !QFile::exists(candidate + QLatin1String(companionSuffixes[0]))) {
            aside = candidate;
        }
    }
    if (aside.isEmpty() || !QFile::rename(m_path, aside)) {
        return std::nullopt;
    }
    QStringList moved;
    for (const char* suffix : companionSuffixes) {
        const QString companion = m_path + QLatin1String(suffix);
        if (QFile::exists(companion) && !QFile::rename(companion, aside + QLatin1String(suffix))) {
            // A companion left in place would be read with the fresh file: the set goes back together.
            QFile::rename(aside, m_path);
            for (const QString& done : std::as_const(moved)) {
                QFile::rename(aside + done, m_path + done);
            }
            return std::nullopt;
        }
        moved.append(QLatin1String(suffix));
    }
    return QFileInfo(aside).fileName();
}

void WatchedFifthsStore::close() {
    m_insert.reset();
    m_select.reset();
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

std::optional<QList<int>> WatchedFifthsStore::fifths(const QString& box) {
    if (!m_db) {
        fail(StoreError{SQLITE_MISUSE, QStringLiteral("reading fifths: the store is not open")});
        return std::nullopt;
    }
    sqlite3_stmt* select = m_select.get();
    const QByteArray boxText = box.toUtf8();
    QList<int> result;
    int step = sqlite3_bind_text(select, 1, boxText.constData(), int(boxText.size()), SQLITE_TRANSIENT);
    if (step == SQLITE_OK) {
        while ((step = sqlite3_step(select)) == SQLITE_ROW) {
            // Whatever else another writer left in the file does not count as watched.
            const sqlite3_int64 value = sqlite3_column_int64(select, 0);
            if (sqlite3_column_type(select, 0) == SQLITE_INTEGER && value >= 1 && value <= 5) {
                result.append(int(value));
            }
        }
    }
    const bool ok = step == SQLITE_DONE;
    if (!ok) {
        // The reason is read before the reset, which reports the error again in its own words.
        fail(QStringLiteral("reading fifths"));
    }
    sqlite3_reset(select);
    sqlite3_clear_bindings(select);
    return ok ? std::optional(result) : std::nullopt;
}

bool WatchedFifthsStore::addFifth(const QString& box, int fifth) {
    if (fifth < 1 || fifth > 5) {
        return fail(StoreError{SQLITE_RANGE, QStringLiteral("storing a fifth: %1 is not 1 to 5").arg(fifth)});
    }
    if (!m_db) {
        return fail(StoreError{SQLITE_MISUSE, QStringLiteral("storing a fifth: the store is not open")});
    }
    sqlite3_stmt* insert = m_insert.get();
    const QByteArray boxText = box.toUtf8();
    // One statement outside any open transaction: SQLite runs it as a transaction of its own.
    const bool ok = sqlite3_bind_text(insert, 1, boxText.constData(), int(boxText.size()),
                                      SQLITE_TRANSIENT) == SQLITE_OK &&
                    sqlite3_bind_int(insert, 2, fifth) == SQLITE_OK && sqlite3_step(insert) == SQLITE_DONE;
    if (!ok) {
        // The reason is read before the reset, as in fifths().
        fail(QStringLiteral("storing a fifth"));
    }
    sqlite3_reset(insert);
    sqlite3_clear_bindings(insert);
    return ok;
}

bool WatchedFifthsStore::prepare(const char* sql, Statement& statement) {
    sqlite3_stmt* raw = nullptr;
    const int prepared = sqlite3_prepare_v2(m_db, sql, -1, &raw, nullptr);
    statement.reset(raw);
    return prepared == SQLITE_OK;
}

bool WatchedFifthsStore::fail(const QString& context) {
    return fail(StoreError{sqlite3_errcode(m_db),
                           context + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(m_db))});
}

bool WatchedFifthsStore::fail(StoreError error) {
    m_error = std::move(error);
    return false;
}

} // namespace orvanta::cubits::video_player
