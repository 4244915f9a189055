// Rules of play: the direction table, walks, pushes, refused moves and what the
// rules still do for them, the history and the solved test.
#include "game/rules.h"

#include <gtest/gtest.h>

#include "game/undo.h"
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
  EXPECT_EQ(moveKeeper(state, row.key, view).outcome, MoveOutcome::Pushed);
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
  EXPECT_EQ(moveKeeper(walk, row.key, view).outcome, MoveOutcome::Walked);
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
  const MoveResult walk = moveKeeper(state, KeyRight, view);
  EXPECT_EQ(walk.outcome, MoveOutcome::Walked);
  EXPECT_FALSE(walk.solved);
  EXPECT_EQ(view.calls, (Calls{"redraw", "steps=1", "pushes=0", "msteps=1", "mpushes=0"}));
  // Onto the goal: a goal under the keeper is uncovered.
  EXPECT_FALSE(moveKeeper(state, KeyRight, view).solved);
  EXPECT_EQ(cellAt(state.board, 4, 2), CellGoal);
  EXPECT_EQ(view.calls.back(), "mpushes=0");
}

TEST(MoveKeeper, WallAndEdgeOnlyChangeFacing) {
  RecordingView view;
  GameState state = stateFromRows({"#@"});
  EXPECT_EQ(moveKeeper(state, KeyLeft, view).outcome, MoveOutcome::Wall);
  EXPECT_EQ(state.facing, 2);
  EXPECT_EQ(moveKeeper(state, KeyUp, view).outcome, MoveOutcome::OffBoard);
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
    MoveOutcome outcome;
  };
  const Case cases[] = {
      {"box against wall", {"#@$#", "  . "}, KeyRight, MoveOutcome::BoxBlocked},
      {"box against box", {" @$$ ", "  .  "}, KeyRight, MoveOutcome::BoxBlocked},
      {"box on the edge", {"             @$", ".              "}, KeyRight, MoveOutcome::BoxOffBoard},
      {"obstacle code", {"@7", ". "}, KeyRight, MoveOutcome::Obstacle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameState state = stateFromRows(c.rows);
    const GameState before = state;
    RecordingView view;
    const MoveResult result = moveKeeper(state, c.key, view);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_FALSE(result.solved);
    EXPECT_EQ(state.facing, 4);
    EXPECT_EQ(state.board, before.board);
    EXPECT_EQ(state.playerX, before.playerX);
    EXPECT_EQ(state.stepCount, 0);
    EXPECT_EQ(view.calls, (Calls{"steps=0", "pushes=0", "msteps=0", "mpushes=0"}));
  }
}

TEST(MoveKeeper, LevelWithoutEmptyGoalIsSolvedByFirstAcceptedMove) {
  GameState state = stateFromRows({"#@$ ", "*   "});
  RecordingView view;
  EXPECT_FALSE(moveKeeper(state, KeyLeft, view).solved);  // refused at the wall: no solved test
  EXPECT_TRUE(view.calls.empty());
  EXPECT_TRUE(moveKeeper(state, KeyRight, view).solved);
  EXPECT_EQ(view.calls.back(), "mpushes=1");  // the solved test comes after the captions
  // A push that no box can make still runs the solved test.
  GameState blocked = stateFromRows({"@$#"});
  const MoveResult refused = moveKeeper(blocked, KeyRight, view);
  EXPECT_EQ(refused.outcome, MoveOutcome::BoxBlocked);
  EXPECT_TRUE(refused.solved);
}

TEST(MoveKeeper, PushOffGoalAndOntoGoal) {
  GameState state = stateFromRows({"@*.#"});
  RecordingView view;
  const MoveResult push = moveKeeper(state, KeyRight, view);
  EXPECT_EQ(cellAt(state.board, 2, 1), CellGoal);
  EXPECT_EQ(cellAt(state.board, 3, 1), CellBoxOnGoal);
  EXPECT_EQ(state.moveHistory.at(1), 7);
  // The keeper now stands on the goal it uncovered: not solved.
  EXPECT_FALSE(push.solved);
}

TEST(MoveKeeper, TheHistorysLastSlotIsUsedAndNothingBeyondIt) {
  // A move into the last slot is accepted.
  GameState state = stateFromRows({"@ $ "});
  RecordingView view;
  state.stepCount = MoveHistory::kCapacity - 1;
  EXPECT_EQ(moveKeeper(state, KeyRight, view).outcome, MoveOutcome::Walked);
  EXPECT_EQ(state.stepCount, MoveHistory::kCapacity);
  EXPECT_EQ(state.moveHistory.at(MoveHistory::kCapacity), 3);
  EXPECT_EQ(state.playerX, 2);
  // The next one, a push, is refused like a bump: facing changes, nothing else.
  view.calls.clear();
  state.facing = 1;
  EXPECT_EQ(moveKeeper(state, KeyRight, view).outcome, MoveOutcome::HistoryFull);
  EXPECT_EQ(state.facing, 4);
  EXPECT_EQ(state.stepCount, MoveHistory::kCapacity);
  EXPECT_EQ(state.pushCount, 0);
  EXPECT_EQ(state.playerX, 2);
  EXPECT_EQ(cellAt(state.board, 3, 1), CellBox);
  EXPECT_EQ(state.moveHistory.at(MoveHistory::kCapacity), 3);
  EXPECT_TRUE(view.calls.empty());
}

