// PlayRecords: the records database as the game session uses it. The file is
// opened at the first call; the first failure of any call (a damaged, locked,
// newer or unusable file) comes back once, to be shown, and turns the records
// off for the rest of the run: no later call reaches the file, so a locked file
// never makes the window wait again. Owned by the game session; no Qt.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "io/status.h"
#include "records/records_database.h"

namespace kratovan {

class PlayRecords {
 public:
  explicit PlayRecords(std::string path, RecordsOptions options = {});

  // False once a call has failed.
  bool on() const { return !failed_; }

  // Each call below returns its failure only the first time; once the records
  // are off it does nothing and gives no value.
  Status recordSolution(const LevelKey& key, const SolutionRecord& solution);
  Status saveAttempt(const LevelKey& key, const std::string& lurd, const AttemptMarks& marks = {});
  Status setLastPlayed(const std::string& collection, int level);
  Result<std::optional<LevelRecord>> record(const LevelKey& key);
  Result<std::optional<std::string>> attempt(const LevelKey& key);
  Result<std::optional<std::string>> lastCollection();
  Result<std::optional<int>> lastLevel(const std::string& collection);
  // Every record of a collection, in one query.
  Result<std::vector<LevelRecord>> records(const std::string& collection);
  // The collection index, as RecordsDatabase keeps it (empty once off).
  Result<std::vector<IndexedFile>> indexedFiles();
  Status storeIndex(const std::vector<IndexedCollection>& collections);
  Status forgetIndex(const std::string& collection);
  Result<std::vector<IndexedLevel>> indexedLevels(const std::string& collection, bool pictures);
  Result<std::optional<IndexedLevel>> indexedLevel(const std::string& collection, int number);
  Result<std::vector<std::pair<std::string, int>>> indexedSolvedCounts();
  // The optimizer's solutions of a level, beside the player's bests (true when kept).
  Result<bool> recordOptimizedSolution(const LevelKey& key, const OptimizedSolution& solution);
  Result<std::vector<OptimizedSolution>> optimizedSolutions(const LevelKey& key);

 private:
  // The open database, or nullptr when the records are off; the failure of
  // opening it comes back once.
  Result<RecordsDatabase*> database();
  // Turns the records off and hands the failure on.
  Status fail(const Status& failure);
  template <typename T, typename Call>
  Result<std::optional<T>> ask(Call call);
  template <typename Call>
  Status write(Call call);

  std::string path_;
  RecordsOptions options_;
  std::optional<RecordsDatabase> database_;
  bool failed_ = false;
};

}  // namespace kratovan
