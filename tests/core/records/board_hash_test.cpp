// The board hash: its definition pinned by a known value, the same hash wherever
// a level sits on the board, and a different one for every edit that changes
// the puzzle.
#include "records/board_hash.h"

#include <gtest/gtest.h>

#include "support/board_text.h"

namespace kratovan {
namespace {

PackLevel packLevel(const std::vector<std::string>& rows) {
  const test::TextBoard text = test::boardFromRows(rows);
  PackLevel level;
  level.board = text.board;
  level.keeperX = text.keeperX;
  level.keeperY = text.keeperY;
  return level;
}

TEST(BoardHash, DefinitionIsStable) {
  // FNV-1a 64 of 00 05 00 03 00 01 00 01 and the 15 cell codes, worked out apart
  // from this code; records already stored depend on it never changing.
  LevelLayout layout{5, 3, {1, 1, 1, 1, 1, 1, 0, 10, 15, 1, 1, 1, 1, 1, 1}, 1, 1};
  EXPECT_EQ(boardHash(layout), "059bc67697df46f6");
  EXPECT_EQ(boardHash(packLevel({"#####", "#@$.#", "#####"})), "059bc67697df46f6");
  // Nothing on the board, keeper off it: only the header is hashed.
  EXPECT_EQ(boardHash(LevelLayout{}).size(), 16u);
}

TEST(BoardHash, SameLevelAnywhereOnAnyBoardGivesTheSameHash) {
  const std::string expected = boardHash(packLevel({"#####", "#@$.#", "#####"}));
  EXPECT_EQ(boardHash(packLevel({"", "", "    #####", "    #@$.#", "    #####"})), expected);
  // A larger board with floor all around it.
  LevelLayout wide{9, 5, std::vector<std::uint8_t>(45, CellFloor), 3, 2};
  const std::uint8_t rows[3][5] = {{1, 1, 1, 1, 1}, {1, 0, 10, 15, 1}, {1, 1, 1, 1, 1}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 5; ++column) wide.cells[(row + 1) * 9 + column + 2] = rows[row][column];
  }
  EXPECT_EQ(boardHash(wide), expected);
  // A placed level on a board of another size (a text level of its own size).
  PackLevel own = packLevel({"#####", "#@$.#", "#####"});
  const test::TextBoard sized = test::sizedBoardFromRows({"#####", "#@$.#", "#####"});
  own.board = sized.board;
  ASSERT_EQ(own.board.width(), 5);
  EXPECT_EQ(boardHash(own), expected);
  const test::TextBoard far = test::boardFromRows({"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                                                   "                   #####", "                   #@$.#",
                                                   "                   #####"},
                                                  64, 40);
  own.board = far.board;
  own.keeperX = far.keeperX, own.keeperY = far.keeperY;
  EXPECT_EQ(boardHash(own), expected);
}

TEST(BoardHash, ALargeLevelHashesItsWholeBoardOnce) {
  // 40 x 20: the cut is the whole level, and a cell in its last column counts.
  std::vector<std::string> rows(20, "#" + std::string(38, ' ') + "#");
  rows.front() = rows.back() = std::string(40, '#');
  rows[1][1] = '@';
  rows[5][37] = '$';
  rows[6][37] = '.';
  PackLevel level;
  const test::TextBoard board = test::sizedBoardFromRows(rows);
  level.board = board.board;
  level.keeperX = board.keeperX, level.keeperY = board.keeperY;
  LevelLayout layout{40, 20, {}, 1, 1};
  for (const std::string& row : rows) {
    for (char c : row) layout.cells.push_back(c == '#' ? 1 : c == '$' ? 10 : c == '.' ? 15 : 0);
  }
  EXPECT_EQ(boardHash(level), boardHash(layout));
  cellAt(level.board, 38, 7) = CellFloor;
  EXPECT_NE(boardHash(level), boardHash(layout));
}

TEST(BoardHash, EveryEditOfThePuzzleChangesIt) {
  const std::vector<std::vector<std::string>> levels = {
      {"#####", "#@$.#", "#####"},
      {"#####", "#@$*#", "#####"},    // a box on the goal
      {"######", "#@$ .#", "######"},  // one cell wider
      {"#####", "#@ $.#", "#####"},   // box moved (and the row runs over)
      {"#####", "# @$.", "#####"},    // keeper moved, wall gone
      {"#####", "#@$.#", "#####", "#"},
      {"#####", "#@$.#", "##2##"},    // an obstacle code
  };
  std::vector<std::string> hashes;
  for (const auto& rows : levels) hashes.push_back(boardHash(packLevel(rows)));
  for (std::size_t i = 0; i < hashes.size(); ++i) {
    for (std::size_t j = i + 1; j < hashes.size(); ++j) EXPECT_NE(hashes[i], hashes[j]) << i << " vs " << j;
  }
  // A keeper off the board is not the keeper at the cut's first cell.
  PackLevel away = packLevel({"#####", "#@$.#", "#####"});
  away.keeperX = 26, away.keeperY = 26;
  EXPECT_NE(boardHash(away), hashes[0]);
}

}  // namespace
}  // namespace kratovan
