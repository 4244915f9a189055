// The optimal searches and the optimizer against plain breadth-first searches
// written here: on small levels the FewestPushes solve finds exactly the fewest
// pushes and FewestMoves exactly the fewest moves there are; the optimizer never
// gives a worse solution than its input, improves padded ones, and refuses a
// solution that does not solve the level.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

#include "solver/solution_optimizer.h"
#include "solver_fixtures.h"

namespace kratovan {
namespace {

using test::codesOfLurd;
using test::levelFile;
using test::puzzleOf;

using test::positionKey;
using test::solvedNow;

// The cheapest solution's cost by brute force: every single move costs
// walkCost or pushCost (0-1 breadth-first search over keeper and boxes).
// -1 when none is found within maxStates.
int cheapest(const Puzzle& start, int walkCost, int pushCost, std::size_t maxStates = 3000000) {
  std::map<std::string, int> best;
  std::deque<std::pair<Puzzle, int>> queue;
  queue.push_back({start, 0});
  best[positionKey(start)] = 0;
  while (!queue.empty()) {
    auto [p, cost] = queue.front();
    queue.pop_front();
    if (best[positionKey(p)] < cost) continue;
    if (solvedNow(p)) return cost;
    if (best.size() > maxStates) return -1;
    for (const test::SingleMove& move : test::singleMoves(p)) {
      const int step = move.push ? pushCost : walkCost;
      const std::string key = positionKey(move.after);
      auto known = best.find(key);
      if (known != best.end() && known->second <= cost + step) continue;
      best[key] = cost + step;
      if (step == 0) {
        queue.push_front({move.after, cost});
      } else {
        queue.push_back({move.after, cost + step});
      }
    }
  }
  return -1;
}

SolveOutcome solveFor(const Puzzle& puzzle, SolveObjective objective) {
  SolverLimits limits;
  limits.seconds = 30;
  limits.objective = objective;
  const auto outcome = solve(puzzle, limits);
  EXPECT_TRUE(outcome.isOk()) << outcome.message();
  return outcome.isOk() ? outcome.value() : SolveOutcome{};
}

// Small levels where corral pruning, the keeper's normalised cell or the walk
// order could cost an optimal search its best solution.
std::vector<Puzzle> smallLevels() {
  std::vector<Puzzle> levels;
  for (const char* number : {"0001", "0002", "0003", "0004", "0005", "0009", "0011", "0016"}) {
    levels.push_back(levelFile("microban01", number));
  }
  // A corral the keeper must open, with a cheaper way round it.
  levels.push_back(puzzleOf({"########", "#  .   #", "# #$## #", "# .$ @ #", "########"}));
  levels.push_back(puzzleOf({"#######", "#.  $ #", "# $#  #", "#. @  #", "#######"}));
  return levels;
}

TEST(OptimalSearch, FindsTheFewestPushesAndTheFewestMovesThereAre) {
  int index = 0;
  for (const Puzzle& puzzle : smallLevels()) {
    SCOPED_TRACE("level " + std::to_string(index++));
    const int fewestPushes = cheapest(puzzle, 0, 1);
    const int fewestMoves = cheapest(puzzle, 1, 1);
    ASSERT_GE(fewestPushes, 0);
    ASSERT_GE(fewestMoves, 0);
    const SolveOutcome byPushes = solveFor(puzzle, SolveObjective::FewestPushes);
    ASSERT_EQ(byPushes.status, SolveStatus::Solved);
    EXPECT_TRUE(byPushes.provenOptimal);
    EXPECT_EQ(byPushes.pushes, fewestPushes);
    EXPECT_TRUE(replaySolution(puzzle, byPushes.moves).solved);
    const SolveOutcome byMoves = solveFor(puzzle, SolveObjective::FewestMoves);
    ASSERT_EQ(byMoves.status, SolveStatus::Solved);
    EXPECT_TRUE(byMoves.provenOptimal);
    EXPECT_EQ(static_cast<int>(byMoves.moves.size()), fewestMoves);
    EXPECT_TRUE(replaySolution(puzzle, byMoves.moves).solved);
    // The ordinary solve proves nothing.
    EXPECT_FALSE(solveFor(puzzle, SolveObjective::Any).provenOptimal);
    // A bound at the optimum keeps a cheapest solution; one below it leaves none.
    for (const SolveObjective objective : {SolveObjective::FewestPushes, SolveObjective::FewestMoves}) {
      const int optimum = objective == SolveObjective::FewestPushes ? fewestPushes : fewestMoves;
      SolverLimits limits;
      limits.objective = objective;
      limits.costBound = optimum;
      const auto bounded = solve(puzzle, limits);
      ASSERT_TRUE(bounded.isOk());
      EXPECT_EQ(bounded.value().status, SolveStatus::Solved);
      limits.costBound = optimum - 1;
      EXPECT_EQ(solve(puzzle, limits).value().status, SolveStatus::Unsolvable);
    }
  }
}

SolverLimits optimizeLimits(double seconds = 30) {
  SolverLimits limits;
  limits.seconds = seconds;
  return limits;
}

TEST(SolutionOptimizer, ShortensAPaddedSolutionAndNeverGivesAWorseOne) {
  // One box, one goal: "RR" is best; the given solution walks round and pushes
  // the box back and forth first.
  const Puzzle puzzle = puzzleOf({"#######", "#     #", "#@$  .#", "#     #", "#######"});
  struct Case {
    const char* lurd;
    OptimizeMetric metric;
    int moves, pushes;
    bool improved;
  };
  const Case cases[] = {
      {"ududRRR", OptimizeMetric::Pushes, 3, 3, true},        // a detour of walks only: 7 moves to 3
      {"RRurrdLulldRR", OptimizeMetric::Pushes, 3, 3, true},  // a push back and forth: 5 pushes to 3
      {"RRurrdLulldRR", OptimizeMetric::Moves, 3, 3, true},
      {"RRR", OptimizeMetric::Pushes, 3, 3, false},             // already the best: kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lurd);
    const auto given = codesOfLurd(puzzle, c.lurd);
    const auto outcome = optimizeSolution(puzzle, given, c.metric, optimizeLimits());
    ASSERT_TRUE(outcome.isOk()) << outcome.message();
    const OptimizeOutcome& o = outcome.value();
    EXPECT_EQ(o.oldMoves, static_cast<int>(given.size()));
    EXPECT_EQ(o.newMoves, c.moves);
    EXPECT_EQ(o.newPushes, c.pushes);
    EXPECT_EQ(o.improved, c.improved);
    EXPECT_TRUE(o.provenOptimal);
    const SolutionReplay replay = replaySolution(puzzle, o.moves);
    EXPECT_TRUE(replay.solved);
    EXPECT_EQ(replay.moves, o.newMoves);
  }
}

TEST(SolutionOptimizer, KeepsTheGivenPushesWhenTheSearchStopsAndRefusesANonSolution) {
  // Microban I level 153's reference solution: the optimal search cannot end in
  // a few milliseconds, so the result is the given pushes with shorter walks
  // (or the given solution itself), never a worse one.
  const Puzzle puzzle = levelFile("microban01", "0153");
  const std::string lurd = test::fileText(test::kLevelsDir + "/microban01/0153.sol");
  const auto given = codesOfLurd(puzzle, lurd);
  const auto counts = measureSolution(puzzle, given);
  ASSERT_TRUE(counts.has_value());
  const auto outcome = optimizeSolution(puzzle, given, OptimizeMetric::Pushes, optimizeLimits(0.05));
  ASSERT_TRUE(outcome.isOk()) << outcome.message();
  const OptimizeOutcome& o = outcome.value();
  EXPECT_FALSE(o.provenOptimal);
  EXPECT_EQ(o.searchLimit, StopReason::Time);
  EXPECT_EQ(o.newPushes, counts->pushes);
  EXPECT_LE(o.newMoves, counts->moves);
  EXPECT_TRUE(replaySolution(puzzle, o.moves).solved);

  // Cancelled before it starts: the given solution comes back, as good as it was.
  std::atomic<bool> cancel{true};
  const auto cancelled = optimizeSolution(puzzle, given, OptimizeMetric::Moves, optimizeLimits(), {}, &cancel);
  ASSERT_TRUE(cancelled.isOk());
  EXPECT_EQ(cancelled.value().searchLimit, StopReason::Cancelled);
  EXPECT_FALSE(betterSolution(OptimizeMetric::Moves, counts->moves, counts->pushes, cancelled.value().newMoves,
                              cancelled.value().newPushes));
  EXPECT_TRUE(replaySolution(puzzle, cancelled.value().moves).solved);

  // Not a solution: refused, and so is a move into a wall.
  EXPECT_FALSE(optimizeSolution(puzzle, {given.begin(), given.end() - 1}, OptimizeMetric::Pushes, optimizeLimits())
                   .isOk());
  EXPECT_FALSE(measureSolution(puzzle, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}).has_value());
}

}  // namespace
}  // namespace kratovan
