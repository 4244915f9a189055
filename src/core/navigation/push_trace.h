// Push trace: reads back from the planner's side entries which push comes next on
// the way of the selected box to a target, one push at a time, and names the arrow
// keys the autopilot sends. Reads only the entries; never looks outside the board.
#pragma once

#include <cstdint>

#include "navigation/push_planner.h"

namespace kratovan {

// The keeper stands on (keeperX, keeperY), the cell on side `side` of the box, and
// pushes once toward the box. All three -1: no push.
struct PushStep {
  std::int32_t keeperX = -1;
  std::int32_t keeperY = -1;
  std::int32_t side = -1;

  bool isPush() const { return side != -1; }
  friend bool operator==(const PushStep&, const PushStep&) = default;
};

// Push number n (1 for the first) of the way to target (x, y), traced back from
// the cheapest entry of the target; no push when n is at or beyond the number of
// pushes of that way, when a cell on the way back has no fitting entry, when n is
// below 1, or when (x, y) lies off the board.
PushStep tracePush(const PushPlanner& planner, int x, int y, int n);

// Arrow key of a walk step in direction d; 0 for anything but 1..4.
int walkKeyOf(int d);
// Arrow key of a push by a keeper on side `side` of the box (the box moves away
// from the keeper); 0 for anything but 1..4.
int pushKeyOf(int side);

}  // namespace kratovan
