/*
 * Lays boxes on the level's grid and explores the free cells around a start, breadth first. flood,
 * floodReaches and walkTo all run search and share its marks, queue and step counts, so each call
 * replaces the last result. Placing, clearing or moving boxes does not update those, so flood
 * again after a change.
 */
#include "solver/position_board.h"

#include <algorithm>

namespace kratovan {

PositionBoard::PositionBoard(const SolverLevel& level)
    : level_(level), box_(level.cellCount, 0), taken_(level.wall), mark_(level.cellCount, 0), cameFrom_(level.cellCount, 0), steps_(level.cellCount, 0) {
  queue_.reserve(level.cellCount);
}

void PositionBoard::place(const std::uint16_t* boxes, int count) {
  clear();
  for (int i = 0; i < count; ++i) {
    box_[boxes[i]] = 1;
    taken_[boxes[i]] = 1;
    placed_.push_back(boxes[i]);
  }
}

void PositionBoard::clear() {
  for (int cell : placed_) {
    box_[cell] = 0;
    taken_[cell] = level_.wall[cell];
  }
  placed_.clear();
}

void PositionBoard::moveBox(int from, int to) {
  box_[from] = 0;
  box_[to] = 1;
  taken_[from] = 0;
  taken_[to] = 1;
  // The old cell is still in placed_ from when its box arrived, so clear resets both.
  placed_.push_back(to);
}

int PositionBoard::search(int from, int target, bool* found) {
  // A new stamp voids all old marks without touching the grid; when it wraps to 0, the marks are
  // wiped so that none from an earlier round can match.
  if (++stamp_ == 0) {
    std::fill(mark_.begin(), mark_.end(), 0);
    stamp_ = 1;
  }
  queue_.clear();
  queue_.push_back(from);
  mark_[from] = stamp_;
  steps_[from] = 0;
  int smallest = from;
  *found = from == target;
  const int* offset = level_.offset;
  for (std::size_t head = 0; head < queue_.size() && !*found; ++head) {
    const int at = queue_[head];
    for (int d = 0; d < kDirections; ++d) {
      const int next = at + offset[d];
      if (mark_[next] == stamp_ || !isFree(next)) continue;
      mark_[next] = stamp_;
      steps_[next] = static_cast<std::uint16_t>(steps_[at] + 1);
      cameFrom_[next] = d;
      // The target is marked and has its step count but is not queued, so reachedCells leaves it
      // out.
      if (next == target) {
        *found = true;
        break;
      }
      queue_.push_back(next);
      smallest = std::min(smallest, next);
    }
  }
  return smallest;
}

int PositionBoard::flood(int from) {
  bool found = false;
  return search(from, -1, &found);
}

bool PositionBoard::floodReaches(int from, int target, int* smallest) {
  bool found = false;
  *smallest = search(from, target, &found);
  return found;
}

bool PositionBoard::walkTo(int from, int target, std::vector<int>& directions) {
  directions.clear();
  bool found = false;
  search(from, target, &found);
  if (!found) return false;
  // cameFrom_ holds the step into a cell, so subtracting its offset walks back towards the start;
  // the start's own entry is not set by this search and must not be read.
  for (int c = target; c != from; c -= level_.offset[cameFrom_[c]]) directions.push_back(cameFrom_[c]);
  std::reverse(directions.begin(), directions.end());
  return true;
}

}  // namespace kratovan
