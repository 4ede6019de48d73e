/*
 * Migrates a SQLite file by its user_version: the number of steps is the latest version, and a
 * file at version v needs the steps from index v to the last. Both entry points read the version
 * first and refuse a file newer than the steps. migrateSchema then reads it again under a write
 * lock and applies the remaining steps, the new version and the commit as one transaction.
 */
#include "orvanta/cubits/video_player/schema_migration.h"

#include <sqlite3.h>

#include <QByteArray>

namespace orvanta::cubits::video_player {

namespace {

StoreError errorOf(sqlite3* db, const QString& context) {
    // The code and message are the connection's latest error, so this must be called right after
    // the call that failed.
    return {sqlite3_errcode(db), context + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db))};
}

bool exec(sqlite3* db, const char* sql, const QString& context, StoreError& error) {
    // sqlite3_exec runs every statement in the text, so one step may hold several statements.
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = errorOf(db, context);
        return false;
    }
    return true;
}

bool readUserVersion(sqlite3* db, int& version, StoreError& error) {
    sqlite3_stmt* statement = nullptr;
    const bool ok = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr) == SQLITE_OK &&
                    sqlite3_step(statement) == SQLITE_ROW;
    if (ok) {
        version = sqlite3_column_int(statement, 0);
    } else {
        error = errorOf(db, QStringLiteral("reading the schema version"));
    }
    // Finalizing runs on every path; it is harmless on a statement that was never prepared.
    sqlite3_finalize(statement);
    return ok;
}

StoreError newerSchema(int version, int latest) {
    return {SQLITE_MISMATCH,
            QStringLiteral("the file has schema version %1, newer than %2").arg(version).arg(latest)};
}

} // namespace

bool checkSchemaVersion(sqlite3* db, std::span<const SchemaStep> steps, StoreError& error) {
    int version = 0;
    if (!readUserVersion(db, version, error)) {
        return false;
    }
    // A fresh file reads version 0 and passes.
    if (version > int(steps.size())) {
        error = newerSchema(version, int(steps.size()));
        return false;
    }
    return true;
}

bool migrateSchema(sqlite3* db, std::span<const SchemaStep> steps, StoreError& error) {
    int version = 0;
    if (!readUserVersion(db, version, error)) {
        return false;
    }
    const int latest = int(steps.size());
    if (version > latest) {
        error = newerSchema(version, latest);
        return false;
    }
    if (version == latest) {
        return true;
    }
    // IMMEDIATE takes the write lock first, so two connections opening one old file cannot both migrate
    // it; the version is read again under the lock, since the other may have migrated it meanwhile.
    if (!exec(db, "BEGIN IMMEDIATE", QStringLiteral("starting the schema update"), error)) {
        return false;
    }
    // If the second read fails, version keeps its older value, so this path rolls back and returns
    // false with the read's error set.
    if (!readUserVersion(db, version, error) || version >= latest) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        if (version > latest) {
            error = newerSchema(version, latest);
            return false;
        }
        // Another connection finished the same update first; nothing is left to do, and that
        // counts as success.
        return version == latest;
    }
    bool ok = true;
    // With three steps and a file at version 1, steps[1] and steps[2] run, then user_version
    // becomes 3.
    for (int step = version; ok && step < latest; ++step) {
        ok = exec(db, steps[step].sql, QStringLiteral("updating the schema to version %1").arg(step + 1),
                  error);
    }
    // The version is a plain number of ours; a pragma takes no bound values.
    const QByteArray setVersion = "PRAGMA user_version = " + QByteArray::number(latest);
    ok = ok && exec(db, setVersion.constData(), QStringLiteral("recording the schema version"), error) &&
         exec(db, "COMMIT", QStringLiteral("committing the schema update"), error);
    if (!ok) {
        // This also undoes the transaction of a failed COMMIT, leaving the file at its old version
        // with the first error kept.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return ok;
}

} // namespace orvanta::cubits::video_player
