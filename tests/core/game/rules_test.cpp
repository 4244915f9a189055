// Rules of play: the direction table, walks, pushes, refused moves and what the
// rules still do for them, the history and the solved test.
#include "game/rules.h"

#include <gtest/gtest.h>

#include "support/board_text.h"
#include "support/recording_view.h"

namespace kratovan {
namespace {

using test::RecordingView;
using test::stateFromRows;
using Calls = std::vector<std::string>;

struct DirectionRow {
  int key, dx, dy, facing, walkCode;
};

class DirectionTable : public ::testing::TestWithParam<DirectionRow> {};

TEST_P(DirectionTable, WalkAndPushFollowTheTable) {
  const DirectionRow row = GetParam();
  // Keeper in the middle of an open room, a box two cells away in every direction.
  GameState state = stateFromRows({
      "#######",
      "#  .  #",
      "#  $  #",
      "#.$@$.#",
      "#  $  #",
      "#  .  #",
      "#######",
  });
  RecordingView view;
  moveKeeper(state, row.key, view);
  EXPECT_EQ(state.facing, row.facing);
  EXPECT_EQ(state.playerX, 4 + row.dx);
  EXPECT_EQ(state.playerY, 4 + row.dy);
  EXPECT_EQ(state.stepCount, 1);
  EXPECT_EQ(state.pushCount, 1);
  EXPECT_EQ(state.moveHistory.at(1), row.walkCode + 4);
  EXPECT_EQ(cellAt(state.board, 4 + row.dx, 4 + row.dy), CellFloor);
  EXPECT_EQ(cellAt(state.board, 4 + 2 * row.dx, 4 + 2 * row.dy), CellBoxOnGoal);
  EXPECT_EQ(keyOfMoveCode(row.walkCode), row.key);
  EXPECT_EQ(keyOfMoveCode(row.walkCode + 4), row.key);

  // Back to the centre is a walk with the opposite code.
  GameState walk = stateFromRows({"   ", " @ ", "   "});
  moveKeeper(walk, row.key, view);
  EXPECT_EQ(walk.moveHistory.at(1), row.walkCode);
  EXPECT_EQ(walk.pushCount, 0);
}

INSTANTIATE_TEST_SUITE_P(AllArrows, DirectionTable,
                         ::testing::Values(DirectionRow{KeyUp, 0, -1, 1, 1},
                                           DirectionRow{KeyDown, 0, 1, 3, 2},
                                           DirectionRow{KeyRight, 1, 0, 4, 3},
                                           DirectionRow{KeyLeft, -1, 0, 2, 4}));

TEST(MoveKeeper, AcceptedMoveRunsTheWholeSequenceInOrder) {
  GameState state = stateFromRows({"#####", "#@ .#", "#####"});
  RecordingView view;
  moveKeeper(state, KeyRight, view);
  EXPECT_EQ(view.calls, (Calls{"redraw", "steps=1", "pushes=0", "msteps=1", "mpushes=0"}));
  moveKeeper(state, KeyRight, view);  // onto the goal: a goal under the keeper is uncovered
  EXPECT_EQ(cellAt(state.board, 4, 2), CellGoal);
  EXPECT_EQ(view.calls.back(), "mpushes=0");
}

TEST(MoveKeeper, WallAndEdgeOnlyChangeFacing) {
  RecordingView view;
  GameState state = stateFromRows({"#@"});
  moveKeeper(state, KeyLeft, view);   // wall
  EXPECT_EQ(state.facing, 2);
  moveKeeper(state, KeyUp, view);     // board edge
  EXPECT_EQ(state.facing, 1);
  EXPECT_EQ(state.stepCount, 0);
  EXPECT_EQ(state.playerX, 2);
  EXPECT_TRUE(view.calls.empty());
}

TEST(MoveKeeper, BlockedPushAndObstacleStillWriteCaptionsAndTestSolved) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int key;
  };
  const Case cases[] = {
      {"box against wall", {"#@$#", "  . "}, KeyRight},
      {"box against box", {" @$$ ", "  .  "}, KeyRight},
      {"box on the edge", {"             @$", ".              "}, KeyRight},
      {"obstacle code", {"@7", ". "}, KeyRight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameState state = stateFromRows(c.rows);
    const GameState before = state;
    RecordingView view;
    moveKeeper(state, c.key, view);
    EXPECT_EQ(state.board, before.board);
    EXPECT_EQ(state.playerX, before.playerX);
    EXPECT_EQ(state.stepCount, 0);
    EXPECT_EQ(view.calls, (Calls{"steps=0", "pushes=0", "msteps=0", "mpushes=0"}));
  }
}

TEST(MoveKeeper, LevelWithoutEmptyGoalIsSolvedByFirstAcceptedMove) {
  GameState state = stateFromRows({"#@$ ", "*   "});
  RecordingView view;
  moveKeeper(state, KeyLeft, view);  // refused at the wall: no solved test
  EXPECT_TRUE(view.calls.empty());
  moveKeeper(state, KeyRight, view);
  EXPECT_EQ(view.calls.back(), "complete");
}

TEST(MoveKeeper, PushOffGoalAndOntoGoal) {
  GameState state = stateFromRows({"@*.#"});
  RecordingView view;
  moveKeeper(state, KeyRight, view);
  EXPECT_EQ(cellAt(state.board, 2, 1), CellGoal);
  EXPECT_EQ(cellAt(state.board, 3, 1), CellBoxOnGoal);
  EXPECT_EQ(state.moveHistory.at(1), 7);
  // The keeper now stands on the goal it uncovered: not solved.
  EXPECT_NE(view.calls.back(), "complete");
}

TEST(MoveKeeper, HistoryNeverWrittenBeyondItsCapacity) {
  GameState state = stateFromRows({"@ "});
  RecordingView view;
  state.stepCount = MoveHistory::kCapacity;
  moveKeeper(state, KeyRight, view);
  EXPECT_EQ(state.stepCount, MoveHistory::kCapacity);
  EXPECT_EQ(state.playerX, 1);
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(state.moveHistory.at(MoveHistory::kCapacity + 1), 0);
}

TEST(MoveKeeper, KeeperOutsideTheBoardNeverReadsOutsideIt) {
  // Positions a damaged pack can give (0, 16, 26, 255).
  for (int position : {0, 16, 26, 255}) {
    GameState state = stateFromRows({"   "});
    state.playerX = position;
    state.playerY = position;
    RecordingView view;
    for (int key : {KeyUp, KeyDown, KeyLeft, KeyRight}) moveKeeper(state, key, view);
    EXPECT_EQ(state.stepCount, 0);
  }
}

TEST(StepPosition, SetsFacingAlsoWhenOnlyProbing) {
  GameState state;
  int x = 5, y = 5;
  stepPosition(state, KeyLeft, 2, x, y);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(state.facing, 2);
  stepPosition(state, 65, 1, x, y);  // not an arrow: nothing changes
  EXPECT_EQ(x, 3);
  EXPECT_EQ(state.facing, 2);
}

}  // namespace
}  // namespace kratovan
