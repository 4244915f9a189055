// The solver: from any position of a level up to 64 x 64, the moves that solve it,
// a proof that nothing does, or the limit (time, memory, cancel) it stopped at;
// and a hint, the next push of a solution. Runs on the caller's thread (the game
// calls it from a worker); every solution is replayed before it is reported.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "io/status.h"
#include "solver/puzzle.h"
#include "solver/search_control.h"

namespace kratovan {

constexpr std::size_t kDefaultSolverMemory = std::size_t{512} << 20;

// What a solve looks for: any solution, found fast; or the one with the fewest
// pushes (then as few moves as its walks allow) or the fewest moves, proven so
// when the search ends (one A* search on one thread, whatever the thread count).
enum class SolveObjective { Any, FewestPushes, FewestMoves };

struct SolverLimits {
  double seconds = 10;                        // wall-clock time limit
  std::size_t memoryBytes = kDefaultSolverMemory;  // never held beyond this
  int threads = 1;                            // 1: deterministic; more: a portfolio
  SolveObjective objective = SolveObjective::Any;
  // With an objective other than Any: the cost (pushes or moves) of a known
  // solution, so that no position that cannot lead to one as cheap is kept; a
  // search that finds none then proves the known one optimal. -1: none known.
  int costBound = -1;
};

enum class SolveStatus {
  Solved,
  Unsolvable,    // every position reachable from here was searched: no solution
  LimitReached,  // stopped at a limit: see SolveOutcome::limit
};

struct SolverStatistics {
  std::uint64_t expansions = 0;  // positions searched
  double seconds = 0;
  std::size_t peakBytes = 0;     // the most memory booked at once
};

struct SolveOutcome {
  SolveStatus status = SolveStatus::LimitReached;
  StopReason limit = StopReason::None;  // Time, Memory or Cancelled when LimitReached
  std::vector<std::uint16_t> moves;     // 1..4 walks up, down, right, left; 5..8 pushes
  int pushes = 0;
  // Solved with an objective other than Any: no solution has fewer pushes
  // (FewestPushes) or fewer moves (FewestMoves) than this one.
  bool provenOptimal = false;
  SolverStatistics statistics;
};

// Solves the puzzle from its position. An error for a puzzle that fails checkPuzzle,
// or (never expected) for a solution that fails its replay. cancel, when given,
// may be set by another thread; the call then returns within 100 ms.
Result<SolveOutcome> solve(const Puzzle& puzzle, const SolverLimits& limits, const ProgressCallback& progress = {},
                           const std::atomic<bool>* cancel = nullptr);

// The solution's moves as LURD text: lower case walks, upper case pushes.
std::string lurdOfSolution(const SolveOutcome& outcome);

// The next push of a solution from the puzzle's position.
struct Hint {
  SolveStatus status = SolveStatus::LimitReached;
  StopReason limit = StopReason::None;
  int boxColumn = 0, boxRow = 0;        // the box to push (0-based)
  int targetColumn = 0, targetRow = 0;  // the cell it is pushed onto
  std::vector<std::uint16_t> moves;     // the walk to the box and the push
  SolverStatistics statistics;
};

// A hint: solved, it names the box, its target and the moves to push it there. A
// position that is already solved gives Solved with no moves.
Result<Hint> hint(const Puzzle& puzzle, const SolverLimits& limits, const ProgressCallback& progress = {},
                  const std::atomic<bool>* cancel = nullptr);

}  // namespace kratovan
