#pragma once

#include "orvanta/cubits/video_player/store_error.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace orvanta::cubits::video_player {

// Which fifths of each video a learner has watched, kept in one SQLite file across runs. A box holds the
// fifths (1 to 5, each once) of one learner and one video file; see boxName.
//
// Every write is its own transaction in a write-ahead log, so a fifth that was reported stored survives a
// crash of the application. Every failure is reported to the caller, with the reason in lastError(); the
// caller decides what to log. The file, its log and the folders the store makes are the user's alone.
// Use a store from one thread only: it holds one connection, and a busy file makes its calls wait.
class WatchedFifthsStore {
public:
    // `filePath`: the database file. Nothing is opened before open().
    explicit WatchedFifthsStore(QString filePath);
    ~WatchedFifthsStore();
    WatchedFifthsStore(const WatchedFifthsStore&) = delete;
    WatchedFifthsStore& operator=(const WatchedFifthsStore&) = delete;

    // The box of a learner (the sign-in's `sub`) and a video file: "<sub>:<file id>". Keyed by learner,
    // one learner's viewing never counts for another on a shared computer.
    [[nodiscard]] static QString boxName(const QString& sub, qint64 fileId);
    // The schema version this store writes.
    [[nodiscard]] static int schemaVersion();

    // Opens the file, creating it (and its missing folders) when missing, and brings its schema up to
    // date. True when already open.
    [[nodiscard]] bool open();
    [[nodiscard]] bool isOpen() const { return m_db != nullptr; }
    void close();
    // Moves the file, with its log and shared-memory files, aside under a name of its own in the same
    // folder (kept, never deleted), so that the next open() starts a fresh one. Only while closed. The new
    // file name on success, nothing on failure.
    [[nodiscard]] std::optional<QString> moveAside();

    // The fifths stored in `box`, ascending; values that are not whole numbers from 1 to 5 are ignored.
    // Absent on failure.
    [[nodiscard]] std::optional<QList<int>> fifths(const QString& box);
    // Stores `fifth` (1 to 5) in `box`; storing one that is there already changes nothing and succeeds.
    [[nodiscard]] bool addFifth(const QString& box, int fifth);

    // Why the last failed operation failed.
    [[nodiscard]] const StoreError& lastError() const { return m_error; }

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    bool openFile();
    bool prepareFile();
    bool fail(const QString& context);
    bool fail(StoreError error);
    bool prepare(const char* sql, Statement& statement);

    QString m_path;
    sqlite3* m_db = nullptr;
    Statement m_insert;
    Statement m_select;
    StoreError m_error;
};

} // namespace orvanta::cubits::video_player
