// The solver's input and its replay: XSB rows to puzzles, and the rules of play
// the replay applies to move codes.
#include <gtest/gtest.h>

#include "game/game_state.h"
#include "solver/puzzle.h"
#include "solver/solution_replay.h"
#include "solver_fixtures.h"

namespace kratovan {
namespace {

using test::puzzleOf;

TEST(SolverPuzzle, XsbRowsGiveCellsAndKeeper) {
  const auto puzzle = puzzleFromXsb({"#####", "#@$.#", "#.*-_", "#"});
  ASSERT_TRUE(puzzle.isOk()) << puzzle.message();
  const Puzzle& p = puzzle.value();
  EXPECT_EQ(p.width, 5);
  EXPECT_EQ(p.height, 4);
  EXPECT_EQ(p.at(1, 1), CellFloor);
  EXPECT_EQ(p.at(2, 1), CellBox);
  EXPECT_EQ(p.at(3, 1), CellGoal);
  EXPECT_EQ(p.at(1, 2), CellGoal);
  EXPECT_EQ(p.at(2, 2), CellBoxOnGoal);
  EXPECT_EQ(p.at(3, 2), CellFloor);
  EXPECT_EQ(p.at(4, 2), CellFloor);
  EXPECT_EQ(p.at(3, 3), CellFloor);  // short rows are padded with floor
  EXPECT_EQ(boxCountOf(p), 2);
  EXPECT_EQ(p.keeperColumn, 1);
  EXPECT_EQ(p.keeperRow, 1);
  const auto onGoal = puzzleFromXsb({"#$+#"});
  ASSERT_TRUE(onGoal.isOk());
  EXPECT_EQ(onGoal.value().at(2, 0), CellGoal);
  EXPECT_EQ(onGoal.value().keeperColumn, 2);
  EXPECT_FALSE(puzzleFromXsb({"#@+#"}).isOk());  // two keepers
}

TEST(SolverPuzzle, BadRowsAreRefused) {
  EXPECT_FALSE(puzzleFromXsb({"#$.#"}).isOk());             // no keeper
  EXPECT_FALSE(puzzleFromXsb({"#@x#"}).isOk());             // unknown character
  EXPECT_FALSE(puzzleFromXsb({}).isOk());                   // nothing
  EXPECT_FALSE(puzzleFromXsb({std::string(65, ' ') + "@"}).isOk());  // wider than 64
  EXPECT_FALSE(puzzleFromXsb(std::vector<std::string>(65, "@")).isOk());
  EXPECT_TRUE(puzzleFromXsb({"@" + std::string(63, ' ')}).isOk());
}

TEST(SolverPuzzle, CheckRefusesBrokenShapes) {
  Puzzle p = puzzleOf({"#@ #"});
  EXPECT_TRUE(checkPuzzle(p).isOk());
  Puzzle wrongSize = p;
  wrongSize.cells.pop_back();
  EXPECT_FALSE(checkPuzzle(wrongSize).isOk());
  Puzzle offBoard = p;
  offBoard.keeperColumn = 4;
  EXPECT_FALSE(checkPuzzle(offBoard).isOk());
  Puzzle onWall = p;
  onWall.keeperColumn = 0;
  EXPECT_FALSE(checkPuzzle(onWall).isOk());
}

TEST(SolutionReplay, FollowsTheRulesOfPlay) {
  // Keeper at (1,1), box at (2,1), goal at (3,1); an obstacle code 7 at (1,2).
  Puzzle p = puzzleOf({"#####", "#@$.#", "#   #", "#####"});
  p.cells[2 * p.width + 1] = 7;
  struct Case {
    const char* name;
    std::vector<std::uint16_t> codes;
    bool valid, solved;
    int failedMove;
  } cases[] = {
      {"push onto the goal", {7}, true, true, 0},
      {"a walk code that meets a box", {3}, false, false, 1},
      {"a push code onto a free cell", {6}, false, false, 1},
      {"walk into a wall", {1}, false, false, 1},
      {"walk onto an obstacle code", {2}, false, false, 1},
      {"code out of range", {9}, false, false, 1},
      {"code 0", {0}, false, false, 1},
      {"no moves on an unsolved level", {}, true, false, 0},
      {"moves after the level is solved", {7, 4}, true, false, 0},
      {"push the box against the wall", {7, 7}, false, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SolutionReplay replay = replaySolution(p, c.codes);
    EXPECT_EQ(replay.valid, c.valid);
    EXPECT_EQ(replay.solved, c.solved);
    EXPECT_EQ(replay.failedMove, c.failedMove);
  }
  const SolutionReplay solved = replaySolution(p, {7});
  EXPECT_EQ(solved.moves, 1);
  EXPECT_EQ(solved.pushes, 1);
}

TEST(SolutionReplay, BoxesLeaveAndReachGoalsAndTheEdgeStopsThem) {
  // A box on a goal pushed off and on again; a box at the board's edge (no wall
  // around it) cannot leave the board.
  const Puzzle p = puzzleOf({"@*. $"});
  const auto after = puzzleAfter(p, {7});
  ASSERT_TRUE(after.isOk());
  EXPECT_EQ(after.value().at(1, 0), CellGoal);
  EXPECT_EQ(after.value().at(2, 0), CellBoxOnGoal);
  EXPECT_FALSE(puzzleAfter(p, {7, 7, 7}).isOk());  // the pushed box meets the other one
  EXPECT_FALSE(puzzleAfter(p, {7, 3}).isOk());     // a walk code into the box
  EXPECT_FALSE(puzzleAfter(puzzleOf({"#@$"}), {7}).isOk());  // no pushing off the board
  EXPECT_TRUE(replaySolution(puzzleOf({"@*"}), {}).solved);  // already solved: nothing to play
}

}  // namespace
}  // namespace kratovan
