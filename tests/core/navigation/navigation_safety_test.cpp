// Boards that files can hold but no player builds: any code 0..255, the keeper on
// a wall, on a box or anywhere a byte can place it, no goals, a board full of boxes. Nothing may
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
  const Board& board = planner.boardCopy;
  const int width = board.width(), height = board.height();
  for (int x = 1; x <= width; ++x) {
    for (int y = 1; y <= height; ++y) {
      if (!isPushTarget(planner, x, y)) continue;
      EXPECT_TRUE(isFreeCell(cellAt(board, x, y)) || (x == boxX && y == boxY));
      for (int n = 1; n <= 4 * board.cellCount(); ++n) {
        const PushStep step = tracePush(planner, x, y, n);
        if (!step.isPush()) break;
        EXPECT_TRUE(onBoard(board, step.keeperX, step.keeperY));
      }
    }
  }
  for (int k = 0; k <= std::max(width, height) + 1; ++k) {
    for (const auto& [x, y] : {std::pair{k, 0}, {k, height + 1}, {0, k}, {width + 1, k}}) {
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
    if (!onBoard(b.board, b.keeperX, b.keeperY)) {
      for (int c = 0; c < b.board.cellCount(); ++c) {
        EXPECT_FALSE(isPushTarget(planner, c / b.board.height() + 1, c % b.board.height() + 1));
      }
    }
  }
}

TEST(NavigationSafety, WildBoardsOfEverySizeAndKeepersBeyondThem) {
  // One walk map and one planner across boards of changing sizes, thin ones
  // (1 or 2 cells) among them, keepers and clicks just beyond each edge.
  test::BoardGenerator generator(8128u);
  static PushPlanner planner;
  static WalkMap map;
  const int count = test::randomBoardCount(300, 60);
  for (int i = 0; i < count && !::testing::Test::HasFailure(); ++i) {
    const int width = generator.below(4) == 0 ? 1 + generator.below(2) : 1 + generator.below(kMaxBoardSide);
    const int height = 1 + generator.below(kMaxBoardSide);
    test::RandomBoard b = generator.next(width, height, true);
    if (i % 3 == 0) {
      const int edges[][2] = {{0, 1}, {width + 1, 1}, {1, height + 1}, {width + 1, height + 1}, {-1, 0}};
      const auto& off = edges[generator.below(5)];
      (i % 2 == 0 ? b.keeperX : b.clickX) = off[0];
      (i % 2 == 0 ? b.keeperY : b.clickY) = off[1];
    }
    SCOPED_TRACE(test::boardText(b));
    buildWalkMap(map, b.board, b.keeperX, b.keeperY);
    for (int x = 0; x <= width + 1; ++x) {
      for (int y = 0; y <= height + 1; ++y) {
        if (!onBoard(b.board, x, y)) {
          EXPECT_FALSE(isReachable(map, x, y)) << x << "," << y;
        }
      }
    }
    planPushes(planner, b.board, b.clickX, b.clickY, b.keeperX, b.keeperY);
    expectSoundTargets(planner, b.clickX, b.clickY);
  }
}

TEST(NavigationSafety, EveryCellCodeAroundTheBox) {
  // Each code 0..255 on a quarter of the room, the box's neighbours and the
  // keeper's own cell included; only floor and goal are ever walked on.
  static PushPlanner planner;
  WalkMap map;
  for (int code = 0; code <= 255; ++code) {
    SCOPED_TRACE("code " + std::to_string(code));
    Board board = test::ringRoom();
    for (int x = 2; x < kBoardSide; ++x) {
      for (int y = 2; y < kBoardSide; ++y) {
        if ((x * 7 + y * 3) % 4 == 0 || (x == 8 && y >= 9)) cellAt(board, x, y) = static_cast<std::uint8_t>(code);
      }
    }
    cellAt(board, 8, 8) = CellBox;
    buildWalkMap(map, board, 8, 10);
    for (int c = 0; c < kBoardSide * kBoardSide; ++c) {
      const int x = c / kBoardSide + 1, y = c % kBoardSide + 1;
      if (isReachable(map, x, y) && !(x == 8 && y == 10)) {
        EXPECT_TRUE(isFreeCell(cellAt(board, x, y))) << x << "," << y;
      }
    }
    planPushes(planner, board, 8, 8, 8, 10);
    EXPECT_TRUE(planner.boxSelected);
    expectSoundTargets(planner, 8, 8);
    if (::testing::Test::HasFailure()) break;
  }
}

TEST(NavigationSafety, KeeperPositionsAPackFileCanHold) {
  // A record stores the keeper's column and row as bytes 0..255; a level
  // beyond the file reads as 26, 26.
  Board board = test::ringRoom();
  cellAt(board, 8, 8) = CellBox;
  cellAt(board, 8, 4) = CellGoal;
  static PushPlanner planner;
  const int bytes[] = {0, 1, 2, 8, 13, 14, 15, 16, 26, 200, 255};
  for (const int x : bytes) {
    for (const int y : bytes) {
      SCOPED_TRACE("keeper " + std::to_string(x) + "," + std::to_string(y));
      WalkMap map;
      buildWalkMap(map, board, x, y);
      planPushes(planner, board, 8, 8, x, y);
      expectSoundTargets(planner, 8, 8);
      int reached = 0, targets = 0;
      for (int c = 0; c < kBoardSide * kBoardSide; ++c) {
        reached += isReachable(map, c / kBoardSide + 1, c % kBoardSide + 1) ? 1 : 0;
        targets += isPushTarget(planner, c / kBoardSide + 1, c % kBoardSide + 1) ? 1 : 0;
      }
      if (!onBoard(board, x, y)) {
        EXPECT_EQ(reached, 0);
        EXPECT_EQ(targets, 0);
      } else if (isFreeCell(cellAt(board, x, y))) {
        EXPECT_EQ(reached, 13 * 13 - 1);  // the room but the box
        EXPECT_GT(targets, 0);
      }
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
  for (int c = 0; c < kBoardSide * kBoardSide; ++c) EXPECT_FALSE(isPushTarget(planner, c / 15 + 1, c % 15 + 1));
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
