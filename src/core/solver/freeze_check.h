// Freeze deadlocks: a box that can never move again because, on both axes, it is
// held by a wall, by two dead squares, or by a box that is itself frozen. Asked
// after each push about the pushed box; a frozen box off a goal loses the level.
#pragma once

#include <vector>

#include "solver/position_board.h"

namespace kratovan {

class FreezeCheck {
 public:
  explicit FreezeCheck(const SolverLevel& level);

  // True when the box on cell is frozen; frozenBoxes() then lists the boxes the
  // proof found frozen with it (cell first). Gives up (false) on huge clusters.
  bool isFrozen(const PositionBoard& board, int cell);
  const std::vector<int>& frozenBoxes() const { return frozen_; }

  // True when the box on cell is frozen together with a box off a goal: with no
  // surplus boxes, the position cannot be solved.
  bool losesLevel(const PositionBoard& board, int cell);

 private:
  bool frozen(const PositionBoard& board, int cell);
  bool blockedOnAxis(const PositionBoard& board, int cell, int axis);

  const SolverLevel& level_;
  std::vector<std::uint8_t> holding_;  // boxes taken as walls while the proof runs
  std::vector<int> frozen_;
  int calls_ = 0;
};

}  // namespace kratovan
