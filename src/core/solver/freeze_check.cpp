/*
 * Proves a box frozen by recursion: frozen needs both axes blocked, and blockedOnAxis may ask
 * frozen about a neighbouring box. isFrozen starts the list and the call count over, so
 * frozenBoxes holds the result of the latest query only.
 */
#include "solver/freeze_check.h"

namespace kratovan {
namespace {

constexpr int kMaxCalls = 4096;  // a bound on the proof's work; past it, "not frozen"

}  // namespace

FreezeCheck::FreezeCheck(const SolverLevel& level) : level_(level), holding_(level.cellCount, 0) {}

bool FreezeCheck::blockedOnAxis(const PositionBoard& board, int cell, int axis) {
  // axis 0: up and down; axis 1: right and left.
  const int a = cell + level_.offset[axis * 2], b = cell + level_.offset[axis * 2 + 1];
  if (level_.wall[a] || level_.wall[b] || holding_[a] || holding_[b]) return true;
  // A box to spare could be left on a dead square, hence the surplus test.
  if (level_.surplus == 0 && level_.dead[a] && level_.dead[b]) return true;
  if (board.hasBox(a) && frozen(board, a)) return true;
  return board.hasBox(b) && frozen(board, b);
}

bool FreezeCheck::frozen(const PositionBoard& board, int cell) {
  if (++calls_ > kMaxCalls) return false;
  // Counting this box as a wall ends cycles: of two boxes side by side along a wall, the second
  // finds the first held, and both are frozen.
  holding_[cell] = 1;
  const std::size_t mark = frozen_.size();
  frozen_.push_back(cell);
  const bool result = blockedOnAxis(board, cell, 0) && blockedOnAxis(board, cell, 1);
  holding_[cell] = 0;
  // A failed proof also drops the neighbours it had added.
  if (!result) frozen_.resize(mark);
  return result;
}

bool FreezeCheck::isFrozen(const PositionBoard& board, int cell) {
  calls_ = 0;
  frozen_.clear();
  const bool result = frozen(board, cell);
  if (calls_ > kMaxCalls) {
    frozen_.clear();
    return false;
  }
  return result;
}

bool FreezeCheck::losesLevel(const PositionBoard& board, int cell) {
  if (level_.surplus != 0 || !isFrozen(board, cell)) return false;
  for (int box : frozen_) {
    if (!level_.goal[box]) return true;
  }
  return false;
}

}  // namespace kratovan
