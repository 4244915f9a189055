// Walk map: what is reached, distances and steps back, the order of discovery
// and its tie-break, layers wider than any fixed small store, starts and queries
// off the board.
#include "navigation/walk_map.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

#include "navigation_boards.h"
#include "support/board_text.h"

namespace kratovan {
namespace {

using test::boardFromRows;

std::int32_t arrivalAt(const WalkMap& map, int x, int y) { return map.arrivalDir[map.boardCopy.index(x, y)]; }

TEST(WalkMap, WalledInKeeperReachesOnlyTheStart) {
  const auto text = boardFromRows({
      "#####",
      "##$##",
      "#5@*#",
      "#####",
      "#   #",
  });
  WalkMap map;
  buildWalkMap(map, text.board, 3, 3);
  EXPECT_TRUE(isReachable(map, 3, 3));
  EXPECT_EQ(walkDistance(map, 3, 3), 0);
  EXPECT_EQ(stepToward(map, 3, 3), NavNone);
  EXPECT_EQ(arrivalAt(map, 3, 3), kStartCell);
  for (int x = 1; x <= kBoardSide; ++x) {
    for (int y = 1; y <= kBoardSide; ++y) {
      if (x == 3 && y == 3) continue;
      EXPECT_FALSE(isReachable(map, x, y)) << x << "," << y;
      EXPECT_EQ(walkDistance(map, x, y), kNoWalk);
      EXPECT_EQ(stepToward(map, x, y), NavNone);
    }
  }
}

TEST(WalkMap, OnlyFloorAndGoalAreReachedButAnyStartCounts) {
  // Every code 0..255 somewhere on a board; the start is a wall.
  Board board{};
  for (int i = 0; i < board.cellCount(); ++i) board[i] = static_cast<std::uint8_t>((i * 7) % 256);
  cellAt(board, 8, 8) = CellWall;
  WalkMap map;
  buildWalkMap(map, board, 8, 8);
  EXPECT_TRUE(isReachable(map, 8, 8));
  EXPECT_EQ(walkDistance(map, 8, 8), 0);
  for (int x = 1; x <= kBoardSide; ++x) {
    for (int y = 1; y <= kBoardSide; ++y) {
      if ((x != 8 || y != 8) && isReachable(map, x, y)) {
        EXPECT_TRUE(isFreeCell(cellAt(board, x, y))) << x << "," << y;
      }
    }
  }
}

TEST(WalkMap, OpenRoomDistancesAndTieBreak) {
  WalkMap map;
  buildWalkMap(map, test::ringRoom(), 5, 5);
  // Right of and below the start: first found from the cell below the start.
  EXPECT_EQ(arrivalAt(map, 6, 6), NavRight);
  EXPECT_EQ(stepToward(map, 6, 6), NavLeft);
  EXPECT_EQ(stepToward(map, 5, 6), NavUp);
  // Left of and above: found from the cell above (up comes before left).
  EXPECT_EQ(arrivalAt(map, 4, 4), NavLeft);
  for (int x = 1; x <= kBoardSide; ++x) {
    for (int y = 1; y <= kBoardSide; ++y) {
      const bool inside = x >= 2 && x <= 14 && y >= 2 && y <= 14;
      EXPECT_EQ(isReachable(map, x, y), inside);
      EXPECT_EQ(walkDistance(map, x, y), inside ? std::abs(x - 5) + std::abs(y - 5) : kNoWalk);
    }
  }
  // Following the steps from any cell walks a shortest path to the start.
  int x = 13;
  int y = 12;
  int steps = 0;
  for (NavDirection d = stepToward(map, x, y); d != NavNone; d = stepToward(map, x, y)) {
    x += navColumnStep(d);
    y += navRowStep(d);
    ++steps;
  }
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 5);
  EXPECT_EQ(steps, 8 + 7);
}

TEST(WalkMap, NeighboursOfTheStartEnterInOrderUpDownLeftRight) {
  const auto text = boardFromRows({
      "#####",
      "## ##",
      "# @ #",
      "## ##",
      "#####",
  });
  WalkMap map;
  buildWalkMap(map, text.board, 3, 3);
  // The last layer expanded is the one of the four neighbours.
  ASSERT_EQ(map.curLayerCount, 4);
  EXPECT_EQ(map.newLayerCount, 0);
  const int expected[4][2] = {{3, 2}, {3, 4}, {2, 3}, {4, 3}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(map.curLayer[k].x, expected[k][0]);
    EXPECT_EQ(map.curLayer[k].y, expected[k][1]);
  }
  EXPECT_EQ(arrivalAt(map, 3, 2), NavUp);
  EXPECT_EQ(arrivalAt(map, 3, 4), NavDown);
  EXPECT_EQ(arrivalAt(map, 2, 3), NavLeft);
  EXPECT_EQ(arrivalAt(map, 4, 3), NavRight);
}

TEST(WalkMap, WideLayersLoseNoCell) {
  // A board without a single wall: the layers around the centre grow to 28 cells.
  const Board empty{};
  WalkMap map;
  buildWalkMap(map, empty, 8, 8);
  for (int x = 1; x <= kBoardSide; ++x) {
    for (int y = 1; y <= kBoardSide; ++y) {
      EXPECT_EQ(walkDistance(map, x, y), std::abs(x - 8) + std::abs(y - 8));
    }
  }
  // The last layer is the four far corners.
  EXPECT_EQ(map.curLayerCount, 4);
}

TEST(WalkMap, StartOffTheBoardReplacesOnlyTheBoardCopy) {
  const auto first = boardFromRows({"   ", " @ ", "   "});
  WalkMap built;
  buildWalkMap(built, first.board, 2, 2);
  Board other{};
  other.fill(CellWall);
  const int starts[][2] = {{0, 5}, {16, 5}, {5, 0}, {5, 16}, {INT_MIN, INT_MAX}, {-1, -1}};
  for (const auto& start : starts) {
    WalkMap map = built;
    buildWalkMap(map, other, start[0], start[1]);
    EXPECT_EQ(map.boardCopy, other);
    EXPECT_EQ(map.arrivalDir, built.arrivalDir);
    EXPECT_EQ(map.newLayerCount, built.newLayerCount);
    EXPECT_EQ(map.curLayerCount, built.curLayerCount);
    EXPECT_EQ(map.curLayer[0].x, built.curLayer[0].x);
    EXPECT_TRUE(isReachable(map, 2, 2));
  }
}

TEST(WalkMap, QueriesOffTheBoard) {
  WalkMap map;
  buildWalkMap(map, Board{}, 1, 1);
  const int cells[][2] = {{0, 1}, {1, 0}, {16, 1}, {1, 16}, {INT_MIN, 1}, {1, INT_MAX}};
  for (const auto& c : cells) {
    EXPECT_FALSE(isReachable(map, c[0], c[1]));
    EXPECT_EQ(walkDistance(map, c[0], c[1]), kNoWalk);
    EXPECT_EQ(stepToward(map, c[0], c[1]), NavNone);
  }
  EXPECT_EQ(walkDistance(map, 15, 15), 28);
}

}  // namespace
}  // namespace kratovan
