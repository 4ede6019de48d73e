#pragma once

#include "orvanta/cubits/video_player/watched_fifths_store.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <map>
#include <memory>

class QThread;

namespace orvanta::cubits::video_player {

class WatchedFifthsDatabase;

// The open box of one learner's video file: the fifths known to be stored, in memory. A fifth added is
// written by the database's worker; it counts as stored once the write has landed, and one that could
// not be written (the file busy, say) is written again at the next add.
class WatchedFifthsBox : public QObject {
    Q_OBJECT
public:
    [[nodiscard]] const QString& name() const { return m_name; }
    // Whether the fifths stored in earlier runs have been read.
    [[nodiscard]] bool isOpen() const { return m_open; }
    [[nodiscard]] const QList<int>& values() const { return m_values; }
    [[nodiscard]] bool contains(int fifth) const { return m_values.contains(fifth); }
    // Whether every fifth from 1 to 5 is stored.
    [[nodiscard]] bool holdsAllFifths() const;
    // Queues `fifth` (1 to 5), with every fifth still waiting, for the worker; returns at once.
    void add(int fifth);

signals:
    // Fifths added here have been stored.
    void fifthsStored();

private:
    friend class WatchedFifthsDatabase;
    WatchedFifthsBox(WatchedFifthsDatabase* database, QString name);

    QPointer<WatchedFifthsDatabase> m_database;
    QString m_name;
    bool m_open = false;
    QList<int> m_values;
    // Added and not yet stored; those of them on their way to the file.
    QSet<int> m_waiting;
    QSet<int> m_sent;
};

// The database of watched fifths: one SQLite file in the documents folder. Every read and write runs on
// one worker thread with one connection, in the order asked, so the UI thread never waits for the file
// (another program may hold it locked). Boxes stay open for the rest of the process, so a later player of
// the same file gets the same box.
//
// A file that is not a database, or a damaged one, is moved aside (kept beside it) and a fresh one made.
// A file of a newer schema is left as it is, and so is one that cannot be opened for any other lasting
// reason: the fifths are then kept in memory for this run, with one warning. A file that is busy is
// tried again with the next fifth.
//
// Use it from the UI thread only.
class WatchedFifthsDatabase : public QObject {
    Q_OBJECT
public:
    // `filePath`: the database file; an empty path gives a database whose boxes never open.
    explicit WatchedFifthsDatabase(QString filePath, QObject* parent = nullptr);
    // Lets the worker finish what it is doing; what it answers after that is dropped.
    ~WatchedFifthsDatabase() override;
    WatchedFifthsDatabase(const WatchedFifthsDatabase&) = delete;
    WatchedFifthsDatabase& operator=(const WatchedFifthsDatabase&) = delete;

    // The file's name in the documents folder.
    [[nodiscard]] static QString fileName();

    // The box `name`, at once; it reads the fifths of earlier runs in the background (isOpen() then). Null
    // without a file.
    std::shared_ptr<WatchedFifthsBox> openBox(const QString& name);

    // Waits until the worker has done everything asked of it so far and its answers have arrived: when
    // the application quits, and for tests.
    void waitForPendingWork();

private:
    struct Worker;
    struct Batch;
    struct Outcome;
    friend class WatchedFifthsBox;

    // Sends what the boxes wait for to the worker, unless it is still busy with the last batch.
    void flush();
    void apply(const Outcome& outcome);
    void startWorker();
    void stopWorker();

    QString m_path;
    std::map<QString, std::shared_ptr<WatchedFifthsBox>> m_boxes;
    QThread* m_thread = nullptr;
    // Lives on the worker thread; every call on the store runs in its context.
    QObject* m_workerContext = nullptr;
    std::unique_ptr<Worker> m_worker;
    bool m_busy = false;
};

} // namespace orvanta::cubits::video_player
