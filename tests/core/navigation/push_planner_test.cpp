// Push planner: the entries of the open room, targets and selection, dead corners,
// lines along a wall, unreachable boxes, and the rules of one cell's expansion
// (sources switched on by others, passes, equal costs).
#include "navigation/push_planner.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "navigation_boards.h"
#include "support/board_text.h"

namespace kratovan {
namespace {

using test::boardFromRows;
using Cells = std::set<std::pair<int, int>>;

// Scans columns and rows 1 to kBoardSide, so it finds every target only on boards no larger than
// that. After a deselecting click the set is empty, even though the side entries are still there.
Cells targetsOf(const PushPlanner& planner) {
  Cells cells;
  for (int x = 1; x <= kBoardSide; ++x) {
    for (int y = 1; y <= kBoardSide; ++y) {
      if (isPushTarget(planner, x, y)) cells.insert({x, y});
    }
  }
  return cells;
}

// The side is where the keeper stands relative to the box. The cost is compared only for a pass
// above 0, since pass 0 means no way is recorded; a caller that expects pass 0 gets no check of
// its cost argument.
void expectEntry(const PushPlanner& planner, int x, int y, int side, int pass, int cost) {
  const SideEntry& entry = sideEntry(planner, x, y, side);
  EXPECT_EQ(entry.pass, pass) << "(" << x << "," << y << ") side " << side;
  if (pass > 0) {
    EXPECT_EQ(entry.cost, cost) << "(" << x << "," << y << ") side " << side;
  }
}

// Floor spans 2 to 14 in both directions and there is no goal, so every line along a wall is a
// dead end for the box. The keeper starts two cells below the box.
class OpenRoom : public ::testing::Test {
 protected:
  void SetUp() override {
    board = test::ringRoom();
    cellAt(board, 5, 5) = CellBox;
    planPushes(planner, board, 5, 5, 5, 7);
  }
  Board board{};
  PushPlanner planner;
};

TEST_F(OpenRoom, EntriesOfTheBoxAndTheCellsAboveIt) {
  ASSERT_TRUE(planner.boxSelected);
  // A starting side costs the keeper's walk to it plus one. The cell above the box is 5 steps
  // away, round the box through column 4 or 6, giving 6; the cell below is 1 step, giving 2; left
  // and right are 3 steps, giving 4.
  expectEntry(planner, 5, 5, NavUp, 1, 6);
  expectEntry(planner, 5, 5, NavDown, 1, 2);
  expectEntry(planner, 5, 5, NavLeft, 1, 4);
  expectEntry(planner, 5, 5, NavRight, 1, 4);
  // Pushing on from the same side needs no walk, so each further push adds one pass and one cost:
  // 2 at the box, then 3, then 4.
  expectEntry(planner, 5, 4, NavDown, 2, 3);
  expectEntry(planner, 5, 3, NavDown, 3, 4);
}

TEST_F(OpenRoom, TargetsAreTheInnerCellsAwayFromTheWalls) {
  Cells expected;
  // Rows and columns 2 and 14 touch a wall and drop out, which leaves 11 x 11 cells, the box's own
  // cell among them.
  for (int x = 3; x <= 13; ++x) {
    for (int y = 3; y <= 13; ++y) expected.insert({x, y});
  }
  EXPECT_EQ(targetsOf(planner), expected);
}

TEST_F(OpenRoom, BoardCopyHoldsTheBoardAgainAndTheLiveBoardIsUntouched) {
  EXPECT_EQ(planner.boardCopy, board);
  EXPECT_EQ(planner.savedCell, CellBox);
  EXPECT_FALSE(planner.changed);
  // The target (5, 3) is first entered in pass 3, so the planner must have counted beyond it.
  EXPECT_GT(planner.currentPass, 3);
  // The keeper's map is the one of the selection: the box blocks it.
  EXPECT_FALSE(isReachable(planner.keeperMap, 5, 5));
  // Straight up would be 3 steps; the detour round the box makes it 5.
  EXPECT_EQ(walkDistance(planner.keeperMap, 5, 4), 5);
}

TEST_F(OpenRoom, ClickWithoutABoxDeselectsAndKeepsTheEntries) {
  const auto entries = planner.sideEntries;
  const int cells[][2] = {{1, 1}, {9, 9}, {0, 5}, {5, 16}};  // wall, free, off the board
  for (const auto& c : cells) {
    // Selects the box again first, so that each of the four clicks has a selection to drop.
    planPushes(planner, board, 5, 5, 5, 7);
    planPushes(planner, board, c[0], c[1], 5, 7);
    EXPECT_FALSE(planner.boxSelected);
    EXPECT_TRUE(targetsOf(planner).empty());
    EXPECT_EQ(planner.sideEntries, entries);
  }
}

struct CornerCase {
  const char* name;
  char box;
  bool ownCellTarget;
};

void PrintTo(const CornerCase& c, std::ostream* os) { *os << c.name; }

class CornerBox : public ::testing::TestWithParam<CornerCase> {};

// The keeper reaches the box from the right and from below, but both pushes would run into a wall.
// That leaves the box's own cell as the only candidate, and it counts only if it is a goal.
TEST_P(CornerBox, CornerCellStaysOnlyOnAGoal) {
  std::string row = "#x  #";
  // Index 1 is column 2, because board coordinates count from 1.
  row[1] = GetParam().box;
  const auto text = boardFromRows({"#####", row, "#  @#", "#   #", "#####"});
  PushPlanner planner;
  planPushes(planner, text.board, 2, 2, text.keeperX, text.keeperY);
  EXPECT_TRUE(planner.boxSelected);
  const Cells expected = GetParam().ownCellTarget ? Cells{{2, 2}} : Cells{};
  EXPECT_EQ(targetsOf(planner), expected);
}

INSTANTIATE_TEST_SUITE_P(FloorAndGoal, CornerBox,
                         ::testing::Values(CornerCase{"floor", '$', false},
                                           CornerCase{"goal", '*', true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PushPlanner, BoxTheKeeperCannotReachIsSelectedWithoutTargets) {
  // The wall in column 5 parts the keeper from the box. The cells above and below the box are
  // free, yet no side of it can be reached, so no entry starts a way.
  const auto text = boardFromRows({
      "#######",
      "#@  # #",
      "#   #$#",
      "#   # #",
      "#######",
  });
  PushPlanner planner;
  planPushes(planner, text.board, 6, 3, text.keeperX, text.keeperY);
  EXPECT_TRUE(planner.boxSelected);
  EXPECT_TRUE(targetsOf(planner).empty());
}

struct WallLineCase {
  const char* name;
  const char* row2;
  // In the goal case the corners (2, 2) and (6, 2) are missing although the line is kept. In the
  // last case the line's single goal is matched by another box already on it, and no cell of the
  // row remains.
  Cells rowTargets;  // targets expected in row 2
};

void PrintTo(const WallLineCase& c, std::ostream* os) { *os << c.name; }

class WallLine : public ::testing::TestWithParam<WallLineCase> {};

TEST_P(WallLine, RowAlongTheTopWall) {
  const auto text = boardFromRows({
      "#######",
      GetParam().row2,
      "#  $  #",
      "#     #",
      "#  @  #",
      "#     #",
      "#######",
  });
  PushPlanner planner;
  planPushes(planner, text.board, 4, 3, text.keeperX, text.keeperY);
  Cells row;
  // Only row 2 is compared; the targets further inside do not depend on what the top line holds.
  for (const auto& cell : targetsOf(planner)) {
    if (cell.second == 2) row.insert(cell);
  }
  EXPECT_EQ(row, GetParam().rowTargets);
  // The inner cells stay targets in every case.
  EXPECT_TRUE(isPushTarget(planner, 4, 4));
}

INSTANTIATE_TEST_SUITE_P(
    Goals, WallLine,
    ::testing::Values(WallLineCase{"noGoal", "#     #", {}},
                      WallLineCase{"goal", "#  .  #", {{3, 2}, {4, 2}, {5, 2}}},
                      WallLineCase{"goalAndBox", "#  .$ #", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PushPlanner, WallLinesAreClearedOnAllFourSidesOfARoom) {
  Board board = test::ringRoom();
  cellAt(board, 8, 8) = CellBox;
  PushPlanner planner;
  planPushes(planner, board, 8, 8, 8, 9);
  for (int k = 2; k <= 14; ++k) {
    EXPECT_FALSE(isPushTarget(planner, k, 2));
    EXPECT_FALSE(isPushTarget(planner, k, 14));
    EXPECT_FALSE(isPushTarget(planner, 2, k));
    EXPECT_FALSE(isPushTarget(planner, 14, k));
  }
  // A goal anywhere on a line keeps the line, but not its corners.
  cellAt(board, 2, 9) = CellGoal;
  // The same planner runs again, so entries cleared by the first plan must come back where the
  // goal now allows them. (3, 2) stays out because it lies on the top line, which has no goal.
  planPushes(planner, board, 8, 8, 8, 9);
  EXPECT_TRUE(isPushTarget(planner, 2, 9));
  EXPECT_TRUE(isPushTarget(planner, 2, 3));
  EXPECT_FALSE(isPushTarget(planner, 2, 2));
  EXPECT_FALSE(isPushTarget(planner, 3, 2));
}

// One cell's expansion on a board with no box left: the planner is set up by hand.
class Expansion : public ::testing::Test {
 protected:
  void SetUp() override {
    planner.boardCopy = test::ringRoom();
    planner.currentPass = 3;
    // The braces hold pass and cost. The pass equals currentPass, which is what makes this entry a
    // source.
    sideEntry(planner, 5, 5, NavDown) = {3, 10};  // keeper below the box on (5, 5)
  }
  PushPlanner planner;
};

TEST_F(Expansion, SidesSwitchedOnByTheSourcePushOnceEach) {
  expandCell(planner, 5, 5);
  EXPECT_TRUE(planner.changed);
  // Pushes from below, left, right and above, each after its walk around the box.
  expectEntry(planner, 5, 4, NavDown, 4, 11);
  expectEntry(planner, 6, 5, NavLeft, 4, 13);
  expectEntry(planner, 4, 5, NavRight, 4, 13);
  expectEntry(planner, 5, 6, NavUp, 4, 15);
  // The board copy is as it was.
  EXPECT_EQ(planner.boardCopy, test::ringRoom());
}

TEST_F(Expansion, EqualCostKeepsTheFirstWayAndADearerOneIsImproved) {
  // The new way up also costs 11, so the old entry keeps its pass 2. The way to the right costs 13
  // against 14, so it replaces the entry and takes pass 4.
  sideEntry(planner, 5, 4, NavDown) = {2, 11};
  sideEntry(planner, 6, 5, NavLeft) = {3, 14};
  expandCell(planner, 5, 5);
  expectEntry(planner, 5, 4, NavDown, 2, 11);
  expectEntry(planner, 6, 5, NavLeft, 4, 13);
}

TEST_F(Expansion, OnlyEntriesOfTheCurrentPassAreSources) {
  // The only entry has pass 3, so with the pass counter at 4 the expansion finds nothing to start
  // from.
  planner.currentPass = 4;
  expandCell(planner, 5, 5);
  EXPECT_FALSE(planner.changed);
  expectEntry(planner, 5, 4, NavDown, 0, 0);
  // A box cannot stand on a wall, and no push leaves the board.
  planner.currentPass = 3;
  expandCell(planner, 1, 1);
  expandCell(planner, 0, 5);
  EXPECT_FALSE(planner.changed);
}

TEST(PushPlanner, ClearSideEntriesAndOpenCells) {
  PushPlanner planner;
  sideEntry(planner, 3, 4, NavLeft) = {5, 7};
  clearSideEntries(planner, 3, 4);
  // Column 16 is one past the board's last column.
  clearSideEntries(planner, 16, 4);
  EXPECT_EQ(sideEntry(planner, 3, 4, NavLeft).pass, 0);
  EXPECT_EQ(sideEntry(planner, 3, 4, NavLeft).cost, 0);
  // Open is wider than free: cells with a box count as open, while walls and unknown codes such as
  // 7 do not.
  const std::pair<std::uint8_t, bool> codes[] = {{CellFloor, true}, {CellGoal, true},
                                                 {CellBox, true},   {CellBoxOnGoal, true},
                                                 {CellWall, false}, {7, false},
                                                 {255, false}};
  for (const auto& [code, open] : codes) {
    cellAt(planner.boardCopy, 2, 2) = code;
    EXPECT_EQ(isOpenCell(planner, 2, 2), open) << int{code};
  }
  EXPECT_FALSE(isOpenCell(planner, 0, 2));
}

}  // namespace
}  // namespace kratovan
