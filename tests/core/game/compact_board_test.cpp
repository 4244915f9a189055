// The compact board of a stored level: it keeps only the rectangle of cells
// that are not floor, reads, writes, iterates and compares exactly as the Board
// it came from, and converts back to that Board.
#include "game/compact_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace kratovan {
namespace {

// A board of width x height with code at each listed cell.
struct Cell {
  int x;
  int y;
  std::uint8_t code;
};
Board boardWith(int width, int height, const std::vector<Cell>& cells) {
  Board board(width, height);
  for (const Cell& cell : cells) cellAt(board, cell.x, cell.y) = cell.code;
  return board;
}

// Every cell of compact and board, read each way the two types offer.
void expectSameCells(const CompactBoard& compact, const Board& board, const std::string& name) {
  ASSERT_EQ(compact.width(), board.width()) << name;
  ASSERT_EQ(compact.height(), board.height()) << name;
  ASSERT_EQ(compact.cellCount(), board.cellCount()) << name;
  for (int x = 1; x <= board.width(); ++x) {
    for (int y = 1; y <= board.height(); ++y) {
      ASSERT_EQ(cellAt(compact, x, y), cellAt(board, x, y)) << name << " at " << x << ", " << y;
      ASSERT_EQ(compact[board.index(x, y)], board[board.index(x, y)]) << name;
    }
  }
  EXPECT_TRUE(std::equal(compact.begin(), compact.end(), board.begin(), board.end())) << name;
  EXPECT_TRUE(compact == board) << name;
  EXPECT_TRUE(compact.toBoard() == board) << name;
}

TEST(CompactBoard, KeepsOnlyTheRectangleOfCellsThatAreNotFloor) {
  // A 10 x 8 level in the middle of a pack's board: its walls on the rectangle's edges.
  std::vector<Cell> framed;
  for (int x = 3; x <= 12; ++x) framed.push_back({x, 4, CellWall}), framed.push_back({x, 11, CellWall});
  for (int y = 4; y <= 11; ++y) framed.push_back({3, y, CellWall}), framed.push_back({12, y, CellWall});
  framed.push_back({6, 6, CellBox});
  framed.push_back({7, 9, CellGoal});
  struct Case {
    const char* name;
    Board board;
    std::size_t stored;
  };
  const std::vector<Case> cases = {
      {"10 x 8 level on a pack's board", boardWith(15, 15, framed), 80},
      {"all floor", Board(15, 15), 0},
      {"one obstacle code in a corner", boardWith(64, 64, {{64, 64, 7}}), 1},
      {"two far corners", boardWith(64, 64, {{1, 1, CellWall}, {64, 64, CellWall}}), 64 * 64},
      {"a row", boardWith(20, 3, {{2, 2, CellBox}, {19, 2, CellGoal}}), 18},
      {"a column", boardWith(3, 40, {{2, 5, CellBoxOnGoal}, {2, 30, CellWall}}), 26},
      {"one cell", boardWith(1, 1, {{1, 1, CellWall}}), 1},
  };
  for (const Case& c : cases) {
    const CompactBoard compact(c.board);
    EXPECT_EQ(compact.storedCellCount(), c.stored) << c.name;
    expectSameCells(compact, c.board, c.name);
    const CompactBoard copy = compact;
    EXPECT_EQ(copy.storedCellCount(), c.stored) << c.name;
    expectSameCells(copy, c.board, std::string(c.name) + " (copy)");
    Board played;
    played = compact;
    EXPECT_EQ(played, c.board) << c.name;
  }
  // The board itself is a few bytes beside its cells, not a 64 x 64 array.
  EXPECT_LE(sizeof(CompactBoard), 16u);
}

TEST(CompactBoard, WritesAnywhereGrowTheRectangleAndChangeOnlyTheirCell) {
  std::mt19937 random(22);
  for (int round = 0; round < 200; ++round) {
    const int width = 1 + static_cast<int>(random() % kMaxBoardSide);
    const int height = 1 + static_cast<int>(random() % kMaxBoardSide);
    Board board(width, height);
    CompactBoard compact(width, height);
    EXPECT_EQ(compact.storedCellCount(), 0u);
    const std::uint8_t codes[] = {CellFloor, CellWall, CellBox, CellGoal, CellBoxOnGoal, 7};
    for (int write = 0; write < 12; ++write) {
      const int x = 1 + static_cast<int>(random() % width);
      const int y = 1 + static_cast<int>(random() % height);
      const std::uint8_t code = codes[random() % 6];
      if (write % 2 == 0) {
        cellAt(board, x, y) = code;
        cellAt(compact, x, y) = code;
      } else {
        board[board.index(x, y)] = code;
        compact[compact.index(x, y)] = code;
      }
      ASSERT_NO_FATAL_FAILURE(expectSameCells(compact, board, "round " + std::to_string(round)));
      ASSERT_LE(compact.storedCellCount(), static_cast<std::size_t>(width * height));
      // The stored cells are all the cells that are not floor.
      const auto notFloor = [](std::uint8_t cell) { return cell != CellFloor; };
      ASSERT_EQ(std::count_if(compact.storedCells().begin(), compact.storedCells().end(), notFloor),
                std::count_if(board.begin(), board.end(), notFloor));
    }
    // Read back from the board, only the rectangle of its cells that are not floor is kept.
    EXPECT_LE(CompactBoard(board).storedCellCount(), compact.storedCellCount());
    EXPECT_TRUE(CompactBoard(board) == compact);
  }
}

TEST(CompactBoard, EqualityIsOfTheCellsNotOfWhatIsStored) {
  const Board board = boardWith(15, 15, {{5, 5, CellWall}});
  CompactBoard grown(board);
  cellAt(grown, 9, 9) = CellBox;
  cellAt(grown, 9, 9) = CellFloor;  // the rectangle stays grown, the cells are those of board
  EXPECT_GT(grown.storedCellCount(), CompactBoard(board).storedCellCount());
  EXPECT_TRUE(grown == CompactBoard(board));
  EXPECT_TRUE(grown == board);
  EXPECT_FALSE(grown != board);

  const struct {
    const char* name;
    Board other;
  } differing[] = {
      {"another cell", boardWith(15, 15, {{5, 6, CellWall}})},
      {"another code", boardWith(15, 15, {{5, 5, CellBox}})},
      {"another size", boardWith(15, 14, {{5, 5, CellWall}})},
      {"floor only", Board(15, 15)},
  };
  for (const auto& c : differing) {
    EXPECT_FALSE(grown == c.other) << c.name;
    EXPECT_TRUE(grown != c.other) << c.name;
    EXPECT_FALSE(grown == CompactBoard(c.other)) << c.name;
    EXPECT_TRUE(c.other != grown) << c.name;
  }
}

TEST(CompactBoard, SidesAreClampedAsABoardClampsThem) {
  const struct {
    int width, height;
  } sides[] = {{0, 0}, {-3, 5}, {15, 15}, {64, 64}, {65, 200}, {15, 16}};
  for (const auto& s : sides) {
    const CompactBoard compact(s.width, s.height);
    const Board board(s.width, s.height);
    EXPECT_EQ(compact.width(), board.width());
    EXPECT_EQ(compact.height(), board.height());
    EXPECT_EQ(historyCapacity(compact), historyCapacity(board)) << s.width << " x " << s.height;
    CompactBoard reset(board);
    reset.reset(s.height, s.width);
    EXPECT_EQ(reset, Board(s.height, s.width));
  }
  EXPECT_EQ(CompactBoard(), Board());
}

}  // namespace
}  // namespace kratovan
