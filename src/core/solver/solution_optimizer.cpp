#include "solver/solution_optimizer.h"

#include <algorithm>

#include "game/game_state.h"
#include "solver/push_search.h"
#include "solver/solution_moves.h"
#include "solver/solution_replay.h"
#include "solver/solver_level.h"
#include "solver/walk_shortening.h"

namespace kratovan {
namespace {

constexpr int kColumnStep[4] = {0, 0, 1, -1};  // up, down, right, left
constexpr int kRowStep[4] = {-1, 1, 0, 0};

bool isBox(std::uint8_t code) { return code == CellBox || code == CellBoxOnGoal; }
bool noEmptyGoal(const Puzzle& p) { return std::find(p.cells.begin(), p.cells.end(), CellGoal) == p.cells.end(); }

// The given moves as codes whose push flag the board decides, up to the move that
// solves the level; nothing when a move is refused or the level is not solved.
std::optional<std::vector<std::uint16_t>> solvingMoves(const Puzzle& puzzle,
                                                       const std::vector<std::uint16_t>& given) {
  Puzzle p = puzzle;
  std::vector<std::uint16_t> codes;
  if (noEmptyGoal(p)) return codes;
  for (std::uint16_t code : given) {
    if (code < 1 || code > 8) return std::nullopt;
    const int d = (code - 1) % 4;
    const int x = p.keeperColumn + kColumnStep[d], y = p.keeperRow + kRowStep[d];
    const bool push = x >= 0 && y >= 0 && x < p.width && y < p.height && isBox(p.at(x, y));
    const std::vector<std::uint16_t> one{static_cast<std::uint16_t>(d + (push ? 5 : 1))};
    auto next = puzzleAfter(p, one);
    if (!next.isOk()) return std::nullopt;
    p = std::move(next.value());
    codes.push_back(one[0]);
    if (noEmptyGoal(p)) return codes;
  }
  return std::nullopt;
}

// The pushes of solving move codes, in the level's cells.
std::vector<Push> pushesOfMoves(const SolverLevel& level, const Puzzle& puzzle,
                                const std::vector<std::uint16_t>& codes) {
  std::vector<Push> pushes;
  int x = puzzle.keeperColumn, y = puzzle.keeperRow;
  for (std::uint16_t code : codes) {
    const int d = (code - 1) % 4;
    x += kColumnStep[d];
    y += kRowStep[d];
    if (code > 4) pushes.push_back(Push{static_cast<std::uint16_t>(level.cellOf(x, y)), static_cast<std::uint8_t>(d)});
  }
  return pushes;
}

int pushCount(const std::vector<std::uint16_t>& codes) {
  return static_cast<int>(std::count_if(codes.begin(), codes.end(), [](std::uint16_t c) { return c > 4; }));
}

// Keeps candidate when it replays, solves the level and beats the best so far.
void consider(const Puzzle& puzzle, OptimizeMetric metric, std::vector<std::uint16_t> candidate,
              OptimizeOutcome& best) {
  const SolutionReplay replay = replaySolution(puzzle, candidate);
  if (!replay.solved) return;
  if (!betterSolution(metric, replay.moves, replay.pushes, best.newMoves, best.newPushes)) return;
  best.moves = std::move(candidate);
  best.newMoves = replay.moves;
  best.newPushes = replay.pushes;
}

}  // namespace

std::optional<SolutionReplay> measureSolution(const Puzzle& puzzle, const std::vector<std::uint16_t>& given) {
  if (!checkPuzzle(puzzle).isOk()) return std::nullopt;
  const auto codes = solvingMoves(puzzle, given);
  if (!codes) return std::nullopt;
  SolutionReplay counts;
  counts.valid = counts.solved = true;
  counts.moves = static_cast<int>(codes->size());
  counts.pushes = pushCount(*codes);
  return counts;
}

bool betterSolution(OptimizeMetric metric, int moves, int pushes, int otherMoves, int otherPushes) {
  if (metric == OptimizeMetric::Pushes) return pushes < otherPushes || (pushes == otherPushes && moves < otherMoves);
  return moves < otherMoves || (moves == otherMoves && pushes < otherPushes);
}

Result<OptimizeOutcome> optimizeSolution(const Puzzle& puzzle, const std::vector<std::uint16_t>& given,
                                         OptimizeMetric metric, const SolverLimits& limits,
                                         const ProgressCallback& progress, const std::atomic<bool>* cancel) {
  if (Status status = checkPuzzle(puzzle); !status.isOk()) return status;
  const auto start = solvingMoves(puzzle, given);
  if (!start) return Status::refused("the solution does not solve the level");
  OptimizeOutcome best;
  best.moves = *start;
  best.oldMoves = best.newMoves = static_cast<int>(start->size());
  best.oldPushes = best.newPushes = pushCount(*start);

  // The given pushes with their shortest walks, reordered where that walks less.
  if (!start->empty()) {
    const SolverLevel level = analyseLevel(puzzle);
    const ShortenedWalks shortened = shortenWalks(level, pushesOfMoves(level, puzzle, *start), kWalkShorteningWork,
                                                  [&] { return cancel && cancel->load(); });
    if (const auto moves = movesOfPushes(level, shortened.pushes)) consider(puzzle, metric, *moves, best);
  }

  SolverLimits search = limits;
  const bool byPushes = metric == OptimizeMetric::Pushes;
  search.objective = byPushes ? SolveObjective::FewestPushes : SolveObjective::FewestMoves;
  // Only solutions as cheap as the best known are wanted: the search keeps no
  // position that cannot lead to one.
  search.costBound = byPushes ? best.newPushes : best.newMoves;
  const auto found = solve(puzzle, search, progress, cancel);
  if (!found.isOk()) return found.status();
  const SolveOutcome& outcome = found.value();
  best.searchStatus = outcome.status;
  best.searchLimit = outcome.limit;
  best.statistics = outcome.statistics;
  if (outcome.status == SolveStatus::Solved) {
    consider(puzzle, metric, outcome.moves, best);
    // The best kept has the proven fewest pushes (or moves), whichever won; a
    // given solution cheaper still would mean the proof was wrong.
    const int found = byPushes ? outcome.pushes : static_cast<int>(outcome.moves.size());
    best.provenOptimal = (byPushes ? best.newPushes : best.newMoves) == found;
  } else if (outcome.status == SolveStatus::Unsolvable) {
    // Nothing as cheap as the bound: the best known is optimal (the search
    // keeps every cheapest solution, so this is not expected to happen).
    best.provenOptimal = true;
  }
  best.improved = betterSolution(metric, best.newMoves, best.newPushes, best.oldMoves, best.oldPushes);
  return best;
}

}  // namespace kratovan
