// A cheap pass over a found solution that keeps every push but reorders them to
// walk less: a box's run of pushes is moved next to its next run, or swapped
// with the run before it, whenever all pushes stay legal and the moves drop.
// Used by the solver before it turns the pushes into moves.
#pragma once

#include <functional>
#include <vector>

#include "solver/push_search.h"
#include "solver/solver_level.h"

namespace kratovan {

// The pushes reordered for fewer moves (the same pushes, each box's in the same
// order, the same final position; with boxes to spare, cut where every goal is
// first covered, as the game stops there). shouldStop is asked between tries.
std::vector<Push> shortenWalks(const SolverLevel& level, std::vector<Push> pushes,
                               const std::function<bool()>& shouldStop = {});

// The pushes up to the first one after which no goal is empty.
std::vector<Push> stopWhenSolved(const SolverLevel& level, std::vector<Push> pushes);

// The moves (walks and pushes) of a push sequence from the level's start, or -1
// when a push is not possible.
long long movesOfPushSequence(const SolverLevel& level, const std::vector<Push>& pushes);

}  // namespace kratovan
