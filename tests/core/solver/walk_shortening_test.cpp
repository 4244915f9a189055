// The walk shortening after a search: a box's runs of pushes brought together
// when that walks less, never a push order that cannot be played, the cut where
// the last goal is covered, and the work limit and cancel that stop it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "solver/solution_moves.h"
#include "solver/solver.h"
#include "solver/walk_shortening.h"
#include "generated_level.h"
#include "solver_fixtures.h"

namespace kratovan {
namespace {

using test::puzzleOf;

constexpr std::uint8_t kRight = 2, kLeft = 3;

Push pushAt(const SolverLevel& level, int column, int row, std::uint8_t direction) {
  return Push{static_cast<std::uint16_t>(level.cellOf(column, row)), direction};
}

// The pushes of a solution's move codes.
std::vector<Push> pushesOfMoves(const SolverLevel& level, const Puzzle& puzzle, const std::vector<std::uint16_t>& codes) {
  static constexpr int kColumnStep[4] = {0, 0, 1, -1}, kRowStep[4] = {-1, 1, 0, 0};
  std::vector<Push> pushes;
  int column = puzzle.keeperColumn, row = puzzle.keeperRow;
  for (std::uint16_t code : codes) {
    const int d = (code - 1) % 4;
    column += kColumnStep[d];
    row += kRowStep[d];
    if (code > 4) pushes.push_back(pushAt(level, column, row, static_cast<std::uint8_t>(d)));
  }
  return pushes;
}

bool samePushes(const std::vector<Push>& a, const std::vector<Push>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const Push& x, const Push& y) { return x.box == y.box && x.direction == y.direction; });
}

std::vector<std::tuple<int, int>> sortedPushes(const std::vector<Push>& pushes) {
  std::vector<std::tuple<int, int>> out;
  for (const Push& push : pushes) out.emplace_back(push.box, push.direction);
  std::sort(out.begin(), out.end());
  return out;
}

// Two boxes in a corridor, each to be pushed twice away from the keeper.
const std::vector<std::string> kCorridor = {"#############", "#. $  @  $ .#", "#############"};

TEST(WalkShortening, BringsABoxsRunsTogether) {
  const SolverLevel level = analyseLevel(puzzleOf(kCorridor));
  // Left, right, left, right: the keeper crosses the corridor three times.
  const std::vector<Push> interleaved = {pushAt(level, 3, 1, kLeft), pushAt(level, 9, 1, kRight),
                                         pushAt(level, 2, 1, kLeft), pushAt(level, 10, 1, kRight)};
  ASSERT_EQ(movesOfPushSequence(level, interleaved), 24);
  const ShortenedWalks shortened = shortenWalks(level, interleaved);
  const std::vector<Push> together = {interleaved[0], interleaved[2], interleaved[1], interleaved[3]};
  EXPECT_TRUE(samePushes(shortened.pushes, together));
  EXPECT_EQ(movesOfPushSequence(level, shortened.pushes), 12);
  EXPECT_FALSE(shortened.workSpent);
  EXPECT_FALSE(shortened.cancelled);
  EXPECT_GT(shortened.work, 0u);
  // An order that already walks the least stays as it is.
  EXPECT_TRUE(samePushes(shortenWalks(level, together).pushes, together));
}

TEST(WalkShortening, StopsAtItsWorkLimitAndWhenCancelled) {
  const SolverLevel level = analyseLevel(puzzleOf(kCorridor));
  const std::vector<Push> interleaved = {pushAt(level, 3, 1, kLeft), pushAt(level, 9, 1, kRight),
                                         pushAt(level, 2, 1, kLeft), pushAt(level, 10, 1, kRight)};
  const ShortenedWalks none = shortenWalks(level, interleaved, 0);
  EXPECT_TRUE(none.workSpent);
  EXPECT_TRUE(samePushes(none.pushes, interleaved));
  const ShortenedWalks cancelled = shortenWalks(level, interleaved, kWalkShorteningWork, [] { return true; });
  EXPECT_TRUE(cancelled.cancelled);
  EXPECT_TRUE(samePushes(cancelled.pushes, interleaved));

  // A long solution: the weighted search's 900 pushes on a 64 x 64 level of 20
  // boxes. Half the work the whole pass needs gives a part of its gain, the
  // same every time.
  const SolverLevel large = analyseLevel(puzzleOf(test::farGoalsLevel(20)));
  SearchControl control(600, nullptr, {});
  MemoryBudget budget(kDefaultSolverMemory);
  PushSearch search(large, SearchSettings{15}, control, budget);
  while (search.run(1000) == SearchEnd::Running) {
  }
  const std::vector<Push> pushes = search.result().pushes;
  ASSERT_GT(pushes.size(), 500u);
  const ShortenedWalks whole = shortenWalks(large, pushes);
  ASSERT_FALSE(whole.workSpent);
  const ShortenedWalks half = shortenWalks(large, pushes, whole.work / 2);
  EXPECT_TRUE(half.workSpent);
  EXPECT_LT(half.work, whole.work);
  const long long raw = movesOfPushSequence(large, pushes), best = movesOfPushSequence(large, whole.pushes),
                  part = movesOfPushSequence(large, half.pushes);
  EXPECT_LT(best, raw);
  EXPECT_GE(part, best);
  EXPECT_LE(part, raw);
  EXPECT_TRUE(samePushes(shortenWalks(large, pushes, whole.work / 2).pushes, half.pushes));
}

TEST(WalkShortening, StopsWhereTheLastGoalIsCovered) {
  // Two boxes, one goal: the second push is not needed, as the game stops at
  // the first.
  const SolverLevel level = analyseLevel(puzzleOf({"#########", "#@$.  $ #", "#########"}));
  ASSERT_EQ(level.surplus, 1);
  const std::vector<Push> pushes = {pushAt(level, 2, 1, kRight), pushAt(level, 6, 1, kRight)};
  const std::vector<Push> first = {pushes[0]};
  EXPECT_TRUE(samePushes(stopWhenSolved(level, pushes), first));
  EXPECT_TRUE(samePushes(shortenWalks(level, pushes).pushes, first));
}

TEST(WalkShortening, ReferenceSolutionsStayPlayableAndNeverWalkMore) {
  // The hand-polished solutions of levels/ reordered: the same pushes, a legal
  // order that still solves the level, never more moves.
  int levels = 0, shortened = 0;
  for (const char* collection : {"microban01", "gri"}) {
    for (const test::ReferenceLevel& reference : test::referenceLevels(collection)) {
      SCOPED_TRACE(reference.file);
      const Puzzle& puzzle = reference.puzzle;
      const SolverLevel level = analyseLevel(puzzle);
      const std::vector<Push> pushes = pushesOfMoves(level, puzzle, test::codesOfLurd(puzzle, reference.solution));
      const long long before = movesOfPushSequence(level, pushes);
      ASSERT_GT(before, 0);
      const std::vector<Push> after = shortenWalks(level, pushes).pushes;
      const long long moves = movesOfPushSequence(level, after);
      ASSERT_GT(moves, 0);
      EXPECT_LE(moves, before);
      EXPECT_EQ(sortedPushes(after), sortedPushes(pushes));
      const auto codes = movesOfPushes(level, after);
      ASSERT_TRUE(codes.has_value());
      EXPECT_EQ(static_cast<long long>(codes->size()), moves);
      EXPECT_TRUE(replaySolution(puzzle, *codes).solved);
      ++levels;
      shortened += moves < before;
    }
  }
  EXPECT_GT(levels, 200);
  EXPECT_GT(shortened, 0);
}

}  // namespace
}  // namespace kratovan
