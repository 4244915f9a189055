// Undo: the reversal table, round trips, what undo refuses, the sound rule.
#include "game/undo.h"

#include <gtest/gtest.h>

#include "game/rules.h"
#include "support/board_text.h"
#include "support/recording_view.h"

namespace kratovan {
namespace {

using test::RecordingView;
using test::stateFromRows;
using Calls = std::vector<std::string>;

// Undo runs until the step count is 0, so walks and pushes are reversed in one chain, the newest
// first. Board, keeper and push count are compared with the copy taken before the first key;
// facing is not, because undo doesn't bring the earlier facing back.
TEST(Undo, EveryMoveTakenBackRestoresTheStart) {
  GameState state = stateFromRows({
      "#######",
      "#  .  #",
      "# *$  #",
      "#. @$.#",
      "#  $  #",
      "#     #",
      "#######",
  });
  const GameState start = state;
  RecordingView view;
  bool selected = true;
  // The first Right pushes the box at (5,4) onto the goal at (6,4). The first Left, from (5,3),
  // meets a box with another right behind it. The later Left and the last Up push the two
  // remaining plain boxes.
  const int keys[] = {KeyRight, KeyUp, KeyLeft, KeyDown, KeyDown, KeyLeft, KeyUp, KeyUp, KeyRight};
  for (int key : keys) moveKeeper(state, key, view);
  ASSERT_GT(state.pushCount, 0);
  // Undo turns the keeper to the direction of the move taken back. The last one undone is the
  // opening Right, code 7, which gives 4.
  const int facingAfterFirst = 4;
  while (state.stepCount > 0) undoMove(state, selected, view);
  EXPECT_EQ(state.board, start.board);
  EXPECT_EQ(state.playerX, start.playerX);
  EXPECT_EQ(state.playerY, start.playerY);
  EXPECT_EQ(state.pushCount, 0);
  EXPECT_EQ(state.facing, facingAfterFirst);
  EXPECT_FALSE(selected);
}

TEST(Undo, ReversalTable) {
  struct Case {
    int code;
    int keeperX, keeperY;  // after the move
    int expectX, expectY, facing;
    // Cells count from 1, so 0 is free to mean that there is no box.
    int boxBackX, boxBackY, boxOffX, boxOffY;  // 0 for a walk
  };
  const Case cases[] = {
      {1, 5, 5, 5, 6, 1, 0, 0, 0, 0},  {2, 5, 5, 5, 4, 3, 0, 0, 0, 0},
      {3, 5, 5, 4, 5, 4, 0, 0, 0, 0},  {4, 5, 5, 6, 5, 2, 0, 0, 0, 0},
      {5, 5, 5, 5, 6, 1, 5, 5, 5, 4},  {6, 5, 5, 5, 4, 3, 5, 5, 5, 6},
      {7, 5, 5, 4, 5, 4, 5, 5, 6, 5},  {8, 5, 5, 6, 5, 2, 5, 5, 4, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    GameState state = stateFromRows({});
    state.gameActive = true;
    state.playerX = c.keeperX;
    state.playerY = c.keeperY;
    state.stepCount = 1;
    // Codes 5 to 8 are the pushes in the same directions as walks 1 to 4, and only they lower the
    // push count.
    state.pushCount = c.code > 4 ? 1 : 0;
    state.moveHistory.set(1, static_cast<std::uint16_t>(c.code));
    // Starting from a box on a goal shows both halves of the reversal: the goal must reappear
    // here, and the box must become a plain one on the floor cell it returns to.
    if (c.boxOffX) cellAt(state.board, c.boxOffX, c.boxOffY) = CellBoxOnGoal;
    RecordingView view;
    bool selected = false;
    undoMove(state, selected, view);
    EXPECT_EQ(state.playerX, c.expectX);
    EXPECT_EQ(state.playerY, c.expectY);
    EXPECT_EQ(state.facing, c.facing);
    EXPECT_EQ(state.stepCount, 0);
    EXPECT_EQ(state.pushCount, 0);
    if (c.boxOffX) {
      EXPECT_EQ(cellAt(state.board, c.boxBackX, c.boxBackY), CellBox);
      EXPECT_EQ(cellAt(state.board, c.boxOffX, c.boxOffY), CellGoal);
    }
    EXPECT_EQ(state.moveHistory.at(1), c.code);  // the entry itself stays
    EXPECT_EQ(view.calls, (Calls{"steps=0", "pushes=0", "msteps=0", "mpushes=0", "redraw", "undo-sound"}));
  }
}

TEST(Undo, CodeOutsideTheTableIsDroppedWithoutOtherChange) {
  GameState state = stateFromRows({" @ "});
  state.stepCount = 2;
  // Code 3 is a valid walk right. Had undo gone on to it after dropping 65000, the keeper would be
  // at 1 with facing 4.
  state.moveHistory.set(1, 3);
  state.moveHistory.set(2, 65000);
  RecordingView view;
  bool selected = false;
  undoMove(state, selected, view);
  EXPECT_EQ(state.stepCount, 1);
  EXPECT_EQ(state.playerX, 2);
  EXPECT_EQ(state.facing, 3);
}

TEST(Undo, RefusedCasesOnlyClearTheSelection) {
  struct Case {
    const char* name;
    bool active, busy;
    int steps;
  };
  // Each case has just one ground for refusal. The last two have a step to take back, so only the
  // flag can stop them.
  for (const Case& c : {Case{"no move", true, false, 0}, Case{"autopilot", true, true, 1},
                        Case{"solved", false, false, 1}}) {
    SCOPED_TRACE(c.name);
    GameState state = stateFromRows({"@ "});
    state.gameActive = c.active;
    state.autopilotBusy = c.busy;
    state.stepCount = c.steps;
    state.moveHistory.set(1, 3);
    RecordingView view;
    bool selected = true;
    undoMove(state, selected, view);
    EXPECT_FALSE(selected);
    EXPECT_EQ(state.stepCount, c.steps);
    EXPECT_TRUE(view.calls.empty());
  }
}

TEST(Undo, MovieModeMakesNoSoundAndRedoWritesTheSameEntry) {
  GameState state = stateFromRows({"@$ ."});
  RecordingView view;
  bool selected = false;
  moveKeeper(state, KeyRight, view);
  const GameState afterMove = state;
  state.movieMode = true;
  // Without the calls of the first push, the last entry must come from undo itself; outside movie
  // mode it would be the sound.
  view.calls.clear();
  undoMove(state, selected, view);
  EXPECT_EQ(view.calls.back(), "redraw");
  moveKeeper(state, KeyRight, view);
  EXPECT_EQ(state.board, afterMove.board);
  EXPECT_EQ(state.stepCount, afterMove.stepCount);
  EXPECT_EQ(state.pushCount, afterMove.pushCount);
  EXPECT_EQ(state.moveHistory.at(1), 7);
}

}  // namespace
}  // namespace kratovan
