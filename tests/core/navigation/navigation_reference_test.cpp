// The core's walk map, planner and trace against the step-by-step reference on
// thousands of seeded random boards, 15 x 15 and of every size up to 64 x 64:
// the same maps, the same entries (pass and cost of every one), the same
// selection and targets, the same pushes.
#include <gtest/gtest.h>

#include <algorithm>

#include "navigation/push_planner.h"
#include "navigation/push_trace.h"
#include "random_boards.h"
#include "reference_planner.h"

namespace kratovan {
namespace {

namespace ref = reference;
using test::BoardGenerator;
using test::boardText;
using test::RandomBoard;

void expectSameWalkMap(const WalkMap& core, const ref::RefWalkMap& reference) {
  EXPECT_EQ(core.boardCopy, reference.boardCopy);
  EXPECT_EQ(core.arrivalDir, reference.arrivalDir);
  EXPECT_EQ(core.newLayerCount, reference.newLayerCount);
  ASSERT_EQ(core.curLayerCount, reference.curLayerCount);
  for (int k = 0; k < core.curLayerCount; ++k) {
    EXPECT_EQ(core.curLayer[k].x, reference.curLayer[k][0]);
    EXPECT_EQ(core.curLayer[k].y, reference.curLayer[k][1]);
  }
  for (int x = 0; x <= core.boardCopy.width() + 1; ++x) {
    for (int y = 0; y <= core.boardCopy.height() + 1; ++y) {
      EXPECT_EQ(isReachable(core, x, y), ref::isReachable(reference, x, y));
      EXPECT_EQ(walkDistance(core, x, y), ref::walkDistance(reference, x, y));
      EXPECT_EQ(static_cast<int>(stepToward(core, x, y)), ref::stepToward(reference, x, y));
    }
  }
}

void expectSamePlan(const PushPlanner& core, const ref::RefPlanner& reference) {
  EXPECT_EQ(core.boxSelected, reference.boxSelected);
  EXPECT_EQ(core.boardCopy, reference.boardCopy);
  EXPECT_EQ(core.savedCell, reference.savedCell);
  EXPECT_EQ(core.currentPass, reference.currentPass);
  EXPECT_EQ(core.changed, reference.changed);
  // Every entry, also those beyond the board that earlier boards left.
  if (core.sideEntries == reference.sideEntries) return;
  for (std::size_t i = 0; i < core.sideEntries.size(); ++i) {
    ASSERT_EQ(core.sideEntries[i].pass, reference.sideEntries[i].pass) << "entry " << i;
    ASSERT_EQ(core.sideEntries[i].cost, reference.sideEntries[i].cost) << "entry " << i;
  }
}

// Returns the number of targets.
int expectSameTargetsAndTraces(const PushPlanner& core, const ref::RefPlanner& reference) {
  int targets = 0;
  for (int x = 1; x <= core.boardCopy.width(); ++x) {
    for (int y = 1; y <= core.boardCopy.height(); ++y) {
      const bool target = isPushTarget(core, x, y);
      EXPECT_EQ(target, ref::isPushTarget(reference, x, y)) << x << "," << y;
      if (!target) continue;
      ++targets;
      int lastPass = 0;
      for (int s = NavUp; s <= NavRight; ++s) lastPass = std::max(lastPass, sideEntry(core, x, y, s).pass);
      for (int n = 1; n <= lastPass + 1; ++n) {
        EXPECT_EQ(tracePush(core, x, y, n), ref::tracePush(reference, x, y, n))
            << "target " << x << "," << y << " push " << n;
      }
    }
  }
  return targets;
}

// A board of any size up to 64 x 64: a third of them at most 16 on each side,
// where edges and corners are near, the others of any size; half of these with
// few walls and boxes, so that boxes travel far.
RandomBoard randomSizedBoard(BoardGenerator& generator, bool wildCodes) {
  const bool small = generator.below(3) == 0;
  const int most = small ? 16 : kMaxBoardSide;
  const int width = 1 + generator.below(most);
  const int height = 1 + generator.below(most);
  const bool sparse = !small && generator.below(2) == 0;
  return generator.next(width, height, wildCodes, sparse ? 16 : 46, sparse ? 4 : 26);
}

TEST(NavigationReference, WalkMapsMatchOnRandomBoards) {
  BoardGenerator generator(20240611u);
  WalkMap core;
  ref::RefWalkMap reference;
  const int count = test::randomBoardCount(3000, 300);
  for (int i = 0; i < count && !::testing::Test::HasFailure(); ++i) {
    RandomBoard b = generator.next(i % 5 == 4);
    if (generator.below(20) == 0) b.keeperX = generator.below(2) == 0 ? 0 : 16;  // kept map
    buildWalkMap(core, b.board, b.keeperX, b.keeperY);
    ref::buildWalkMap(reference, b.board, b.keeperX, b.keeperY);
    SCOPED_TRACE("board " + std::to_string(i) + "\n" + boardText(b));
    expectSameWalkMap(core, reference);
  }
}

TEST(NavigationReference, PlansAndTracesMatchOnRandomBoards) {
  BoardGenerator generator(19980401u);
  // Both planners live on from board to board, as the game's record does, so that
  // what a run leaves (costs of cleared entries, entries of a deselecting click)
  // is compared as well.
  static PushPlanner core;
  static ref::RefPlanner reference;
  const int count = test::randomBoardCount(3000, 300);
  int selected = 0;
  int targets = 0;
  for (int i = 0; i < count && !::testing::Test::HasFailure(); ++i) {
    const RandomBoard b = generator.next(i % 5 == 4);
    planPushes(core, b.board, b.clickX, b.clickY, b.keeperX, b.keeperY);
    ref::planPushes(reference, b.board, b.clickX, b.clickY, b.keeperX, b.keeperY);
    SCOPED_TRACE("board " + std::to_string(i) + "\n" + boardText(b));
    expectSamePlan(core, reference);
    targets += expectSameTargetsAndTraces(core, reference);
    if (core.boxSelected) ++selected;
  }
  // The boards exercise the planner: most clicks select a box with targets.
  EXPECT_GT(selected, count / 2);
  EXPECT_GT(targets, count * 5);
}

TEST(NavigationReference, WalkMapsMatchOnRandomBoardsOfEverySize) {
  BoardGenerator generator(20250101u);
  static WalkMap core;
  static ref::RefWalkMap reference;
  const int count = test::randomBoardCount(1500, 150);
  for (int i = 0; i < count && !::testing::Test::HasFailure(); ++i) {
    RandomBoard b = randomSizedBoard(generator, i % 5 == 4);
    if (i > 0 && generator.below(20) == 0) {
      // A keeper off the board keeps the map of the board before, which only has
      // a meaning on a board of the same size (the reference follows it blindly).
      b = generator.next(core.boardCopy.width(), core.boardCopy.height(), false);
      b.keeperY = generator.below(2) == 0 ? 0 : b.board.height() + 1;
    }
    buildWalkMap(core, b.board, b.keeperX, b.keeperY);
    ref::buildWalkMap(reference, b.board, b.keeperX, b.keeperY);
    SCOPED_TRACE("board " + std::to_string(i) + "\n" + boardText(b));
    expectSameWalkMap(core, reference);
  }
}

TEST(NavigationReference, PlansAndTracesMatchOnRandomBoardsOfEverySize) {
  BoardGenerator generator(20250102u);
  // One planner from board to board of changing sizes: what a larger board left
  // beyond a smaller one must not leak into its plan.
  static PushPlanner core;
  static ref::RefPlanner reference;
  const int count = test::randomBoardCount(200, 20);
  int selected = 0;
  int largeTargets = 0;
  for (int i = 0; i < count && !::testing::Test::HasFailure(); ++i) {
    const RandomBoard b = randomSizedBoard(generator, i % 5 == 4);
    planPushes(core, b.board, b.clickX, b.clickY, b.keeperX, b.keeperY);
    ref::planPushes(reference, b.board, b.clickX, b.clickY, b.keeperX, b.keeperY);
    SCOPED_TRACE("board " + std::to_string(i) + "\n" + boardText(b));
    expectSamePlan(core, reference);
    const int targets = expectSameTargetsAndTraces(core, reference);
    if (core.boxSelected) ++selected;
    if (b.board.cellCount() > 1000) largeTargets += targets;
  }
  EXPECT_GT(selected, count / 2);
  EXPECT_GT(largeTargets, count * 10);  // large boards with long ways are among them
}

}  // namespace
}  // namespace kratovan
