// The level's shape: floor outside the walls is told apart from floor inside,
// whatever stands inside (boxes, goals) and wherever the level lies on its
// board; without a keeper on a free cell nothing is outside.
#include "game/level_shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/board_text.h"

namespace kratovan {
namespace {

// The board's rows again, with 'o' on every cell called outside.
std::vector<std::string> marked(const std::vector<std::string>& rows, bool sized = true) {
  const test::TextBoard text = sized ? test::sizedBoardFromRows(rows) : test::boardFromRows(rows);
  const std::vector<std::uint8_t> outside = outsideFloor(text.board, text.keeperX, text.keeperY);
  std::vector<std::string> result;
  for (int y = 1; y <= text.board.height(); ++y) {
    std::string row;
    for (int x = 1; x <= text.board.width(); ++x) {
      const char given = y <= static_cast<int>(rows.size()) && x <= static_cast<int>(rows[y - 1].size()) ? rows[y - 1][x - 1] : ' ';
      row += outside[static_cast<std::size_t>(text.board.index(x, y))] ? 'o' : given;
    }
    result.push_back(row);
  }
  return result;
}

TEST(LevelShape, FloorBeyondTheWallsIsOutside) {
  struct Case {
    const char* what;
    std::vector<std::string> rows, expected;
  };
  const Case cases[] = {
      {"a room in a larger rectangle",
       {"  #####", "###   #", "# $ @ #", "#.  ###", "####   "},
       {"oo#####", "###   #", "# $ @ #", "#.  ###", "####ooo"}},
      {"boxes and goals do not stop the keeper", {"#####", "#@$ #", "#*. #", "#####"}, {"#####", "#@$ #", "#*. #", "#####"}},
      {"a closed room the keeper cannot enter is outside too",
       {"#######", "#@ #  #", "#  #  #", "#######"},
       {"#######", "#@ #oo#", "#  #oo#", "#######"}},
      {"an open side: the floor the keeper reaches stays inside", {"### ", "#@  ", "### "}, {"### ", "#@  ", "### "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(marked(c.rows), c.expected);
  }
}

TEST(LevelShape, OnAPackBoardTheRestOfTheBoardIsOutside) {
  const std::vector<std::string> rows = marked({"####", "#@.#", "####"}, false);
  ASSERT_EQ(rows.size(), 15u);
  EXPECT_EQ(rows[1], "#@.#ooooooooooo");
  EXPECT_EQ(rows[14], std::string(15, 'o'));
}

TEST(LevelShape, WithoutAKeeperOnAFreeCellNothingIsOutside) {
  Board board(5, 3);
  cellAt(board, 3, 2) = CellWall;
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {6, 2}, {3, 2}}) {
    const std::vector<std::uint8_t> outside = outsideFloor(board, x, y);
    EXPECT_EQ(std::count(outside.begin(), outside.end(), 1), 0) << x << "," << y;
  }
}

}  // namespace
}  // namespace kratovan
