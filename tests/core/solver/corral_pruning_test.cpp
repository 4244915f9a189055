// Corral pruning on small boards: an area the keeper cannot reach, fenced by
// boxes that can only be pushed into it, gives only those pushes; one with no
// push at all is a deadlock; a finished area, or a fence that can be pushed
// elsewhere, prunes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "solver/corral_pruning.h"
#include "solver/position_board.h"
#include "solver_fixtures.h"

namespace kratovan {
namespace {

using test::puzzleOf;
using Verdict = CorralPruning::Verdict;
// A box's column and row and the direction of the push (0..3: up, down, right, left).
using Pushes = std::vector<std::tuple<int, int, int>>;

constexpr int kRight = 2, kLeft = 3;

struct Analysed {
  Verdict verdict;
  Pushes pushes;
  std::vector<std::pair<int, int>> fence;
};

Analysed analyse(const std::vector<std::string>& rows) {
  const Puzzle puzzle = puzzleOf(rows);
  const SolverLevel level = analyseLevel(puzzle);
  PositionBoard board(level);
  board.place(level.boxes.data(), static_cast<int>(level.boxes.size()));
  board.flood(level.keeper);
  CorralPruning corrals(level);
  Analysed out{corrals.analyse(board, level.boxes.data(), static_cast<int>(level.boxes.size())), {}, {}};
  for (const CorralPush& push : corrals.pushes()) {
    out.pushes.emplace_back(level.columnOf(push.box), level.rowOf(push.box), push.direction);
  }
  std::sort(out.pushes.begin(), out.pushes.end());
  if (out.verdict == Verdict::Deadlock) {
    for (int box : corrals.fence()) out.fence.emplace_back(level.columnOf(box), level.rowOf(box));
    std::sort(out.fence.begin(), out.fence.end());
  }
  return out;
}

TEST(CorralPruning, VerdictsOnSmallBoards) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Verdict verdict;
    Pushes pushes;  // with CorralPushes
  } cases[] = {
      {"no area out of the keeper's reach", {"#######", "#@ $ .#", "#     #", "#######"}, Verdict::AllPushes, {}},
      // The box at (5,2) closes off the room on the right, which holds a goal:
      // it can only be pushed in, so the box at (2,2) waits.
      {"a fence pushed only inwards",
       {"#########", "#    #  #", "# $@ $. #", "#.   #  #", "#########"}, Verdict::CorralPushes, {{5, 2, kRight}}},
      {"a fence of two boxes, each pushed inwards",
       {"#########", "#    #  #", "#   @$. #", "#.$  $  #", "#    #. #", "#########"}, Verdict::CorralPushes,
       {{5, 2, kRight}, {5, 3, kRight}}},
      {"a finished area: its fence on goals, no goal inside",
       {"#########", "#    #  #", "# $@ *  #", "#.   #  #", "#########"}, Verdict::AllPushes, {}},
      // The fence box can also be pushed up or down, out of the way (onto squares
      // that are not dead): the area need not be opened first.
      {"a fence that can be pushed aside",
       {"########", "#    ###", "#    ###", "#  @$. #", "#    ###", "#    ###", "########"}, Verdict::AllPushes, {}},
      // The same, but against the walls: pushed aside it would be lost.
      {"a fence that can only be pushed aside onto dead squares",
       {"########", "#    ###", "#  @$. #", "#    ###", "########"}, Verdict::CorralPushes, {{4, 2, kRight}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Analysed result = analyse(c.rows);
    EXPECT_EQ(result.verdict, c.verdict);
    if (c.verdict == Verdict::CorralPushes) {
      EXPECT_EQ(result.pushes, c.pushes);
    }
  }
}

TEST(CorralPruning, AClosedAreaWithNoPushIsADeadlock) {
  // The pocket at (1,2) needs the box at (2,2) off its goal's way, but that box
  // can only be pushed into the pocket, a dead square.
  const Analysed result = analyse({"######", "###@.#", "# $  #", "##.$ #", "######"});
  EXPECT_EQ(result.verdict, Verdict::Deadlock);
  EXPECT_EQ(result.fence, (std::vector<std::pair<int, int>>{{2, 2}}));
  // The same pocket with a goal of its own: the push into it is a way on.
  const Analysed open = analyse({"######", "###@ #", "#.$  #", "## $.#", "######"});
  EXPECT_EQ(open.verdict, Verdict::CorralPushes);
  EXPECT_EQ(open.pushes, (Pushes{{2, 2, kLeft}}));
}

}  // namespace
}  // namespace kratovan
