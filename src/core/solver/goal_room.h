// The goal room of a level: an area holding every goal that boxes enter through
// one or two door cells, and an order to fill its goals in (deepest first) such
// that each goal, once filled, leaves every later one reachable from a door. The
// weighted searches push a box that reaches a door straight on to the next goal
// of the order (a goal macro). Found once per search; read-only afterwards.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/solver_level.h"

namespace kratovan {

struct GoalRoom {
  std::vector<int> doors;              // none: the level has no such room
  std::vector<std::uint8_t> inRoom;    // per cell (the doors are not in the room)
  std::vector<std::uint8_t> isDoor;    // per cell
  std::vector<std::uint16_t> order;    // the goals, in the order they are filled

  bool found() const { return !doors.empty(); }
};

// The room with the fewest cells whose door (or, failing one, pair of doors)
// separates it from the keeper's start; none when the goals do not all lie in
// one such room, a box starts inside it, boxes are to spare, or no order fills
// every goal.
GoalRoom findGoalRoom(const SolverLevel& level);

// The cells a box standing on `start`, with the keeper on `keeper`, can be pushed
// to over the cells where allowed is set (start need not be), with blocked as
// walls for box and keeper alike (besides the level's walls); per cell, 1 when
// reached. The keeper walks over every cell not blocked and not a wall.
std::vector<std::uint8_t> boxReach(const SolverLevel& level, const std::vector<std::uint8_t>& blocked,
                                   const std::vector<std::uint8_t>& allowed, int start, int keeper);

}  // namespace kratovan
