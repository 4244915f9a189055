#include "game/undo.h"

#include "game/rules.h"

namespace kratovan {
namespace {

struct Reversal {
  int dx, dy;  // the direction of the original move
  int facing;
};

// Move codes 1..4 (walk up, down, right, left); a push is the walk code + 4.
constexpr Reversal kReversals[] = {
    {0, -1, 1},
    {0, 1, 3},
    {1, 0, 4},
    {-1, 0, 2},
};

void putBoxBack(Board& board, int x, int y) {
  if (!onBoard(x, y)) return;
  std::uint8_t& cell = cellAt(board, x, y);
  if (cell == CellFloor) cell = CellBox;
  else if (cell == CellGoal) cell = CellBoxOnGoal;
}

void takeBoxOff(Board& board, int x, int y) {
  if (!onBoard(x, y)) return;
  std::uint8_t& cell = cellAt(board, x, y);
  if (cell == CellBox) cell = CellFloor;
  else if (cell == CellBoxOnGoal) cell = CellGoal;
}

// Reverses one move code; a code outside 1..8 changes nothing.
void reverseMove(GameState& state, int code) {
  if (code < 1 || code > 8) return;
  const bool isPush = code > 4;
  const Reversal& r = kReversals[(isPush ? code - 4 : code) - 1];
  const int x = state.playerX;
  const int y = state.playerY;
  if (isPush) {
    state.pushCount -= 1;
    putBoxBack(state.board, x, y);
    takeBoxOff(state.board, x + r.dx, y + r.dy);
  }
  state.playerX = x - r.dx;
  state.playerY = y - r.dy;
  state.facing = r.facing;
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
