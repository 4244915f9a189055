// One position laid out on the analysed level's grid: which cell holds which box,
// and the cells the keeper can reach, found by a flood that reuses its marks.
// The search, the solution builder and the deadlock checks work on it.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/solver_level.h"

namespace kratovan {

class PositionBoard {
 public:
  explicit PositionBoard(const SolverLevel& level);

  const SolverLevel& level() const { return level_; }

  // Places the boxes (replacing any placed before).
  void place(const std::uint16_t* boxes, int count);
  void clear();
  void moveBox(int from, int to);
  bool hasBox(int cell) const { return box_[cell] != 0; }
  // Free for the keeper and for a pushed box.
  bool isFree(int cell) const { return !taken_[cell]; }

  // Floods the keeper's reach from cell; returns the smallest cell reached (the
  // position's normalised keeper cell). reached() is valid until the next flood.
  int flood(int from);
  bool reached(int cell) const { return mark_[cell] == stamp_; }
  // Floods from cell until target is reached: true then (and reached() is only
  // partly filled); false when target lies outside, with *smallest the smallest
  // cell of from's area.
  bool floodReaches(int from, int target, int* smallest);
  // The number of steps from the flood's start to a reached cell.
  int steps(int cell) const { return steps_[cell]; }
  // The cells of the last flood, in the order they were reached.
  const std::vector<int>& reachedCells() const { return queue_; }

  // The shortest walk (directions 0..3) from the keeper cell to target over free
  // cells; false when there is none.
  bool walkTo(int from, int target, std::vector<int>& directions);

 private:
  // Breadth-first from `from` over free cells, stopping early at target (-1 for
  // none); returns the smallest cell reached.
  int search(int from, int target, bool* found);

  const SolverLevel& level_;
  std::vector<std::uint8_t> box_;
  std::vector<std::uint8_t> taken_;  // a wall or a box
  std::vector<std::uint32_t> mark_;
  std::uint32_t stamp_ = 0;
  std::vector<int> queue_;
  std::vector<int> placed_;
  std::vector<int> cameFrom_;
  std::vector<std::uint16_t> steps_;
};

}  // namespace kratovan
