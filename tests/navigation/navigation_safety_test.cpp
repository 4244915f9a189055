// Boards that files can hold but no player builds: any code 0..255, the keeper on
// a wall, on a box or off the board, no goals, a board full of boxes. Nothing may
// crash or read outside the board (the sanitizer build checks the reads), and no
// target or push may lie off the board.
#include <gtest/gtest.h>

#include <climits>

#include "navigation/push_planner.h"
#include "navigation/push_trace.h"
#include "navigation_boards.h"
#include "random_boards.h"

namespace kratovan {
namespace {

// Every target lies where a box can stand, and every push of every target has
// the keeper on the board.
void expectSoundTargets(const PushPlanner& planner, int boxX, int boxY) {
  for (int x = 1; x <= kBoardSide; ++x) {
    for (int y = 1; y <= kBoardSide; ++y) {
      if (!isPushTarget(planner, x, y)) continue;
      EXPECT_TRUE(isFreeCell(cellAt(planner.boardCopy, x, y)) || (x == boxX && y == boxY));
      for (int n = 1; n <= 4 * kCellCount; ++n) {
        const PushStep step = tracePush(planner, x, y, n);
        if (!step.isPush()) break;
        EXPECT_TRUE(onBoard(step.keeperX, step.keeperY));
      }
    }
  }
  for (int k = 0; k <= kBoardSide + 1; ++k) {
    for (const auto& [x, y] : {std::pair{k, 0}, {k, 16}, {0, k}, {16, k}}) {
      EXPECT_FALSE(isPushTarget(planner, x, y));
      EXPECT_FALSE(tracePush(planner, x, y, 1).isPush());
    }
  }
}

TEST(NavigationSafety, WildBoardsAndKeepers) {
  test::BoardGenerator generator(4711u);
  static PushPlanner planner;
  WalkMap map;
  const int keepersOff[][2] = {{0, 0}, {16, 8}, {8, -3}, {INT_MIN, INT_MAX}, {INT_MAX, 1}};
  const int count = test::randomBoardCount(1000, 1000);
  for (int i = 0; i < count && !::testing::Test::HasFailure(); ++i) {
    test::RandomBoard b = generator.next(true);
    if (i % 4 == 0) {
      const auto& off = keepersOff[generator.below(5)];
      b.keeperX = off[0];
      b.keeperY = off[1];
    }
    SCOPED_TRACE(test::boardText(b));
    buildWalkMap(map, b.board, b.keeperX, b.keeperY);
    planPushes(planner, b.board, b.clickX, b.clickY, b.keeperX, b.keeperY);
    expectSoundTargets(planner, b.clickX, b.clickY);
    if (!onBoard(b.keeperX, b.keeperY)) {
      for (int c = 0; c < kCellCount; ++c) EXPECT_FALSE(isPushTarget(planner, c / 15 + 1, c % 15 + 1));
    }
  }
}

TEST(NavigationSafety, KeeperOffTheBoardReachesNoSideAfterAnEarlierPlan) {
  Board board = test::ringRoom();
  cellAt(board, 5, 5) = CellBox;
  PushPlanner planner;
  planPushes(planner, board, 5, 5, 5, 7);
  ASSERT_TRUE(isPushTarget(planner, 5, 3));
  planPushes(planner, board, 5, 5, 0, 7);
  EXPECT_TRUE(planner.boxSelected);
  for (int c = 0; c < kCellCount; ++c) EXPECT_FALSE(isPushTarget(planner, c / 15 + 1, c % 15 + 1));
}

TEST(NavigationSafety, KeeperOnAWallOrABoxBesideTheBox) {
  // The keeper's own cell counts as reached, whatever it holds.
  for (const std::uint8_t under : {std::uint8_t{CellWall}, std::uint8_t{CellBox}, std::uint8_t{200}}) {
    Board board = test::ringRoom();
    cellAt(board, 5, 5) = CellBox;
    cellAt(board, 5, 6) = under;
    PushPlanner planner;
    planPushes(planner, board, 5, 5, 5, 6);
    EXPECT_EQ(sideEntry(planner, 5, 5, NavDown).pass, 1);
    EXPECT_EQ(sideEntry(planner, 5, 5, NavDown).cost, 1);
    EXPECT_TRUE(isPushTarget(planner, 5, 4));
    expectSoundTargets(planner, 5, 5);
  }
}

TEST(NavigationSafety, BoardFullOfBoxesAndBoardsWithoutWalls) {
  Board boxes;
  boxes.fill(CellBox);
  PushPlanner planner;
  WalkMap map;
  const int clicks[][2] = {{1, 1}, {8, 8}, {15, 15}, {1, 15}};
  for (const auto& c : clicks) {
    buildWalkMap(map, boxes, c[0], c[1]);
    EXPECT_EQ(walkDistance(map, c[0], c[1]), 0);
    planPushes(planner, boxes, c[0], c[1], 8, 9);
    EXPECT_TRUE(planner.boxSelected);
    expectSoundTargets(planner, c[0], c[1]);
  }
  // No walls at all: the keeper's area reaches every edge of the board.
  Board open{};
  cellAt(open, 8, 1) = CellBox;
  cellAt(open, 1, 8) = CellBox;
  planPushes(planner, open, 8, 1, 8, 3);
  expectSoundTargets(planner, 8, 1);
  EXPECT_TRUE(isPushTarget(planner, 15, 1));
  EXPECT_TRUE(isPushTarget(planner, 1, 1));
  planPushes(planner, open, 1, 8, 3, 8);
  expectSoundTargets(planner, 1, 8);
}

}  // namespace
}  // namespace kratovan
