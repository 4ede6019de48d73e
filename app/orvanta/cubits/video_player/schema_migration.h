#pragma once

#include "orvanta/cubits/video_player/store_error.h"

#include <span>

struct sqlite3;

namespace orvanta::cubits::video_player {

// One version of a database schema: the SQL that takes a file from the version before it to this one.
// Fixed text only, never outside values.
struct SchemaStep {
    const char* sql;
};

// Brings the file's schema up to `steps.size()`, keyed on `PRAGMA user_version`: the steps after the
// file's version run in one transaction that is rolled back as a whole when any of them fails. A file
// written by a newer schema is left untouched and refused. False with `error` set on any failure.
[[nodiscard]] bool migrateSchema(sqlite3* db, std::span<const SchemaStep> steps, StoreError& error);

// Reads the file's schema version without writing anything: false with `error` set when it cannot be
// read, or when a newer schema than `steps.size()` wrote it.
[[nodiscard]] bool checkSchemaVersion(sqlite3* db, std::span<const SchemaStep> steps, StoreError& error);

} // namespace orvanta::cubits::video_player
