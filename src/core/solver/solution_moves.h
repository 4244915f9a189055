// Turns a push sequence into the keeper's moves: before each push the shortest
// walk to the cell behind the box, then the push. Used by the solver and the hint.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "solver/push_search.h"
#include "solver/solver_level.h"

namespace kratovan {

// The move codes (1..4 walks, 5..8 pushes) of the pushes from the level's start,
// or nothing when a push cannot be made (a walk is blocked or the box is missing).
std::optional<std::vector<std::uint16_t>> movesOfPushes(const SolverLevel& level, const std::vector<Push>& pushes);

}  // namespace kratovan
