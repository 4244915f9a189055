// RecordsDatabase's optimizer solutions. They live in a table of their own,
// optimizer_solutions, made by the first write that needs it: files without it
// read as having none, and versions of the game that do not know the table
// leave it alone, so the schema version stays as it is.
#include "records/optimizer_records.h"

#include <algorithm>
#include <climits>

#include "records/records_database.h"

namespace kratovan {
namespace {

const char* const kCreateOptimizerTable =
    "CREATE TABLE IF NOT EXISTS optimizer_solutions ("
    " collection TEXT NOT NULL,"
    " level INTEGER NOT NULL,"
    " board_hash TEXT NOT NULL,"
    " metric TEXT NOT NULL,"
    " lurd TEXT NOT NULL, moves INTEGER NOT NULL, pushes INTEGER NOT NULL,"
    " proven INTEGER NOT NULL, date TEXT NOT NULL,"
    " PRIMARY KEY (collection, level, board_hash, metric))";
const char* const kHasOptimizerTable =
    "SELECT COUNT(*) FROM sqlite_schema WHERE type = 'table' AND name = 'optimizer_solutions'";
const char* const kSelectOptimized =
    "SELECT metric, lurd, moves, pushes, proven, date FROM optimizer_solutions"
    " WHERE collection = ?1 AND level = ?2 AND board_hash = ?3 ORDER BY metric DESC";
const char* const kWriteOptimized =
    "INSERT INTO optimizer_solutions (collection, level, board_hash, metric, lurd, moves, pushes, proven, date)"
    " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"
    " ON CONFLICT (collection, level, board_hash, metric) DO UPDATE SET lurd = excluded.lurd,"
    " moves = excluded.moves, pushes = excluded.pushes, proven = excluded.proven, date = excluded.date";

int clampToInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

bool better(const OptimizedSolution& a, const OptimizedSolution& b) {
  const SolutionRecord &x = a.solution, &y = b.solution;
  const bool fewer = a.metric == OptimizedMetric::Pushes
                         ? x.pushes < y.pushes || (x.pushes == y.pushes && x.moves < y.moves)
                         : x.moves < y.moves || (x.moves == y.moves && x.pushes < y.pushes);
  const bool same = x.moves == y.moves && x.pushes == y.pushes;
  return fewer || (same && a.proven && !b.proven);
}

Status checkOptimized(const LevelKey& key, const SolutionRecord& solution) {
  if (key.collection.empty() || key.level < 1 || key.boardHash.empty()) {
    return Status::invalidArgument("A level record needs a collection, a level number from 1 and a board hash");
  }
  const auto pushes = std::count_if(solution.lurd.begin(), solution.lurd.end(),
                                    [](char c) { return c >= 'A' && c <= 'Z'; });
  if (solution.lurd.empty() || solution.lurd.find_first_not_of("lurdLURD") != std::string::npos ||
      static_cast<long long>(solution.lurd.size()) != solution.moves || pushes != solution.pushes) {
    return Status::invalidArgument("An optimizer's solution needs plain LURD letters matching its " +
                                   std::to_string(solution.moves) + " moves and " +
                                   std::to_string(solution.pushes) + " pushes");
  }
  return Status::ok();
}

}  // namespace

const char* metricName(OptimizedMetric metric) { return metric == OptimizedMetric::Pushes ? "pushes" : "moves"; }

Result<std::vector<OptimizedSolution>> RecordsDatabase::readOptimized(const LevelKey& key) {
  std::vector<OptimizedSolution> found;
  auto has = connection_.prepare(kHasOptimizerTable);
  if (!has.isOk()) return has.status();
  const Result<bool> counted = has.value().step();
  if (!counted.isOk()) return counted.status();
  if (!counted.value() || has.value().integer(0) == 0) return found;
  auto select = connection_.prepare(kSelectOptimized);
  if (!select.isOk()) return select.status();
  select.value().bind(1, key.collection).bind(2, static_cast<long long>(key.level)).bind(3, key.boardHash);
  for (;;) {
    const Result<bool> row = select.value().step();
    if (!row.isOk()) return row.status();
    if (!row.value()) break;
    const SqliteStatement& at = select.value();
    OptimizedSolution solution;
    solution.metric = at.text(0) == "moves" ? OptimizedMetric::Moves : OptimizedMetric::Pushes;
    solution.solution = SolutionRecord{at.text(1), clampToInt(at.integer(2)), clampToInt(at.integer(3)), at.text(5)};
    solution.proven = at.integer(4) != 0;
    found.push_back(std::move(solution));
  }
  return found;
}

Result<std::vector<OptimizedSolution>> RecordsDatabase::optimizedSolutions(const LevelKey& key) {
  return readOptimized(key);
}

Result<bool> RecordsDatabase::recordOptimizedSolution(const LevelKey& key, const OptimizedSolution& solution) {
  if (Status valid = checkOptimized(key, solution.solution); !valid.isOk()) return valid;
  if (Status begun = connection_.execute("BEGIN IMMEDIATE"); !begun.isOk()) return begun;
  bool kept = false;
  Status status = connection_.execute(kCreateOptimizerTable);
  if (status.isOk()) {
    const auto current = readOptimized(key);
    status = current.status();
    if (current.isOk()) {
      kept = true;
      for (const OptimizedSolution& known : current.value()) {
        if (known.metric == solution.metric) kept = better(solution, known);
      }
    }
  }
  if (status.isOk() && kept) {
    auto write = connection_.prepare(kWriteOptimized);
    status = write.status();
    if (write.isOk()) {
      write.value()
          .bind(1, key.collection)
          .bind(2, static_cast<long long>(key.level))
          .bind(3, key.boardHash)
          .bind(4, std::string(metricName(solution.metric)))
          .bind(5, solution.solution.lurd)
          .bind(6, static_cast<long long>(solution.solution.moves))
          .bind(7, static_cast<long long>(solution.solution.pushes))
          .bind(8, static_cast<long long>(solution.proven ? 1 : 0))
          .bind(9, solution.solution.date);
      status = write.value().run();
    }
  }
  if (status.isOk()) status = connection_.execute("COMMIT");
  if (!status.isOk()) {
    (void)connection_.execute("ROLLBACK");
    return status;
  }
  return kept;
}

}  // namespace kratovan
