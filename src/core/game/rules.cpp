#include "game/rules.h"

#include <string>

namespace kratovan {
namespace {

struct KeyInfo {
  int key, dx, dy, facing, walkCode;
};

// The direction table that ties keys, steps, facing and move codes together.
constexpr KeyInfo kKeys[] = {
    {KeyUp, 0, -1, 1, 1},
    {KeyDown, 0, 1, 3, 2},
    {KeyRight, 1, 0, 4, 3},
    {KeyLeft, -1, 0, 2, 4},
};

const KeyInfo* infoOfKey(int key) {
  for (const KeyInfo& info : kKeys) {
    if (info.key == key) return &info;
  }
  return nullptr;
}

void leaveCell(std::uint8_t& cell) {
  if (cell == CellBox) cell = CellFloor;
  else if (cell == CellBoxOnGoal) cell = CellGoal;
}

void arriveOnCell(std::uint8_t& cell) {
  if (cell == CellFloor) cell = CellBox;
  else if (cell == CellGoal) cell = CellBoxOnGoal;
}

// The keeper steps one cell; the move is recorded first.
void makeMove(GameState& state, bool isPush, int key, PlayView& view) {
  recordMove(state, isPush, key);
  stepPosition(state, key, 1, state.playerX, state.playerY);
  view.redrawBoard(true);
}

}  // namespace

int facingOfKey(int key) {
  const KeyInfo* info = infoOfKey(key);
  return info ? info->facing : 0;
}

int walkCodeOfKey(int key) {
  const KeyInfo* info = infoOfKey(key);
  return info ? info->walkCode : 0;
}

int columnStepOfKey(int key) {
  const KeyInfo* info = infoOfKey(key);
  return info ? info->dx : 0;
}

int rowStepOfKey(int key) {
  const KeyInfo* info = infoOfKey(key);
  return info ? info->dy : 0;
}

int keyOfMoveCode(int code) {
  if (code < 1 || code > 8) return 0;
  const int walk = code > 4 ? code - 4 : code;
  for (const KeyInfo& info : kKeys) {
    if (info.walkCode == walk) return info.key;
  }
  return 0;
}

void stepPosition(GameState& state, int key, int distance, int& column, int& row) {
  const KeyInfo* info = infoOfKey(key);
  if (!info) return;
  column += info->dx * distance;
  row += info->dy * distance;
  state.facing = info->facing;
}

void recordMove(GameState& state, bool isPush, int key) {
  state.stepCount += 1;
  if (isPush) state.pushCount += 1;
  const int walk = walkCodeOfKey(key);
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
    if (cell == CellGoal) return false;
  }
  return true;
}

void checkSolved(const GameState& state, PlayView& view) {
  if (isSolved(state.board)) view.completeLevel();
}

void moveKeeper(GameState& state, int key, PlayView& view) {
  int tx = state.playerX;
  int ty = state.playerY;
  stepPosition(state, key, 1, tx, ty);
  const bool historyFull = !MoveHistory::inRange(state.stepCount + 1);
  if (!onBoard(tx, ty) || cellAt(state.board, tx, ty) == CellWall || historyFull) return;

  std::uint8_t& target = cellAt(state.board, tx, ty);
  if (isFreeCell(target)) {
    makeMove(state, false, key, view);
  } else if (isBoxCell(target)) {
    int bx = state.playerX;
    int by = state.playerY;
    stepPosition(state, key, 2, bx, by);
    if (onBoard(bx, by) && isFreeCell(cellAt(state.board, bx, by))) {
      leaveCell(target);
      arriveOnCell(cellAt(state.board, bx, by));
      makeMove(state, true, key, view);
    }
  }
  writeCounterCaptions(state, view);
  checkSolved(state, view);
}

}  // namespace kratovan
