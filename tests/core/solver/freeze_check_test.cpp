// The freeze check on small boards: a box held on both axes by walls, by boxes
// that are frozen themselves, or by two dead squares; which of them lose the
// level; and boxes that can still move.
#include <gtest/gtest.h>

#include <algorithm>

#include "solver/freeze_check.h"
#include "solver/position_board.h"
#include "solver_fixtures.h"

namespace kratovan {
namespace {

using test::puzzleOf;
using Cells = std::vector<std::pair<int, int>>;

struct Board {
  explicit Board(const std::vector<std::string>& rows) : level(analyseLevel(puzzleOf(rows))), board(level) {
    board.place(level.boxes.data(), static_cast<int>(level.boxes.size()));
  }
  SolverLevel level;
  PositionBoard board;
};

Cells cellsOf(const SolverLevel& level, const std::vector<int>& cells) {
  Cells out;
  for (int cell : cells) out.emplace_back(level.columnOf(cell), level.rowOf(cell));
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());  // the proof may meet a box twice
  return out;
}

TEST(FreezeCheck, FrozenBoxesAndWhetherTheyLoseTheLevel) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::pair<int, int> asked;
    Cells frozen;  // empty: not frozen
    bool loses;
  } cases[] = {
      {"a corner holds a box on its goal", {"######", "#*   #", "#  @ #", "######"}, {1, 1}, {{1, 1}}, false},
      {"two boxes side by side against a wall hold each other",
       {"#######", "#.$$ @#", "#     #", "#   . #", "#######"}, {2, 1}, {{2, 1}, {3, 1}}, true},
      {"one of the two on a goal: the other still loses",
       {"#######", "# *$ @#", "#     #", "#   . #", "#######"}, {2, 1}, {{2, 1}, {3, 1}}, true},
      {"both on goals: frozen, but nothing is lost",
       {"#######", "# ** @#", "#     #", "#     #", "#######"}, {3, 1}, {{2, 1}, {3, 1}}, false},
      {"a 2x2 block in the open", {"#######", "#     #", "# $$ @#", "# $$  #", "#.... #", "#######"},
       {2, 2}, {{2, 2}, {2, 3}, {3, 2}, {3, 3}}, true},
      // Against the left wall, between two corners (dead squares): pushed up
      // or down it could never come back to a goal, so it never moves again.
      {"between two dead squares", {"#####", "#   #", "#*@ #", "#   #", "#####"}, {1, 2}, {{1, 2}}, false},
      {"a box against a wall may slide along it",
       {"#######", "# $ .@#", "#     #", "#######"}, {2, 1}, {}, false},
      {"side by side in the open", {"#######", "#     #", "# $$ @#", "# ..  #", "#######"}, {2, 2}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board b(c.rows);
    FreezeCheck freeze(b.level);
    const int cell = b.level.cellOf(c.asked.first, c.asked.second);
    ASSERT_TRUE(b.board.hasBox(cell));
    EXPECT_EQ(freeze.isFrozen(b.board, cell), !c.frozen.empty());
    EXPECT_EQ(cellsOf(b.level, freeze.frozenBoxes()), c.frozen);
    if (!c.frozen.empty()) {
      EXPECT_EQ(freeze.frozenBoxes().front(), cell);  // the box asked about first
    }
    EXPECT_EQ(freeze.losesLevel(b.board, cell), c.loses);
  }
}

TEST(FreezeCheck, BoxesToSpareChangeWhatHoldsAndWhatLoses) {
  // With a box to spare, a dead square may take a box, so two dead squares
  // hold nothing; and a box frozen off a goal does not lose the level.
  Board between({"######", "#    #", "#*@  #", "#   $#", "######"});
  ASSERT_EQ(between.level.surplus, 1);
  FreezeCheck spareBetween(between.level);
  EXPECT_FALSE(spareBetween.isFrozen(between.board, between.level.cellOf(1, 2)));

  Board pair({"########", "#.$$  @#", "#      #", "#   $. #", "########"});
  ASSERT_EQ(pair.level.surplus, 1);
  FreezeCheck sparePair(pair.level);
  const int cell = pair.level.cellOf(2, 1);
  EXPECT_TRUE(sparePair.isFrozen(pair.board, cell));
  EXPECT_FALSE(sparePair.losesLevel(pair.board, cell));
}

}  // namespace
}  // namespace kratovan
