// The board of any size: its storage order (a 15 x 15 board keeps the order of a
// pack record's columns), the clamped sides, copies and comparisons that see only
// the cells in use, and cells a larger board left behind that no smaller board
// ever shows.
#include "game/game_state.h"

#include <gtest/gtest.h>

#include <numeric>

#include "game/rules.h"

namespace kratovan {
namespace {

TEST(Board, StorageIsColumnByColumnForEverySize) {
  struct Case {
    int width, height;
  };
  for (const Case c : {Case{15, 15}, Case{1, 1}, Case{64, 64}, Case{47, 41}, Case{3, 64}, Case{64, 2}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    Board board(c.width, c.height);
    ASSERT_EQ(board.width(), c.width);
    ASSERT_EQ(board.height(), c.height);
    ASSERT_EQ(board.cellCount(), c.width * c.height);
    int expected = 0;
    for (int x = 1; x <= c.width; ++x) {
      for (int y = 1; y <= c.height; ++y) ASSERT_EQ(board.index(x, y), expected++);
    }
    EXPECT_EQ(board.end() - board.begin(), board.cellCount());
    EXPECT_TRUE(board.contains(c.width, c.height));
    for (const auto& [x, y] : {std::pair{0, 1}, {1, 0}, {c.width + 1, 1}, {1, c.height + 1}, {-1, -1}}) {
      EXPECT_FALSE(board.contains(x, y)) << x << "," << y;
      EXPECT_FALSE(onBoard(board, x, y));
    }
  }
  // The pack board: cell (x, y) at (x - 1) * 15 + (y - 1), as the records store it.
  const Board pack;
  EXPECT_EQ(pack.width(), kBoardSide);
  EXPECT_EQ(pack.height(), kBoardSide);
  EXPECT_EQ(pack.index(2, 1), 15);
  EXPECT_EQ(pack.index(15, 15), 224);
}

TEST(Board, SidesAreClampedToOneAndTheLargestBoard) {
  const int sides[][4] = {{0, 0, 1, 1}, {-5, 20, 1, 20}, {65, 64, 64, 64}, {1000, -1000, 64, 1}};
  for (const auto& s : sides) {
    const Board board(s[0], s[1]);
    EXPECT_EQ(board.width(), s[2]) << s[0] << " x " << s[1];
    EXPECT_EQ(board.height(), s[3]) << s[0] << " x " << s[1];
  }
  Board board;
  board.reset(100, 3);
  EXPECT_EQ(board.width(), kMaxBoardSide);
  EXPECT_EQ(board.height(), 3);
}

TEST(Board, CopiesAndComparisonsSeeTheSizeAndTheCellsInUse) {
  Board large(64, 64);
  std::iota(large.begin(), large.end(), std::uint8_t{0});
  Board copy = large;
  EXPECT_EQ(copy, large);
  EXPECT_EQ(cellAt(copy, 64, 64), cellAt(large, 64, 64));
  cellAt(copy, 64, 64) ^= 1;
  EXPECT_NE(copy, large);

  // Same cells in use, other sides: not the same board.
  Board wide(20, 3);
  Board tall(3, 20);
  EXPECT_NE(wide, tall);
  EXPECT_EQ(Board(20, 3), wide);

  // A copy assigned over a larger board takes the smaller size, and only its cells.
  Board target = large;
  target = wide;
  EXPECT_EQ(target, wide);
  EXPECT_EQ(target.cellCount(), 60);
}

TEST(Board, CellsALargerBoardLeftBehindAreNeverSeen) {
  // The storage beyond a small board still holds a larger board's goals; the
  // small board is all floor and has no empty goal.
  Board board(64, 64);
  board.fill(CellGoal);
  board.reset(15, 15);
  EXPECT_TRUE(std::all_of(board.begin(), board.end(), [](std::uint8_t c) { return c == CellFloor; }));
  EXPECT_TRUE(isSolved(board));
  EXPECT_EQ(board, Board());
  cellAt(board, 15, 15) = CellGoal;
  EXPECT_FALSE(isSolved(board));
}

}  // namespace
}  // namespace kratovan
