#pragma once

#include "notebook/SqliteFileCheck.h"

#include <QtGlobal>

class SqliteConnection;

// The layout of history.sqlite. Its header says whose and which it is: PRAGMA application_id
// is kHistoryApplicationId ("OrvH"), PRAGMA user_version the schema version. A file of an
// older version is brought up to date by the steps after its version, in order.
//
// Version 1:
//   press(id, time, page, group_caption, group_key, button, inputs, result, message, marks,
//         search): one row per press. id counts up and is never reused (AUTOINCREMENT), so
//         newest first is id descending; time is milliseconds since 1970 in UTC; inputs and
//         marks are JSON arrays (PressEntryJson.h); search holds the labels, typed texts,
//         result and message case-folded, one per line, for substring search.
//   press_search: an FTS5 trigram index of press.search (external content, kept by
//         triggers), which answers a search of 3 or more characters without a scan.
//   setting(name, value): "recording" is 1 or 0.
// Version 2: press gains option_key, the objectName of the option that chose the computation
//   ("Pic2frm3Op1"; empty where the group has none), so that a press names its computation by
//   keys alone (group_key, option_key) and its captions come from this version's catalogue;
//   an older press's option is read from its group caption as it is migrated. search holds
//   the captions of the page, the group and the button too. The index is
//   kept by the statements that change press, in the same transaction, not by triggers: a
//   file's schema runs no code (SQLite's trusted_schema is off, and a trigger may not write a
//   virtual table then).
inline constexpr qint32 kHistoryApplicationId = 0x4F727648; // "OrvH"
inline constexpr int kHistoryVersion = 2;

// Creates or updates the tables inside the caller's write transaction, and writes the
// application id and the version (also when nothing changed: that write proves the file
// writable). The file's version must not be newer than kHistoryVersion.
bool MigrateHistory(SqliteConnection& connection, int fromVersion);

// The history file as this build writes it: its id, version and the schema of each version.
const FileKind& HistoryFileKind();
