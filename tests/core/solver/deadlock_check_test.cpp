// The quick deadlock check: the classic dead positions are flagged with the boxes
// that cause them, and no position of any reference solution is ever called dead.
#include <gtest/gtest.h>

#include <filesystem>

#include "solver/deadlock_check.h"
#include "solver_fixtures.h"

namespace kratovan {
namespace {

using test::puzzleOf;

std::vector<std::pair<int, int>> cellsOf(const std::vector<DeadBox>& dead) {
  std::vector<std::pair<int, int>> cells;
  for (const DeadBox& box : dead) cells.emplace_back(box.column, box.row);
  std::sort(cells.begin(), cells.end());
  return cells;
}

TEST(DeadlockCheck, FlagsTheClassicCases) {
  using Cells = std::vector<std::pair<int, int>>;
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Cells dead;
    DeadBox::Reason reason;
  } cases[] = {
      {"box in a corner off a goal", {"######", "#$  .#", "#  @ #", "######"}, {{1, 1}}, DeadBox::Reason::DeadSquare},
      {"box against a wall with no goal on that line",
       {"#######", "# $   #", "#  @  #", "#   . #", "#######"}, {{2, 1}}, DeadBox::Reason::DeadSquare},
      {"2x2 block of boxes off goals",
       {"#######", "#     #", "# $$  #", "# $$ @#", "#  .. #", "# ..  #", "#######"},
       {{2, 2}, {2, 3}, {3, 2}, {3, 3}}, DeadBox::Reason::Frozen},
      {"2x2 block with two boxes on goals",
       {"#######", "#     #", "# **  #", "# $$ @#", "#  .. #", "#######"},
       {{2, 3}, {3, 3}}, DeadBox::Reason::Frozen},
      {"two boxes side by side against a wall",
       {"#######", "#.$$ @#", "#     #", "#   . #", "#######"}, {{2, 1}, {3, 1}}, DeadBox::Reason::Frozen},
      // The box at (2,2) fences the pocket at (1,2): it can only be pushed into the
      // pocket, a dead square, and it is off a goal.
      {"a closed area whose fence cannot be pushed",
       {"######", "###@.#", "# $  #", "##.$ #", "######"}, {{2, 2}}, DeadBox::Reason::ClosedCorral},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto dead = findDeadBoxes(puzzleOf(c.rows));
    if (!c.dead.empty()) {
      EXPECT_EQ(cellsOf(dead), c.dead);
    }
    ASSERT_FALSE(dead.empty());
    for (const DeadBox& box : dead) EXPECT_EQ(box.reason, c.reason);
  }
}

TEST(DeadlockCheck, LeavesLivePositionsAlone) {
  const std::vector<std::vector<std::string>> live = {
      {"######", "#*   #", "#  @ #", "######"},                         // the corner box is on its goal
      {"#######", "# $ . #", "#  @  #", "#######"},                    // a goal on the wall's line
      {"#######", "#     #", "# **  #", "# ** @#", "#     #", "#######"},  // a block all on goals
      {"#######", "#     #", "# $$ @#", "# ..  #", "#######"},        // side by side, but free below
      {"########", "#@$  $.#", "########"},                            // a spare box may stay dead
  };
  for (const auto& rows : live) {
    SCOPED_TRACE(rows[1] + " / " + rows[2]);
    EXPECT_TRUE(findDeadBoxes(puzzleOf(rows)).empty());
  }
}

TEST(DeadlockCheck, DeadBoxesToSpare) {
  // Three boxes and two goals: one box may be lost for good, two may not.
  using Cells = std::vector<std::pair<int, int>>;
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Cells dead;  // empty: the position is not lost
  } cases[] = {
      {"the spare box in a corner", {"#######", "#$    #", "#  $ .#", "# @$ .#", "#######"}, {}},
      {"two boxes in corners, one more than can be spared",
       {"#######", "#$   $#", "#  $ .#", "# @  .#", "#######"}, {{1, 1}, {5, 1}}},
      {"the spare box frozen beside a box on its goal",
       {"#######", "# $*  #", "#  $  #", "# @ . #", "#######"}, {}},
      {"two boxes frozen off goals against a wall",
       {"########", "# $$ . #", "#   $  #", "# @  . #", "########"}, {{2, 1}, {3, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Puzzle position = puzzleOf(c.rows);
    ASSERT_EQ(boxCountOf(position), 3);
    EXPECT_EQ(cellsOf(findDeadBoxes(position)), c.dead);
  }
}

TEST(DeadlockCheck, NoPositionOfAReferenceSolutionIsDead) {
  int levels = 0, pushes = 0;
  for (const char* collection : {"microban01", "microban02", "gri", "grigrspecial"}) {
    for (const test::ReferenceLevel& reference : test::referenceLevels(collection)) {
      SCOPED_TRACE(reference.file);
      Puzzle at = reference.puzzle;
      const DeadlockDetector detector(at);
      const auto codes = test::codesOfLurd(at, reference.solution);
      ++levels;
      for (std::size_t i = 0; i < codes.size(); ++i) {
        const auto next = puzzleAfter(at, {codes[i]});
        ASSERT_TRUE(next.isOk()) << "move " << i + 1;
        at = next.value();
        if (codes[i] <= 4) continue;
        ++pushes;
        const auto dead = detector.deadBoxes(at);
        ASSERT_TRUE(dead.empty()) << "after move " << i + 1 << " the box at " << dead[0].column << ","
                                  << dead[0].row << " is called dead";
      }
      EXPECT_TRUE(replaySolution(at, {}).solved);
    }
  }
  EXPECT_EQ(levels, 470);
  EXPECT_GT(pushes, 10000);
}

}  // namespace
}  // namespace kratovan
