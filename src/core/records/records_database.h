// The records database: one SQLite file per working directory holding, per
// level, whether it is solved, its best solutions by moves and by pushes (each
// marked when it was finished from a solver's solution) and its last attempt
// with the move the player was at, and what resuming needs (the last collection played, and per
// collection its last level). Every write is one transaction, committed durably,
// so a kill at any moment leaves the old record or the new one. A file of an
// older version is upgraded in one transaction, keeping every row. A damaged or
// locked file, or one from a newer version, comes back as an error Status naming
// the file; a newer file is never written. Used by the game and kratovan-tool.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "io/status.h"
#include "records/collection_index.h"
#include "records/level_record.h"
#include "records/optimizer_records.h"
#include "records/sqlite_connection.h"

namespace kratovan {

struct RecordsOptions {
  // How long a call waits for another program's lock before it fails.
  int busyTimeoutMs = 2000;
};

class RecordsDatabase {
 public:
  // The schema version this program reads and writes (PRAGMA user_version).
  // Version 2 added the helped marks of the bests and the attempt's marks;
  // version 3 the collection index.
  static constexpr int kSchemaVersion = 3;

  // Opens the records file at path, creating it (and its tables) when it does
  // not exist. An error, naming the file, for a path that is not a regular file,
  // a file that is not a records database or fails its integrity check, one
  // locked beyond the busy timeout, and one of a newer schema (left untouched).
  static Result<RecordsDatabase> open(const std::string& path, const RecordsOptions& options = {});

  // As open for a file at path; nothing, and no file made, when there is none
  // (the system says ENOENT). Any other failure to look at path (a loop of
  // links, a file where a folder should be, no permission) is an error naming
  // the file with the system's reason, as open gives it.
  static Result<std::optional<RecordsDatabase>> openExisting(const std::string& path,
                                                             const RecordsOptions& options = {});

  RecordsDatabase(RecordsDatabase&&) noexcept = default;
  RecordsDatabase& operator=(RecordsDatabase&&) noexcept = default;

  // Records a solution of the level: it replaces the best by moves when it has
  // fewer moves (or as many and fewer pushes), the best by pushes when it has
  // fewer pushes (or as many and fewer moves), and marks the level solved. The
  // LURD holds only the letters l u r d L U R D; counts are 0 <= pushes <= moves.
  Result<BestsImproved> recordSolution(const LevelKey& key, const SolutionRecord& solution);

  // Everything kept for the level, or nothing when there is no record.
  Result<std::optional<LevelRecord>> record(const LevelKey& key);

  // How many of the given levels (a collection's current levels) are solved.
  Result<int> solvedCount(const std::vector<LevelKey>& levels);

  // Keeps lurd as the level's last attempt (plain LURD as for solutions) with
  // its marks, each within 0..its moves; an empty lurd forgets it.
  Status saveAttempt(const LevelKey& key, const std::string& lurd, const AttemptMarks& marks = {});

  // The level's last attempt, or nothing.
  Result<std::optional<std::string>> attempt(const LevelKey& key);

  // Notes that level (1..) of collection was the last one played.
  Status setLastPlayed(const std::string& collection, int level);

  // The collection played last, or nothing.
  Result<std::optional<std::string>> lastCollection();

  // The level of collection played last, or nothing.
  Result<std::optional<int>> lastLevel(const std::string& collection);

  // The records of one collection, or of all (an empty name), sorted by
  // collection, level and board hash.
  Result<std::vector<LevelRecord>> records(const std::string& collection);

  // --- the collection index (records/collection_index.h)
  // Every file the index holds, sorted by name.
  Result<std::vector<IndexedFile>> indexedFiles();
  // Replaces what the index holds of each collection by what it was read as,
  // all in one transaction.
  Status storeIndex(const std::vector<IndexedCollection>& collections);
  // Forgets what the index holds of collection.
  Status forgetIndex(const std::string& collection);
  // The indexed levels of collection, by number; their pictures only when asked.
  Result<std::vector<IndexedLevel>> indexedLevels(const std::string& collection, bool pictures);
  // Level number of collection as indexed, with its picture, or nothing.
  Result<std::optional<IndexedLevel>> indexedLevel(const std::string& collection, int number);
  // How many indexed levels of each collection have a solved record of their
  // board hash; collections without one are left out.
  Result<std::vector<std::pair<std::string, int>>> indexedSolvedCounts();

  const std::string& path() const { return connection_.path(); }

  // --- The optimizer's solutions, beside the player's bests (optimizer_records.cpp).
  // Keeps solution as the level's optimizer solution for its metric when it beats
  // the one kept (by the metric, or as good and now proven); true when kept. The
  // LURD as for recordSolution. The player's bests are never touched.
  Result<bool> recordOptimizedSolution(const LevelKey& key, const OptimizedSolution& solution);
  // The level's optimizer solutions (by pushes first), none when there are none.
  Result<std::vector<OptimizedSolution>> optimizedSolutions(const LevelKey& key);

 private:
  explicit RecordsDatabase(SqliteConnection connection) : connection_(std::move(connection)) {}
  // Creates the tables of a new file, or upgrades an older one step by step.
  Status prepareSchema();
  // The tables of version 1 in a file that holds none.
  Status createFirstVersion();
  Result<std::optional<LevelRecord>> readRecord(const LevelKey& key);
  Status writeBests(const LevelKey& key, const LevelRecord& record);
  Result<std::vector<OptimizedSolution>> readOptimized(const LevelKey& key);

  SqliteConnection connection_;
};

}  // namespace kratovan
