#pragma once

#include "orvanta/cubits/video_player/watched_fifths_store.h"

#include <QList>
#include <QString>

#include <map>
#include <memory>

namespace orvanta::cubits::video_player {

class WatchedFifthsDatabase;

// The open box of one learner's video file: the fifths watched so far, in memory, written through to
// the file on every change.
class WatchedFifthsBox {
public:
    [[nodiscard]] const QString& name() const { return m_name; }
    [[nodiscard]] const QList<int>& values() const { return m_values; }
    [[nodiscard]] bool contains(int fifth) const { return m_values.contains(fifth); }
    // Whether every fifth from 1 to 5 is stored.
    [[nodiscard]] bool holdsAllFifths() const;
    // Stores `fifth` (1 to 5) and returns once it is on disk; false when it could not be stored (it then
    // does not count as stored either).
    bool add(int fifth);

private:
    friend class WatchedFifthsDatabase;
    WatchedFifthsBox(WatchedFifthsStore& store, QString name, QList<int> values);

    WatchedFifthsStore& m_store;
    QString m_name;
    QList<int> m_values;
};

// The database of watched fifths: one SQLite file in the documents folder, opened on the first box.
// Boxes stay open for the rest of the process, so a later player of the same file gets the same box.
// Use it from the UI thread only.
class WatchedFifthsDatabase {
public:
    // `filePath`: the database file; an empty path gives a database whose boxes never open.
    explicit WatchedFifthsDatabase(QString filePath);
    ~WatchedFifthsDatabase();
    WatchedFifthsDatabase(const WatchedFifthsDatabase&) = delete;
    WatchedFifthsDatabase& operator=(const WatchedFifthsDatabase&) = delete;

    // The file's name in the documents folder.
    [[nodiscard]] static QString fileName();

    // The open box `name`, opening the file and reading the box when needed; null when either fails.
    std::shared_ptr<WatchedFifthsBox> openBox(const QString& name);

private:
    QString m_path;
    std::unique_ptr<WatchedFifthsStore> m_store;
    std::map<QString, std::shared_ptr<WatchedFifthsBox>> m_boxes;
};

} // namespace orvanta::cubits::video_player
