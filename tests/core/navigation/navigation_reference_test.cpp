// The core's walk map, planner and trace against the step-by-step reference on
// thousands of seeded random boards: the same maps, the same entries (pass and
// cost of every one), the same selection and targets, the same pushes.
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
  for (int x = 0; x <= kBoardSide + 1; ++x) {
    for (int y = 0; y <= kBoardSide + 1; ++y) {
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
  for (int i = 0; i < core.boardCopy.cellCount() * 4; ++i) {
    EXPECT_EQ(core.sideEntries[i].pass, reference.sideEntries[i].pass) << "entry " << i;
    EXPECT_EQ(core.sideEntries[i].cost, reference.sideEntries[i].cost) << "entry " << i;
  }
}

void expectSameTargetsAndTraces(const PushPlanner& core, const ref::RefPlanner& reference) {
  for (int x = 1; x <= kBoardSide; ++x) {
    for (int y = 1; y <= kBoardSide; ++y) {
      const bool target = isPushTarget(core, x, y);
      EXPECT_EQ(target, ref::isPushTarget(reference, x, y)) << x << "," << y;
      if (!target) continue;
      int lastPass = 0;
      for (int s = NavUp; s <= NavRight; ++s) lastPass = std::max(lastPass, sideEntry(core, x, y, s).pass);
      for (int n = 1; n <= lastPass + 1; ++n) {
        EXPECT_EQ(tracePush(core, x, y, n), ref::tracePush(reference, x, y, n))
            << "target " << x << "," << y << " push " << n;
      }
    }
  }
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
    expectSameTargetsAndTraces(core, reference);
    if (core.boxSelected) ++selected;
    for (int c = 0; c < kBoardSide * kBoardSide; ++c) targets += isPushTarget(core, c / 15 + 1, c % 15 + 1);
  }
  // The boards exercise the planner: most clicks select a box with targets.
  EXPECT_GT(selected, count / 2);
  EXPECT_GT(targets, count * 5);
}

}  // namespace
}  // namespace kratovan
