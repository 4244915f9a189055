/*
 * Judges and carries out single keeper moves on a GameState. moveKeeper looks up the key in one
 * direction table, judgeMove classifies the attempt without changing anything, and only a walk or
 * push reaches makeMove, which alters board, history and position. Undo searches the same table by
 * move code, so recording and reversing a move rely on the same steps.
 */
#include "game/rules.h"

#include <string>

namespace kratovan {
namespace {

// Facing and walk code number the directions differently: left is facing 2 but walk code 4.
// Lookups search by value, so row order is free.
constexpr Direction kDirections[] = {
    {KeyUp, 0, -1, 1, 1},
    {KeyDown, 0, 1, 3, 2},
    {KeyRight, 1, 0, 4, 3},
    {KeyLeft, -1, 0, 2, 4},
};

// What the key would do on the board as it stands; sets nothing.
MoveOutcome judgeMove(const GameState& state, const Direction& d) {
  const int tx = state.playerX + d.dx;
  const int ty = state.playerY + d.dy;
  if (!onBoard(state.board, tx, ty)) return MoveOutcome::OffBoard;
  const std::uint8_t target = cellAt(state.board, tx, ty);
  if (target == CellWall) return MoveOutcome::Wall;
  // With a capacity of 5000, move 5000 still fits and the next is refused. Tested before the box
  // checks, so a full history hides a blocked box.
  if (state.stepCount + 1 > historyCapacity(state.board)) return MoveOutcome::HistoryFull;
  if (isFreeCell(target)) return MoveOutcome::Walked;
  if (!isBoxCell(target)) return MoveOutcome::Obstacle;
  if (!onBoard(state.board, tx + d.dx, ty + d.dy)) return MoveOutcome::BoxOffBoard;
  if (!isFreeCell(cellAt(state.board, tx + d.dx, ty + d.dy))) return MoveOutcome::BoxBlocked;
  return MoveOutcome::Pushed;
}

// The keeper steps one cell, pushing the box ahead for a push; the move is
// recorded first.
void makeMove(GameState& state, const Direction& d, bool isPush, PlayView& view) {
  // The box moves while playerX and playerY still hold the old cell: pushing right from (3, 5)
  // takes it from (4, 5) to (5, 5).
  if (isPush) {
    boxLeaves(cellAt(state.board, state.playerX + d.dx, state.playerY + d.dy));
    boxArrives(cellAt(state.board, state.playerX + 2 * d.dx, state.playerY + 2 * d.dy));
  }
  recordMove(state, isPush, d.key);
  stepPosition(state, d.key, 1, state.playerX, state.playerY);
  view.redrawBoard(true);
}

}  // namespace

const Direction* directionOfKey(int key) {
  for (const Direction& d : kDirections) {
    if (d.key == key) return &d;
  }
  return nullptr;
}

const Direction* directionOfMoveCode(int code) {
  // Push code 7 becomes walk code 3, right.
  const int walk = isPushCode(code) ? code - 4 : code;
  for (const Direction& d : kDirections) {
    if (d.walkCode == walk) return &d;
  }
  return nullptr;
}

int keyOfMoveCode(int code) {
  const Direction* d = directionOfMoveCode(code);
  return d ? d->key : 0;
}

void stepPosition(GameState& state, int key, int distance, int& column, int& row) {
  const Direction* d = directionOfKey(key);
  if (!d) return;
  column += d->dx * distance;
  row += d->dy * distance;
  state.facing = d->facing;
}

void recordMove(GameState& state, bool isPush, int key) {
  // Counted first because entries are numbered from 1; after an undo, the next move overwrites the
  // entry taken back.
  state.stepCount += 1;
  if (isPush) state.pushCount += 1;
  const Direction* d = directionOfKey(key);
  const int walk = d ? d->walkCode : 0;
  state.moveHistory.set(state.stepCount, static_cast<std::uint16_t>(isPush ? walk + 4 : walk));
}

void writeCounterCaptions(const GameState& state, PlayView& view) {
  const std::string steps = std::to_string(state.stepCount);
  const std::string pushes = std::to_string(state.pushCount);
  view.setCounterCaption(Counter::Steps, steps);
  view.setCounterCaption(Counter::Pushes, pushes);
  view.setCounterCaption(Counter::MovieSteps, steps);
  view.setCounterCaption(Counter::MoviePushes, pushes);
}

bool isSolved(const Board& board) {
  for (std::uint8_t cell : board) {
    // The keeper is not stored in the cells, so a goal under the keeper still counts as empty. A
    // board without goals is solved.
    if (cell == CellGoal) return false;
  }
  return true;
}

MoveResult moveKeeper(GameState& state, int key, PlayView& view) {
  const Direction* d = directionOfKey(key);
  if (!d) return {MoveOutcome::NotAnArrow, false};
  const MoveOutcome outcome = judgeMove(state, *d);
  state.facing = d->facing;
  switch (outcome) {
    case MoveOutcome::OffBoard:
    case MoveOutcome::Wall:
    case MoveOutcome::HistoryFull:
      return {outcome, false};
    case MoveOutcome::Walked:
    case MoveOutcome::Pushed:
      makeMove(state, *d, outcome == MoveOutcome::Pushed, view);
      break;
    default:
      break;  // a box that cannot move or an obstacle: nothing moves
  }
  writeCounterCaptions(state, view);
  return {outcome, isSolved(state.board)};
}

}  // namespace kratovan
