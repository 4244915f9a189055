#include "solver/solver.h"

#include <algorithm>
#include <cstdlib>

#include "game/game_state.h"
#include "levels/lurd.h"
#include "solver/memory_budget.h"
#include "solver/push_search.h"
#include "solver/solution_moves.h"
#include "solver/solution_replay.h"
#include "solver/solver_level.h"

namespace kratovan {
namespace {

// Bytes per cell of the level analysis and the boards of one search, beyond the
// distance table: the grids, marks and queues.
constexpr std::size_t kBytesPerCell = 64;

std::size_t analysisBytes(const Puzzle& puzzle) {
  const std::size_t cells = static_cast<std::size_t>(puzzle.width + 2) * (puzzle.height + 2);
  const std::size_t goals = std::count_if(puzzle.cells.begin(), puzzle.cells.end(), [](std::uint8_t c) {
    return c == CellGoal || c == CellBoxOnGoal;
  });
  return cells * (kBytesPerCell + 2 * goals);
}

SolveOutcome limitOutcome(StopReason reason) {
  SolveOutcome outcome;
  outcome.status = SolveStatus::LimitReached;
  outcome.limit = reason == StopReason::None ? StopReason::Time : reason;
  return outcome;
}

}  // namespace

Result<SolveOutcome> solve(const Puzzle& puzzle, const SolverLimits& limits, const ProgressCallback& progress,
                           const std::atomic<bool>* cancel) {
  if (Status status = checkPuzzle(puzzle); !status.isOk()) return status;
  SearchControl control(limits.seconds, cancel, progress);
  MemoryBudget budget(limits.memoryBytes);
  auto finish = [&](SolveOutcome outcome) {
    outcome.statistics.expansions = control.expansions();
    outcome.statistics.seconds = control.seconds();
    outcome.statistics.peakBytes = budget.peak();
    return outcome;
  };
  const std::size_t tableBytes = analysisBytes(puzzle);
  if (!budget.reserve(tableBytes)) return finish(limitOutcome(StopReason::Memory));
  const SolverLevel level = analyseLevel(puzzle, [&] { return control.check(budget.used()) != StopReason::None; });
  if (control.reason() != StopReason::None) return finish(limitOutcome(control.reason()));

  SearchSettings settings;
  if (const char* w = std::getenv("KRATOVAN_W")) settings.weight = std::atoi(w);
  const SearchResult found = searchPushes(level, settings, control, budget);
  if (found.end == SearchEnd::Exhausted) {
    SolveOutcome outcome;
    outcome.status = SolveStatus::Unsolvable;
    return finish(outcome);
  }
  if (found.end != SearchEnd::Solved) return finish(limitOutcome(control.reason()));
  const auto moves = movesOfPushes(level, found.pushes);
  if (!moves) return Status::error("the solver's pushes cannot be walked: an internal fault");
  const SolutionReplay replay = replaySolution(puzzle, *moves);
  if (!replay.solved) return Status::error("the solver's solution fails its replay: an internal fault");
  SolveOutcome outcome;
  outcome.status = SolveStatus::Solved;
  outcome.moves = *moves;
  outcome.pushes = replay.pushes;
  return finish(outcome);
}

std::string lurdOfSolution(const SolveOutcome& outcome) {
  const auto text = lurdOfMoveCodes(outcome.moves);
  return text.isOk() ? text.value() : std::string();
}

Result<Hint> hint(const Puzzle& puzzle, const SolverLimits& limits, const ProgressCallback& progress,
                  const std::atomic<bool>* cancel) {
  const auto solved = solve(puzzle, limits, progress, cancel);
  if (!solved.isOk()) return solved.status();
  const SolveOutcome& outcome = solved.value();
  Hint result;
  result.status = outcome.status;
  result.limit = outcome.limit;
  result.statistics = outcome.statistics;
  if (outcome.status != SolveStatus::Solved) return result;
  static constexpr int kColumnStep[4] = {0, 0, 1, -1};
  static constexpr int kRowStep[4] = {-1, 1, 0, 0};
  int column = puzzle.keeperColumn, row = puzzle.keeperRow;
  for (std::uint16_t code : outcome.moves) {
    result.moves.push_back(code);
    const int d = (code - 1) % 4;
    column += kColumnStep[d];
    row += kRowStep[d];
    if (code > 4) {
      result.boxColumn = column;
      result.boxRow = row;
      result.targetColumn = column + kColumnStep[d];
      result.targetRow = row + kRowStep[d];
      break;
    }
  }
  return result;
}

}  // namespace kratovan
