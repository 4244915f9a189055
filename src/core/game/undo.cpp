#include "game/undo.h"

#include "game/rules.h"

namespace kratovan {
namespace {

void putBoxBack(Board& board, int x, int y) {
  if (onBoard(board, x, y)) boxArrives(cellAt(board, x, y));
}

void takeBoxOff(Board& board, int x, int y) {
  if (onBoard(board, x, y)) boxLeaves(cellAt(board, x, y));
}

// Reverses one move code by its direction in the rules' table: the keeper steps
// back and keeps facing the move's direction; a push also brings the box back.
// A code outside 1..8 changes nothing.
void reverseMove(GameState& state, int code) {
  const Direction* d = directionOfMoveCode(code);
  if (!d) return;
  const int x = state.playerX;
  const int y = state.playerY;
  if (isPushCode(code)) {
    state.pushCount -= 1;
    putBoxBack(state.board, x, y);
    takeBoxOff(state.board, x + d->dx, y + d->dy);
  }
  state.playerX = x - d->dx;
  state.playerY = y - d->dy;
  state.facing = d->facing;
}

}  // namespace

void undoMove(GameState& state, bool& boxSelected, PlayView& view) {
  boxSelected = false;
  if (!state.gameActive || state.autopilotBusy || state.stepCount == 0) return;
  reverseMove(state, state.moveHistory.at(state.stepCount));
  state.stepCount -= 1;
  writeCounterCaptions(state, view);
  view.redrawBoard(true);
  if (!state.movieMode) view.playUndoSound();
}

}  // namespace kratovan
