// Push trace: the pushes of the open room's example in order, targets that need
// no push, the arrow keys of walks and pushes, and traces that must find nothing.
#include "navigation/push_trace.h"

#include <gtest/gtest.h>

#include <climits>

#include "navigation_boards.h"

namespace kratovan {
namespace {

class OpenRoomTrace : public ::testing::Test {
 protected:
  void SetUp() override {
    Board board = test::ringRoom();
    cellAt(board, 5, 5) = CellBox;
    planPushes(planner, board, 5, 5, 5, 7);
  }
  PushPlanner planner;
};

TEST_F(OpenRoomTrace, TwoPushesUpToTheTarget) {
  EXPECT_EQ(tracePush(planner, 5, 3, 1), (PushStep{5, 6, NavDown}));
  EXPECT_EQ(tracePush(planner, 5, 3, 2), (PushStep{5, 5, NavDown}));
  EXPECT_FALSE(tracePush(planner, 5, 3, 3).isPush());
  EXPECT_FALSE(tracePush(planner, 5, 3, 4).isPush());
  EXPECT_EQ(tracePush(planner, 5, 3, 3), PushStep{});
  // The keys: a step up to (5, 6), then two pushes from below, both up.
  EXPECT_EQ(walkKeyOf(NavUp), KeyUp);
  EXPECT_EQ(pushKeyOf(NavDown), KeyUp);
}

TEST_F(OpenRoomTrace, TheBoxsOwnCellNeedsNoPush) {
  EXPECT_FALSE(tracePush(planner, 5, 5, 1).isPush());
}

TEST_F(OpenRoomTrace, EveryPushOfEveryTargetStandsOnTheBoardBesideTheBox) {
  for (int x = 1; x <= kBoardSide; ++x) {
    for (int y = 1; y <= kBoardSide; ++y) {
      if (!isPushTarget(planner, x, y)) continue;
      int boxX = 5;
      int boxY = 5;
      for (int n = 1;; ++n) {
        const PushStep step = tracePush(planner, x, y, n);
        if (!step.isPush()) break;
        // The keeper stands next to where the box is now and pushes it one cell.
        EXPECT_EQ(step.keeperX, boxX + navColumnStep(step.side)) << x << "," << y << " #" << n;
        EXPECT_EQ(step.keeperY, boxY + navRowStep(step.side)) << x << "," << y << " #" << n;
        boxX -= navColumnStep(step.side);
        boxY -= navRowStep(step.side);
      }
      EXPECT_EQ(boxX, x);
      EXPECT_EQ(boxY, y);
    }
  }
}

TEST_F(OpenRoomTrace, NothingIsFoundOffTheBoardOrForPushesBeyondTheWay) {
  const int cells[][2] = {{0, 3}, {5, 0}, {16, 16}, {INT_MIN, INT_MAX}};
  for (const auto& c : cells) EXPECT_FALSE(tracePush(planner, c[0], c[1], 1).isPush());
  EXPECT_FALSE(tracePush(planner, 5, 3, INT_MAX).isPush());
  EXPECT_FALSE(tracePush(planner, 5, 3, INT_MIN).isPush());
  // Push numbers count from 1: nothing lies before the first push.
  EXPECT_FALSE(tracePush(planner, 5, 3, 0).isPush());
  EXPECT_FALSE(tracePush(planner, 5, 3, -1).isPush());
  EXPECT_FALSE(tracePush(planner, 2, 2, 1).isPush());  // cleared by the wall-line pruning
}

TEST(PushTrace, ReverseSideOnlyWhenNothingElseFits) {
  // Hand-made entries. Target (5, 5) with the keeper above: the last push went down
  // from (5, 4). Before it, the box came to (5, 4) either pushed up from (5, 5) (the
  // reverse of the last push, cheap) or pushed right from (4, 4) (dear).
  PushPlanner planner;
  sideEntry(planner, 5, 5, NavUp) = {3, 9};
  sideEntry(planner, 5, 4, NavDown) = {2, 3};
  sideEntry(planner, 5, 4, NavLeft) = {2, 50};
  EXPECT_EQ(tracePush(planner, 5, 5, 2), (PushStep{5, 3, NavUp}));
  EXPECT_EQ(tracePush(planner, 5, 5, 1), (PushStep{3, 4, NavLeft}));
  sideEntry(planner, 5, 4, NavLeft) = {};
  EXPECT_EQ(tracePush(planner, 5, 5, 1), (PushStep{5, 6, NavDown}));
  // A way of one push: its push is read from the target alone.
  sideEntry(planner, 5, 5, NavUp) = {2, 9};
  EXPECT_EQ(tracePush(planner, 5, 5, 1), (PushStep{5, 3, NavUp}));
}

TEST(PushTrace, KeysOfWalksAndPushes) {
  const int walk[] = {0, KeyUp, KeyDown, KeyLeft, KeyRight};
  const int push[] = {0, KeyDown, KeyUp, KeyRight, KeyLeft};
  for (int d = NavUp; d <= NavRight; ++d) {
    EXPECT_EQ(walkKeyOf(d), walk[d]);
    EXPECT_EQ(pushKeyOf(d), push[d]);
  }
  for (const int bad : {0, 5, -1, INT_MAX}) {
    EXPECT_EQ(walkKeyOf(bad), 0);
    EXPECT_EQ(pushKeyOf(bad), 0);
  }
}

}  // namespace
}  // namespace kratovan
