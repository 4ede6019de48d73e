#pragma once

#include <QString>

namespace orvanta::cubits::video_player {

// Why a store operation failed: SQLite's result code (SQLITE_NOTADB, SQLITE_BUSY, …) and its message.
struct StoreError {
    int code = 0;
    QString message;
};

} // namespace orvanta::cubits::video_player
