// The running level's history on its own, over a player's work in a fresh
// folder: moves, undo and redo with redo ending at a new move, undo and redo by
// the batch drawn and counted once with one undo sound, whether a move solved
// the level, the attempt kept and put back for redo, and a solver's solution
// taken over on the game panel as redo from where S was pressed.
#include "session/play_history.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/key_codes.h"
#include "records/level_record.h"
#include "session/solver_assistance.h"
#include "support/board_text.h"
#include "support/recording_view.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

using Calls = std::vector<std::string>;

// The keeper at (2, 2), a box at (3, 2) four pushes right from its goal at (7, 2).
const std::vector<std::string> kCorridor = {
    "########",
    "#@$   .#",
    "########",
};

struct History {
  test::TempWorkDir dir;
  std::unique_ptr<GameState> state = std::make_unique<GameState>(test::stateFromRows(kCorridor));
  test::RecordingSessionView view;
  PlayerWork work{"records.db"};
  SolverAssistance solver{view};
  bool boxSelected = false;
  PlayHistory history{*state, view, work, solver, boxSelected};

  History() {
    history.levelLoaded("Author", "Corridor");
    work.levelLoaded(levelKeyOf("set.sok", 1, history.level()));
  }
  // The moves made, and the calls they made cleared.
  void moves(int count, int key = KeyRight) {
    for (int i = 0; i < count; ++i) history.move(key);
    view.calls.clear();
  }
};

TEST(PlayHistory, TheLevelAsLoadedStaysWhileMovesAreMade) {
  History h;
  h.moves(2);
  EXPECT_EQ(h.history.level().keeperX, 2);
  EXPECT_EQ(cellAt(h.history.level().board, 3, 2), CellBox);
  EXPECT_EQ(h.history.level().title, "Corridor");
  EXPECT_EQ(h.state->playerX, 4);
}

TEST(PlayHistory, RedoReplaysWhatWasTakenBackUntilANewMoveEndsIt) {
  History h;
  h.moves(3);
  EXPECT_EQ(h.history.end(), 3);
  h.history.undo();
  h.history.undo();
  EXPECT_EQ(h.state->stepCount, 1);
  EXPECT_FALSE(h.history.redo());
  EXPECT_EQ(h.state->stepCount, 2);
  EXPECT_EQ(h.history.end(), 3);
  // A new move (left, not the right that was next) ends redo there.
  h.history.move(KeyLeft);
  EXPECT_EQ(h.history.end(), 3);
  EXPECT_EQ(h.state->stepCount, 3);
  h.history.undo();
  h.history.move(KeyDown);  // refused by the wall: no new move
  EXPECT_EQ(h.history.end(), 3);
  h.history.move(KeyLeft);
  EXPECT_EQ(h.history.end(), 3);
  h.history.undo();
  h.history.undo();
  h.history.move(KeyRight);
  EXPECT_EQ(h.history.end(), h.state->stepCount);
  const int end = h.history.end();
  EXPECT_FALSE(h.history.redo());
  EXPECT_EQ(h.state->stepCount, end);
}

TEST(PlayHistory, ABatchIsDrawnAndCountedOnceWithOneUndoSound) {
  History h;
  h.moves(3);
  h.history.undoTo(0);
  EXPECT_EQ(h.view.calls, (Calls{"steps=0", "pushes=0", "msteps=0", "mpushes=0", "redraw", "undo-sound"}));
  EXPECT_EQ(h.state->playerX, 2);
  h.view.calls.clear();
  // Redo by the batch stops at the end of what can be replayed.
  EXPECT_FALSE(h.history.redoTo(10));
  EXPECT_EQ(h.view.calls, (Calls{"redraw", "steps=3", "pushes=3", "msteps=3", "mpushes=3"}));
  EXPECT_EQ(h.state->stepCount, 3);
}

TEST(PlayHistory, EachRoadOfAMoveTellsWhetherItSolvedTheLevel) {
  enum Road { Move, Redo, RedoTo };
  for (Road road : {Move, Redo, RedoTo}) {
    History h;
    h.moves(3);  // the fourth push puts the box on its goal
    bool solved = false;
    if (road == Move) solved = h.history.move(KeyRight);
    if (road == Redo) {
      h.history.move(KeyRight);  // the solving push, made once so that redo has it
      h.history.undo();
      solved = h.history.redo();
    }
    if (road == RedoTo) {
      h.history.move(KeyRight);
      h.history.undoTo(0);
      solved = h.history.redoTo(h.history.end());
    }
    EXPECT_TRUE(solved) << road;
    EXPECT_EQ(cellAt(h.state->board, 7, 2), CellBoxOnGoal) << road;
  }
}

TEST(PlayHistory, TheAttemptKeptComesBackForRedo) {
  History h;
  h.moves(3);
  h.history.undo();
  h.history.keepAttempt();
  // The level started again: the board as loaded, no move made.
  *h.state = test::stateFromRows(kCorridor);
  h.history.levelLoaded("Author", "Corridor");
  h.history.restoreAttempt();
  EXPECT_EQ(h.history.end(), 3);
  EXPECT_EQ(h.state->stepCount, 0);
  EXPECT_FALSE(h.history.redoTo(h.history.end()));
  EXPECT_EQ(h.state->playerX, 5);
  EXPECT_TRUE(h.view.errors().empty());
}

TEST(PlayHistory, ASolutionTakenOverStandsWhereSWasPressedReadyForRedo) {
  History h;
  h.moves(1);
  // The solver's three moves after the player's one, in the movie panel.
  for (int step = 2; step <= 4; ++step) h.state->moveHistory.set(step, h.state->moveHistory.at(1));
  h.state->movieMode = true;
  h.state->gameActive = false;
  h.history.takeOverSolution(ShownSolution{2, 4});
  EXPECT_FALSE(h.state->movieMode);
  EXPECT_TRUE(h.state->gameActive);
  EXPECT_TRUE(h.view.clockRunning);
  EXPECT_EQ(h.state->stepCount, 1);
  EXPECT_EQ(h.history.end(), 4);
  EXPECT_TRUE(h.history.redoTo(4));  // the solution's last push solves the level
  EXPECT_EQ(h.state->playerX, 6);
}

}  // namespace
}  // namespace kratovan
