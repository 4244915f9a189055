// The optimizer's solutions in the records: one per metric, replaced only by a
// better one (or an equal one now proven), kept apart from the player's bests,
// surviving a reopen, none in a file that never had any; refusal of a LURD that
// does not match its counts.
#include <gtest/gtest.h>

#include "records/records_database.h"
#include "records_test_support.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

using test::keyOf;
using test::solutionWith;

OptimizedSolution optimized(OptimizedMetric metric, int moves, int pushes, bool proven, char variant = 'l') {
  return OptimizedSolution{metric, solutionWith(moves, pushes, "2024-06-01T00:00:00Z", variant), proven};
}

RecordsDatabase openDatabase() {
  auto database = RecordsDatabase::open("records.db");
  EXPECT_TRUE(database.isOk()) << database.message();
  return std::move(database.value());
}

std::vector<OptimizedSolution> solutionsOf(RecordsDatabase& database, const LevelKey& key) {
  const auto found = database.optimizedSolutions(key);
  EXPECT_TRUE(found.isOk()) << found.message();
  return found.isOk() ? found.value() : std::vector<OptimizedSolution>{};
}

TEST(OptimizerRecords, EachMetricKeepsItsBestBesideThePlayersBests) {
  test::TempWorkDir dir;
  const LevelKey key = keyOf(4);
  const SolutionRecord players = solutionWith(30, 10);
  {
    RecordsDatabase database = openDatabase();
    EXPECT_TRUE(solutionsOf(database, key).empty());  // no table yet: none
    ASSERT_TRUE(database.recordSolution(key, players).isOk());
    struct Step {
      OptimizedSolution solution;
      bool kept;
    };
    const Step steps[] = {
        {optimized(OptimizedMetric::Pushes, 26, 9, false), true},
        {optimized(OptimizedMetric::Pushes, 28, 9, true), false},        // more moves, same pushes
        {optimized(OptimizedMetric::Pushes, 26, 9, true, 'u'), true},    // as good, now proven
        {optimized(OptimizedMetric::Pushes, 20, 10, false), false},      // fewer moves, more pushes
        {optimized(OptimizedMetric::Moves, 20, 10, false), true},        // its own metric
        {optimized(OptimizedMetric::Moves, 22, 9, true), false},
    };
    for (const Step& step : steps) {
      const auto kept = database.recordOptimizedSolution(key, step.solution);
      ASSERT_TRUE(kept.isOk()) << kept.message();
      EXPECT_EQ(kept.value(), step.kept) << step.solution.solution.moves << "/" << step.solution.solution.pushes;
    }
  }
  RecordsDatabase reopened = openDatabase();
  const auto kept = solutionsOf(reopened, key);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0], optimized(OptimizedMetric::Pushes, 26, 9, true, 'u'));
  EXPECT_EQ(kept[1], optimized(OptimizedMetric::Moves, 20, 10, false));
  // The player's own bests are untouched, and other levels have none.
  const auto record = reopened.record(key);
  ASSERT_TRUE(record.isOk() && record.value());
  EXPECT_EQ(record.value()->bestByMoves, players);
  EXPECT_EQ(record.value()->bestByPushes, players);
  EXPECT_TRUE(solutionsOf(reopened, keyOf(5)).empty());
  // A solution must match its counts, as the player's must.
  OptimizedSolution wrong = optimized(OptimizedMetric::Pushes, 5, 1, true);
  wrong.solution.pushes = 0;
  EXPECT_FALSE(reopened.recordOptimizedSolution(key, wrong).isOk());
}

}  // namespace
}  // namespace kratovan
