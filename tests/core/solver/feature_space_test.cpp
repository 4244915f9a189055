// The feature-guided search: its space takes the least-expanded cell first (a
// new cell joins the turns where they stand) and the best advice within a cell;
// the features of a small board; the search alone solves Microban levels whose
// solutions replay, and a portfolio of four threads with it still gives replayed
// solutions, never a false proof from the feature search running dry.
#include <gtest/gtest.h>

#include "solver/feature_space.h"
#include "solver/push_search.h"
#include "solver/solution_moves.h"
#include "solver/solver.h"
#include "solver_fixtures.h"

namespace kratovan {
namespace {

using test::levelFile;
using test::puzzleOf;

PositionFeatures featuresOf(int packed, int areas, int bucket) {
  PositionFeatures features;
  features.packed = packed;
  features.areas = areas;
  features.boundBucket = bucket;
  return features;
}

TEST(FeatureSpace, TakesTheLeastExpandedCellAndTheBestAdviceInIt) {
  MemoryBudget budget(8 << 20);
  FeatureSpace space(budget);
  // Cell A (1 packed) holds nodes 10 and 11, cell B (0 packed) node 20.
  ASSERT_TRUE(space.add(featuresOf(1, 2, 0), 5, 10));
  ASSERT_TRUE(space.add(featuresOf(1, 2, 0), 3, 11));
  ASSERT_TRUE(space.add(featuresOf(0, 2, 0), 1, 20));
  EXPECT_EQ(space.cells(), 2u);
  // Both unexpanded: the cell with more boxes packed first, its best advice first.
  EXPECT_EQ(space.next(), 11u);
  // A has one expansion now: B's turn, though its node is the only one there.
  EXPECT_EQ(space.next(), 20u);
  // B is empty and out of the turns; A again.
  EXPECT_EQ(space.next(), 10u);
  EXPECT_TRUE(space.empty());

  // A cell made after many turns elsewhere joins them, not taking every turn.
  ASSERT_TRUE(space.add(featuresOf(1, 2, 0), 0, 30));
  ASSERT_TRUE(space.add(featuresOf(1, 2, 0), 0, 31));
  ASSERT_TRUE(space.add(featuresOf(1, 2, 0), 0, 32));
  EXPECT_EQ(space.next(), 32u);  // equal advice: the newest first
  ASSERT_TRUE(space.add(featuresOf(0, 5, 1), 0, 40));
  ASSERT_TRUE(space.add(featuresOf(0, 5, 1), 0, 41));
  // A has 3 expansions, the new cell starts at 3: A first (more packed), then they alternate.
  const std::vector<std::uint32_t> order = {31, 41, 30, 40};
  for (std::uint32_t node : order) EXPECT_EQ(space.next(), node);
  EXPECT_TRUE(space.empty());
}

TEST(FeatureSpace, OlderFirstTakesEqualAdviceInTheOrderMade) {
  MemoryBudget budget(8 << 20);
  FeatureSpace space(budget, true);
  for (std::uint32_t node : {30u, 31u, 32u}) ASSERT_TRUE(space.add(featuresOf(1, 2, 0), 0, node));
  ASSERT_TRUE(space.add(featuresOf(1, 2, 0), 1, 29));  // worse advice: last whatever its age
  for (std::uint32_t node : {30u, 31u, 32u, 29u}) EXPECT_EQ(space.next(), node);
  EXPECT_TRUE(space.empty());
}

TEST(FeatureSpace, RefusesANodeTheBudgetCannotHold) {
  MemoryBudget budget(1024);
  FeatureSpace space(budget);
  EXPECT_FALSE(space.add(featuresOf(0, 1, 0), 0, 1));
  EXPECT_TRUE(space.empty());
  EXPECT_EQ(budget.used(), 0u);
}

TEST(FeatureMeter, CountsPackedGoalsAndTheAreasOfTheFreeCells) {
  // Boxes split the floor: the left pocket, the right part; the room's fill order
  // counts only from its start.
  const std::vector<std::string> rows = {
      "#########",  //
      "#  $.  @#",  //
      "#  $*   #",  //
      "#########",
  };
  const SolverLevel level = analyseLevel(puzzleOf(rows));
  GoalRoom none;
  FeatureMeter meter(level, none);
  meter.setStartBound(3);
  PositionBoard board(level);
  board.place(level.boxes.data(), static_cast<int>(level.boxes.size()));
  const PositionFeatures features =
      meter.measure(board, level.boxes.data(), static_cast<int>(level.boxes.size()), 2);
  EXPECT_EQ(features.packed, 1);  // the box on a goal
  EXPECT_EQ(features.areas, 2);
  EXPECT_EQ(features.boundBucket, 2);  // 2 of 3 + 1, in four buckets

  // Other settings: the areas capped at one, the bound in eight buckets (and the
  // last open-ended, however far above the start's bound).
  FeatureMeter varied(level, none, 8, 1);
  varied.setStartBound(3);
  const PositionFeatures other = varied.measure(board, level.boxes.data(), static_cast<int>(level.boxes.size()), 2);
  EXPECT_EQ(other.areas, 1);
  EXPECT_EQ(other.boundBucket, 4);
  EXPECT_EQ(varied.measure(board, level.boxes.data(), static_cast<int>(level.boxes.size()), 40).boundBucket, 8);

  // With a fill order whose first goal is empty, nothing counts as packed.
  GoalRoom room;
  room.doors = {level.cellOf(6, 1)};
  room.order = {static_cast<std::uint16_t>(level.cellOf(4, 1)), static_cast<std::uint16_t>(level.cellOf(4, 2))};
  FeatureMeter ordered(level, room);
  EXPECT_EQ(ordered.measure(board, level.boxes.data(), static_cast<int>(level.boxes.size()), 2).packed, 0);
  board.moveBox(level.cellOf(3, 1), level.cellOf(4, 1));
  EXPECT_EQ(ordered.measure(board, level.boxes.data(), static_cast<int>(level.boxes.size()), 0).packed, 2);
  EXPECT_EQ(ordered.areas(board), 2);  // column 4 parts them now
  // A box in the corner and one in the gap part nothing: one area.
  const std::uint16_t apart[] = {static_cast<std::uint16_t>(level.cellOf(1, 1)),
                                 static_cast<std::uint16_t>(level.cellOf(4, 1))};
  board.place(apart, 2);
  EXPECT_EQ(ordered.areas(board), 1);
}

TEST(FeatureSearch, AloneSolvesMicrobanLevelsAndTheSolutionsReplay) {
  for (const char* number : {"0001", "0002", "0031", "0059", "0093", "0153"}) {
    SCOPED_TRACE(number);
    const Puzzle puzzle = levelFile("microban01", number);
    const SolverLevel level = analyseLevel(puzzle);
    SearchControl control(60, nullptr, {});
    MemoryBudget budget(64 << 20);
    SearchSettings settings;
    settings.featureGuided = true;
    settings.goalMacros = true;
    PushSearch search(level, settings, control, budget);
    SearchEnd end = SearchEnd::Running;
    while (end == SearchEnd::Running) end = search.run(1000);
    ASSERT_EQ(end, SearchEnd::Solved);
    const auto moves = movesOfPushes(level, search.result().pushes);
    ASSERT_TRUE(moves.has_value());
    EXPECT_TRUE(replaySolution(puzzle, *moves).solved);
  }
}

TEST(FeatureSearch, FourThreadsGiveReplayedSolutions) {
  SolverLimits limits;
  limits.threads = 4;
  limits.seconds = 60;
  // Level 10: the macro searches, the feature one among them, run out of
  // positions; the solve must still find the solution A* finds.
  for (const char* number : {"0010", "0059", "0093", "0144", "0153"}) {
    SCOPED_TRACE(number);
    const Puzzle puzzle = levelFile("microban01", number);
    const auto outcome = solve(puzzle, limits);
    ASSERT_TRUE(outcome.isOk()) << outcome.message();
    ASSERT_EQ(outcome.value().status, SolveStatus::Solved);
    EXPECT_TRUE(replaySolution(puzzle, outcome.value().moves).solved);
  }
}

}  // namespace
}  // namespace kratovan
