// The editor's live solvability: the answers in plain words, a search
// cancelled by the next edit without waiting for it, answers kept for levels
// searched before, and a level the checks refuse never searched. Searches are
// driven by polling with a bounded wait.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "editor/editor_support.h"
#include "editor/level_checks.h"
#include "editor/live_solver.h"
#include "game/rules.h"
#include "levels/pack_contents.h"

using namespace kratovan;
using namespace kratovan::test;

namespace {

// Ticks until the search has ended; false after 30 s.
bool waitForAnswer(LiveSolver& solver) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (solver.searching() || solver.retiring() > 0) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    solver.tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

void startOn(LiveSolver& solver, const EditedLevel& level) { solver.start(level, checkLevel(level).playable); }

// A level the checks pass but nothing solves: the box sits in a corner.
const std::vector<std::string> kUnsolvable = {
    "######",
    "#$   #",
    "#@  .#",
    "######",
};

TEST(LiveSolver, SolvableWithItsMovesAndPushes) {
  LiveSolver solver;
  const EditedLevel level = editedFromRows({"#######", "#@ $ .#", "#######"});
  startOn(solver, level);
  EXPECT_EQ(solver.answer(), LiveAnswer::Searching);
  ASSERT_TRUE(waitForAnswer(solver));
  ASSERT_EQ(solver.answer(), LiveAnswer::Solvable) << solver.text();
  EXPECT_EQ(solver.text(), "solvable: 3 moves, 2 pushes");
  // The solution solves the level from its start.
  PackLevel pack = packLevelOf(level);
  auto state = gameStateOf(pack);
  SilentView view;
  MoveResult last;
  for (std::uint16_t move : solver.solution()) last = moveKeeper(*state, keyOfMoveCode(move), view);
  EXPECT_TRUE(last.solved);
}

TEST(LiveSolver, UnsolvableIsProvenAndLimitsAreNamed) {
  LiveSolver solver;
  const EditedLevel level = editedFromRows(kUnsolvable);
  ASSERT_TRUE(checkLevel(level).playable);
  startOn(solver, level);
  ASSERT_TRUE(waitForAnswer(solver));
  EXPECT_EQ(solver.answer(), LiveAnswer::Unsolvable) << solver.text();
  EXPECT_EQ(solver.text(), "unsolvable (proven)");

  SolverLimits instant = liveSolverLimits();
  instant.seconds = 0;
  LiveSolver hurried(instant);
  // A level large enough that no search ends at once.
  EditedLevel large = editedFromRows({"##########", "#@ $ $ $ #", "# . . .  #", "#  $ $ $ #", "# . . .  #",
                                      "#        #", "##########"});
  startOn(hurried, large);
  ASSERT_TRUE(waitForAnswer(hurried));
  if (hurried.answer() == LiveAnswer::NotSolved) {
    EXPECT_EQ(hurried.text(), "not solved within 0 s");
  }
}

TEST(LiveSolver, TheNextEditCancelsWithoutWaitingAndUndoFindsTheAnswerKept) {
  LiveSolver solver;
  const EditedLevel level = editedFromRows({"#######", "#@ $ .#", "#######"});
  startOn(solver, level);
  ASSERT_TRUE(waitForAnswer(solver));
  ASSERT_EQ(solver.answer(), LiveAnswer::Solvable);

  // A large open level keeps the solver busy; an edit retires its search at once.
  EditedLevel busy = editedFromRows({"################", "#@             #", "# $ $ $ $ $ $  #", "#              #",
                                     "# . . . . . .  #", "#              #", "################"});
  startOn(solver, busy);
  ASSERT_TRUE(solver.searching());
  const auto before = std::chrono::steady_clock::now();
  solver.levelChanged();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(50));
  EXPECT_FALSE(solver.searching());
  EXPECT_EQ(solver.answer(), LiveAnswer::Waiting);
  EXPECT_EQ(solver.text(), "checking after a pause in editing");

  // Back to the first level (as undo brings it): its answer without a search.
  startOn(solver, level);
  EXPECT_FALSE(solver.searching());
  EXPECT_EQ(solver.text(), "solvable: 3 moves, 2 pushes");
  // The cancelled search ends on its own thread.
  ASSERT_TRUE(waitForAnswer(solver));
  EXPECT_EQ(solver.retiring(), 0u);
}

TEST(LiveSolver, ALevelTheChecksRefuseIsNotSearched) {
  LiveSolver solver;
  startOn(solver, editedFromRows({"#####", "#@$ #", "#####"}));
  EXPECT_FALSE(solver.searching());
  EXPECT_EQ(solver.answer(), LiveAnswer::NotPlayable);
  EXPECT_EQ(solver.text(), "not checked: mend the problems above");
}

}  // namespace
