#include "solver/solver.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "game/game_state.h"
#include "levels/lurd.h"
#include "solver/memory_budget.h"
#include "solver/push_search.h"
#include "solver/solution_moves.h"
#include "solver/solution_replay.h"
#include "solver/solver_level.h"
#include "solver/walk_shortening.h"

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

// One search of the portfolio and the expansions it runs on each turn.
struct Turn {
  SearchSettings settings;
  std::uint64_t slice = 1000;
};

// The searches of one solve take turns on this thread: A*, for the fewest
// pushes, and a strongly weighted search that finds the long solutions of hard
// levels many times sooner and so gets the longer turns. The first to end
// decides; a search that runs out of memory leaves the rest to the other.
std::vector<Turn> portfolio() {
  std::vector<Turn> plan(2);
  plan[1].settings.weight = 15;
  plan[1].slice = 3000;
  if (const char* w = std::getenv("KRATOVAN_W")) plan[1].settings.weight = std::atoi(w);
  if (const char* w = std::getenv("KRATOVAN_S")) plan[1].slice = std::atoi(w);
  if (const char* w = std::getenv("KRATOVAN_W0")) plan[0].settings.weight = std::atoi(w);
  if (std::getenv("KRATOVAN_ONLY")) plan.resize(1);
  return plan;
}

SearchResult runSearches(const SolverLevel& level, SearchControl& control, MemoryBudget& budget) {
  const std::vector<Turn> plan = portfolio();
  std::vector<std::unique_ptr<PushSearch>> searches;
  std::vector<std::uint64_t> slices;
  for (const Turn& turn : plan) {
    searches.push_back(std::make_unique<PushSearch>(level, turn.settings, control, budget));
    slices.push_back(turn.slice);
  }
  SearchResult last;
  last.outOfMemory = true;
  while (!searches.empty()) {
    for (std::size_t i = 0; i < searches.size();) {
      const SearchEnd end = searches[i]->run(slices[i]);
      if (end == SearchEnd::Running) {
        ++i;
        continue;
      }
      last = searches[i]->result();
      if (end != SearchEnd::Stopped || !last.outOfMemory) return last;
      searches.erase(searches.begin() + static_cast<std::ptrdiff_t>(i));
      slices.erase(slices.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  return last;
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

  const SearchResult found = runSearches(level, control, budget);
  if (found.end == SearchEnd::Exhausted) {
    SolveOutcome outcome;
    outcome.status = SolveStatus::Unsolvable;
    return finish(outcome);
  }
  if (found.end != SearchEnd::Solved) {
    return finish(limitOutcome(found.outOfMemory ? StopReason::Memory : control.reason()));
  }
  const std::vector<Push> pushes =
      shortenWalks(level, found.pushes, [&] { return control.check(budget.used()) != StopReason::None; });
  const auto moves = movesOfPushes(level, pushes);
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
