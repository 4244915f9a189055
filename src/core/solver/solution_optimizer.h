// Shortens a known solution of a level: by pushes (then moves) or by moves (then
// pushes). The given pushes get their shortest walks, reordered where the boxes
// allow; an A* search for the cheapest solution tries to do better and proves
// the result optimal when it ends. Never gives a worse solution than the given one.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "io/status.h"
#include "solver/puzzle.h"
#include "solver/solution_replay.h"
#include "solver/solver.h"

namespace kratovan {

enum class OptimizeMetric { Pushes, Moves };

struct OptimizeOutcome {
  int oldMoves = 0, oldPushes = 0;  // of the given solution, up to the move that solves the level
  std::vector<std::uint16_t> moves; // the best solution known: the given one when nothing beats it
  int newMoves = 0, newPushes = 0;
  bool improved = false;            // better than the given one by the metric
  bool provenOptimal = false;       // no solution has fewer pushes (Pushes) or moves (Moves)
  SolveStatus searchStatus = SolveStatus::LimitReached;  // the optimal search's end
  StopReason searchLimit = StopReason::None;             // and its limit, when it stopped at one
  SolverStatistics statistics;
};

// Whether a solution of (moves, pushes) is better than one of (otherMoves, otherPushes).
bool betterSolution(OptimizeMetric metric, int moves, int pushes, int otherMoves, int otherPushes);

// The moves and pushes of a solution up to the move that solves the level (as
// optimizeSolution reads it); nothing when it does not solve the level.
std::optional<SolutionReplay> measureSolution(const Puzzle& puzzle, const std::vector<std::uint16_t>& given);

// The given move codes (1..8; whether a move pushes is taken from the board, not
// from its code) must solve the puzzle; moves after the one that solves it are
// dropped. The search runs within limits (its objective set from the metric).
// An error for a puzzle the solver refuses or a solution that does not solve it;
// cancelled, the best solution found so far is given with the Cancelled limit.
Result<OptimizeOutcome> optimizeSolution(const Puzzle& puzzle, const std::vector<std::uint16_t>& given,
                                         OptimizeMetric metric, const SolverLimits& limits,
                                         const ProgressCallback& progress = {},
                                         const std::atomic<bool>* cancel = nullptr);

}  // namespace kratovan