TEST(MoveKeeper, KeeperOutsideTheBoardNeverReadsOutsideIt) {
  // Positions a damaged pack can give (0, 16, 26, 255).
  for (int position : {0, 16, 26, 255}) {
    GameState state = stateFromRows({"   "});
    state.playerX = position;
    state.playerY = position;
    RecordingView view;
    for (int key : {KeyUp, KeyDown, KeyLeft, KeyRight}) {
      EXPECT_FALSE(isAccepted(moveKeeper(state, key, view).outcome));
    }
    EXPECT_EQ(state.stepCount, 0);
  }
}

// On boards of other sizes the board's own edges stop the keeper and the box,
// a push reaches the last row and column, and undo takes every move back.
TEST(MoveKeeper, EveryBoardSizeHasItsOwnEdges) {
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{16, 15}, Size{15, 16}, Size{47, 41}, Size{64, 64}, Size{64, 4}, Size{4, 64}}) {
    const int w = size.width, h = size.height;
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    for (const int key : {KeyUp, KeyDown, KeyLeft, KeyRight}) {
      const Direction& d = *directionOfKey(key);
      // The edge cell in the key's direction, on the middle row or column; the
      // keeper starts three cells from it, so each side is at least 4.
      const int edgeX = d.dx > 0 ? w : (d.dx < 0 ? 1 : (w + 1) / 2);
      const int edgeY = d.dy > 0 ? h : (d.dy < 0 ? 1 : (h + 1) / 2);
      GameState state;
      state.board.reset(w, h);
      state.gameActive = true;
      cellAt(state.board, edgeX, edgeY) = CellGoal;  // keeps the level unsolved
      RecordingView view;

      state.playerX = edgeX, state.playerY = edgeY;
      EXPECT_EQ(moveKeeper(state, key, view).outcome, MoveOutcome::OffBoard);

      cellAt(state.board, edgeX, edgeY) = CellBox;
      cellAt(state.board, edgeX - 2 * d.dx, edgeY - 2 * d.dy) = CellGoal;
      state.playerX = edgeX - d.dx, state.playerY = edgeY - d.dy;
      EXPECT_EQ(moveKeeper(state, key, view).outcome, MoveOutcome::BoxOffBoard);

      cellAt(state.board, edgeX, edgeY) = CellGoal;
      cellAt(state.board, edgeX - d.dx, edgeY - d.dy) = CellBox;
      cellAt(state.board, edgeX - 2 * d.dx, edgeY - 2 * d.dy) = CellGoal;
      state.playerX = edgeX - 3 * d.dx, state.playerY = edgeY - 3 * d.dy;
      const Board start = state.board;
      EXPECT_EQ(moveKeeper(state, key, view).outcome, MoveOutcome::Walked);
      EXPECT_EQ(moveKeeper(state, key, view).outcome, MoveOutcome::Pushed);
      EXPECT_EQ(cellAt(state.board, edgeX, edgeY), CellBoxOnGoal);
      EXPECT_EQ(moveKeeper(state, key, view).outcome, MoveOutcome::BoxOffBoard);
      EXPECT_EQ(state.board.width(), w);
      bool selected = false;
      while (state.stepCount > 0) undoMove(state, selected, view);
      EXPECT_EQ(state.board, start);
      EXPECT_EQ(state.playerX, edgeX - 3 * d.dx);
      EXPECT_EQ(state.playerY, edgeY - 3 * d.dy);
    }
  }
}

// A level on a board larger than 15 x 15 holds more moves than a pack level;
// a board that fits 15 x 15 holds what a pack level holds.
TEST(MoveKeeper, TheHistoryOfALargerBoardHoldsMore) {
  struct Case {
    int width, height, capacity;
  };
  for (const Case c : {Case{15, 15, MoveHistory::kCapacity}, Case{5, 3, MoveHistory::kCapacity},
                       Case{16, 15, MoveHistory::kMaxCapacity}, Case{15, 16, MoveHistory::kMaxCapacity},
                       Case{64, 64, MoveHistory::kMaxCapacity}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    GameState state;
    state.board.reset(c.width, c.height);
    ASSERT_EQ(historyCapacity(state.board), c.capacity);
    state.playerX = 1, state.playerY = 1;
    RecordingView view;
    state.stepCount = c.capacity - 1;
    EXPECT_EQ(moveKeeper(state, KeyRight, view).outcome, MoveOutcome::Walked);
    EXPECT_EQ(state.moveHistory.at(c.capacity), 3);
    EXPECT_EQ(moveKeeper(state, KeyLeft, view).outcome, MoveOutcome::HistoryFull);
    EXPECT_EQ(state.moveHistory.at(c.capacity + 1), 0);
  }
}

TEST(MoveKeeper, AKeyWithoutDirectionChangesNothing) {
  GameState state = stateFromRows({" @ "});
  const GameState before = state;
  RecordingView view;
  EXPECT_EQ(moveKeeper(state, KeyEnter, view).outcome, MoveOutcome::NotAnArrow);
  EXPECT_EQ(state.facing, before.facing);
  EXPECT_EQ(state.stepCount, 0);
  EXPECT_EQ(state.moveHistory.at(1), 0);
  EXPECT_TRUE(view.calls.empty());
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
