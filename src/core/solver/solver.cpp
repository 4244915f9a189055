#include "solver/solver.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <memory>
#include <thread>

#include "game/game_state.h"
#include "levels/lurd.h"
#include "solver/deadlock_patterns.h"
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
  // The 2 per goal are the uint16_t distance rows. A 10 x 8 puzzle with 5 goals has 12 * 10 = 120
  // cells with the border, so 120 * (64 + 10) = 8880 bytes.
  return cells * (kBytesPerCell + 2 * goals);
}

SolveOutcome limitOutcome(StopReason reason) {
  SolveOutcome outcome;
  outcome.status = SolveStatus::LimitReached;
  outcome.limit = reason == StopReason::None ? StopReason::Time : reason;
  return outcome;
}

// The thread of a portfolio of several that runs the feature-guided search.
constexpr int kFeatureThread = 1;

// One search of the portfolio and the expansions it runs on each turn.
struct Turn {
  SearchSettings settings;
  std::uint64_t slice = 1000;
};

// The searches of one solve take turns on this thread: A*, for the fewest
// pushes, and a strongly weighted search that finds the long solutions of hard
// levels many times sooner and so gets the longer turns; on a single thread the
// feature-guided search, which solves many levels the bound misleads, as well.
// The first to end decides; a search that runs out of memory leaves the rest to
// the others.
std::vector<Turn> portfolio(int thread, int threads, SolveObjective objective, int costBound) {
  if (objective != SolveObjective::Any) {
    // One A* search that keeps every cheapest solution.
    std::vector<Turn> plan(1);
    plan[0].settings.keepBest = true;
    plan[0].settings.costBound = costBound;
    if (objective == SolveObjective::FewestMoves) plan[0].settings.cost = SearchCost::Moves;
    return plan;
  }
  Turn feature;
  feature.settings.featureGuided = true;
  feature.settings.goalMacros = true;
  feature.slice = 2000;
  // With several threads one of them runs the feature-guided search alone.
  if (thread == kFeatureThread) return {feature};
  if (thread > 0) {
    // Further threads each run one search of another weight.
    static constexpr int kWeights[] = {4, 40, 2, 8, 100, 3, 25, 6};
    std::vector<Turn> plan(1);
    plan[0].settings.weight = kWeights[(thread - 2) % std::size(kWeights)];
    plan[0].settings.goalMacros = true;
    plan[0].settings.explore = plan[0].settings.weight > 1;
    plan[0].settings.learnPatterns = plan[0].settings.weight > 1;
    return plan;
  }
  std::vector<Turn> plan(2);
  plan[1].settings.weight = 15;
  plan[1].settings.goalMacros = true;
  plan[1].settings.explore = true;
  plan[1].settings.learnPatterns = true;
  plan[1].slice = 3000;
  // On its own, thread 0 takes turns with the feature-guided search as well.
  if (threads == 1) plan.push_back(feature);
  return plan;
}

// The searches that take the place of one that ran out of memory while the solve
// goes on, so that the time left is used: the feature-guided search with other
// features (each finds other levels), and weighted searches of other weights.
// Thread t of n takes entries t, t + n, t + 2n, ... in turn, so the threads of a
// portfolio try different ones; the choice follows only the order in which the
// searches ran out of memory, so one thread stays deterministic.
std::vector<Turn> restarts() {
  auto feature = [](int buckets, int areaCap, bool advice, bool olderFirst) {
    Turn turn;
    turn.settings.featureGuided = true;
    turn.settings.goalMacros = true;
    turn.settings.boundBuckets = buckets;
    turn.settings.areaCap = areaCap;
    turn.settings.featureAdvice = advice;
    turn.settings.olderFirst = olderFirst;
    turn.slice = 2000;
    return turn;
  };
  auto weighted = [](int weight) {
    Turn turn;
    turn.settings.weight = weight;
    turn.settings.goalMacros = true;
    turn.settings.explore = true;
    turn.settings.learnPatterns = true;
    turn.slice = 3000;
    return turn;
  };
  // In rounds of four (one for each thread of the usual portfolio of four).
  return {feature(6, 0, true, false),  feature(3, 0, true, false),  feature(4, 0, false, false),
          feature(4, 4, true, false),  feature(8, 0, true, false),  feature(4, 0, true, true),
          weighted(8),                 weighted(100),               feature(5, 0, true, false),
          feature(3, 0, true, true),   feature(6, 0, true, true),   weighted(3),
          feature(2, 0, true, false),  feature(6, 0, false, false), feature(3, 4, true, false),
          weighted(25),                feature(5, 0, true, true),   feature(8, 0, true, true),
          feature(3, 0, false, false), weighted(6),                 feature(4, 3, true, false),
          feature(2, 0, true, true),   feature(5, 0, false, false), weighted(2),
          feature(6, 4, true, false),  feature(4, 0, false, true),  feature(8, 0, false, false),
          weighted(50),                feature(3, 3, true, false),  feature(5, 4, true, false),
          feature(2, 0, false, false), weighted(12),                feature(6, 0, false, true),
          feature(3, 0, false, true),  feature(8, 4, true, false),  weighted(10),
          feature(2, 4, true, false),  feature(5, 3, true, false),  feature(6, 3, true, false),
          weighted(150),               feature(4, 4, true, true),   feature(3, 4, true, true),
          feature(8, 3, true, false),  weighted(5),                 feature(5, 0, false, true),
          feature(2, 3, true, false),  feature(4, 3, false, false), weighted(20)};
}

SearchResult runSearches(const SolverLevel& level, int thread, int threads, SolveObjective objective, int costBound,
                         SearchControl& control, MemoryBudget& budget) {
  std::vector<Turn> plan = portfolio(thread, threads, objective, costBound);
  // The searches of this thread share what the weighted ones learn; the optimal
  // searches keep to the prunings described with their objective.
  std::unique_ptr<DeadlockPatterns> patterns;
  if (objective == SolveObjective::Any) patterns = std::make_unique<DeadlockPatterns>(level, budget);
  const std::vector<Turn> spare = objective == SolveObjective::Any ? restarts() : std::vector<Turn>{};
  std::size_t nextSpare = static_cast<std::size_t>(thread);
  std::vector<std::unique_ptr<PushSearch>> searches;
  for (const Turn& turn : plan) {
    searches.push_back(std::make_unique<PushSearch>(level, turn.settings, control, budget, patterns.get()));
  }
  SearchResult last;
  last.outOfMemory = true;
  bool ranOutOfMemory = false;
  while (!searches.empty()) {
    for (std::size_t i = 0; i < searches.size();) {
      const SearchEnd end = searches[i]->run(plan[i].slice);
      if (end == SearchEnd::Running) {
        ++i;
        continue;
      }
      last = searches[i]->result();
      // A search with macros that runs out of positions proves nothing: the others go on.
      const bool unproven =
          end == SearchEnd::Exhausted && (plan[i].settings.goalMacros || plan[i].settings.featureGuided);
      if (unproven) last.end = SearchEnd::Stopped;
      if (!unproven && (end != SearchEnd::Stopped || !last.outOfMemory)) return last;
      // Its memory goes back to the budget first; then, when it ran out of memory,
      // was the last search of this thread and the solve goes on, the next spare
      // search starts afresh with the whole share (while others of the thread
      // run, they take what it freed: a fresh search beside them would starve).
      searches[i].reset();
      ranOutOfMemory = ranOutOfMemory || last.outOfMemory;
      if (last.outOfMemory && control.reason() == StopReason::None && nextSpare < spare.size() &&
          searches.size() == 1) {
        plan[i] = spare[nextSpare];
        nextSpare += static_cast<std::size_t>(threads);
        searches[i] = std::make_unique<PushSearch>(level, plan[i].settings, control, budget, patterns.get());
        continue;
      }
      plan.erase(plan.begin() + static_cast<std::ptrdiff_t>(i));
      searches.erase(searches.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // No search decided: the limit told is memory when any of them ran out of it.
  last.outOfMemory = last.outOfMemory || ranOutOfMemory;
  return last;
}

// What the searches found, however many threads ran them.
struct Found {
  SearchResult result;
  StopReason reason = StopReason::None;  // why they stopped, when none ended
  std::uint64_t expansions = 0;
  std::size_t peakBytes = 0;
};

Found searchOneThread(const SolverLevel& level, const SolverLimits& limits, SearchControl& control,
                      MemoryBudget& budget) {
  Found found;
  found.result = runSearches(level, 0, 1, limits.objective, limits.costBound, control, budget);
  found.reason = found.result.outOfMemory ? StopReason::Memory : control.reason();
  found.expansions = control.expansions();
  found.peakBytes = budget.peak();
  return found;
}

// Threads that each run their own searches on a share of the memory; the first
// to solve the level or prove it unsolvable stops the others.
Found searchThreads(const SolverLevel& level, const SolverLimits& limits, double secondsLeft, std::size_t bytes,
                    const ProgressCallback& progress, const std::atomic<bool>* cancel) {
  const int threads = limits.threads;
  std::atomic<bool> stopAll{false};
  std::atomic<int> winner{-1};
  std::atomic<int> running{threads};
  std::vector<Found> found(threads);
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      SearchControl control(secondsLeft, &stopAll, t == 0 ? progress : ProgressCallback{});
      MemoryBudget budget(bytes / threads);
      found[t].result = runSearches(level, t, threads, SolveObjective::Any, -1, control, budget);
      found[t].reason = found[t].result.outOfMemory ? StopReason::Memory : control.reason();
      found[t].expansions = control.expansions();
      found[t].peakBytes = budget.peak();
      const SearchEnd end = found[t].result.end;
      int none = -1;
      if ((end == SearchEnd::Solved || end == SearchEnd::Exhausted) && winner.compare_exchange_strong(none, t)) {
        stopAll = true;
      }
      --running;
    });
  }
  while (running.load() > 0) {
    if (cancel && cancel->load()) stopAll = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  for (std::thread& worker : workers) worker.join();
  Found result = found[std::max(0, winner.load())];
  result.expansions = 0;
  result.peakBytes = 0;
  bool allMemory = true;
  for (const Found& f : found) {
    result.expansions += f.expansions;
    result.peakBytes += f.peakBytes;
    allMemory = allMemory && f.reason == StopReason::Memory;
  }
  if (winner.load() < 0) {
    result.reason = cancel && cancel->load() ? StopReason::Cancelled : allMemory ? StopReason::Memory : StopReason::Time;
  }
  return result;
}

}  // namespace

Result<SolveOutcome> solve(const Puzzle& puzzle, const SolverLimits& limits, const ProgressCallback& progress,
                           const std::atomic<bool>* cancel) {
  if (Status status = checkPuzzle(puzzle); !status.isOk()) return status;
  SearchControl control(limits.seconds, cancel, progress);
  MemoryBudget budget(limits.memoryBytes);
  std::uint64_t searchExpansions = 0;
  std::size_t searchPeak = 0;
  auto finish = [&](SolveOutcome outcome) {
    outcome.statistics.expansions = std::max(control.expansions(), searchExpansions);
    outcome.statistics.seconds = control.seconds();
    outcome.statistics.peakBytes = std::max(budget.peak(), budget.used() + searchPeak);
    return outcome;
  };
  const std::size_t tableBytes = analysisBytes(puzzle);
  if (!budget.reserve(tableBytes)) return finish(limitOutcome(StopReason::Memory));
  const SolverLevel level = analyseLevel(puzzle, [&] { return control.check(budget.used()) != StopReason::None; });
  if (control.reason() != StopReason::None) return finish(limitOutcome(control.reason()));

  Found search;
  if (limits.threads <= 1 || limits.objective != SolveObjective::Any) {
    search = searchOneThread(level, limits, control, budget);
  } else {
    search = searchThreads(level, limits, limits.seconds - control.seconds(), budget.limit() - budget.used(), progress,
                           cancel);
    searchExpansions = search.expansions;
    searchPeak = search.peakBytes;
  }
  const SearchResult& found = search.result;
  if (found.end == SearchEnd::Exhausted) {
    SolveOutcome outcome;
    outcome.status = SolveStatus::Unsolvable;
    return finish(outcome);
  }
  if (found.end != SearchEnd::Solved) return finish(limitOutcome(search.reason));
  // The walks are shortened by a fixed amount of work, not until the clock runs
  // out: the same search result always gives the same moves. A search for the
  // fewest moves has the shortest walks already.
  std::vector<Push> pushes = found.pushes;
  if (limits.objective != SolveObjective::FewestMoves) {
    ShortenedWalks shortened =
        shortenWalks(level, std::move(pushes), kWalkShorteningWork, [&] { return control.cancelled(budget.used()); });
    if (shortened.cancelled) return finish(limitOutcome(StopReason::Cancelled));
    pushes = std::move(shortened.pushes);
  }
  const auto moves = movesOfPushes(level, pushes);
  if (!moves) return Status::refused("the solver's pushes cannot be walked: an internal fault");
  const SolutionReplay replay = replaySolution(puzzle, *moves);
  if (!replay.solved) return Status::refused("the solver's solution fails its replay: an internal fault");
  SolveOutcome outcome;
  outcome.status = SolveStatus::Solved;
  outcome.moves = *moves;
  outcome.pushes = replay.pushes;
  outcome.provenOptimal = limits.objective != SolveObjective::Any;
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
    // Walks and pushes share the four directions: codes 3 and 7 both give 2, right.
    const int d = (code - 1) % 4;
    column += kColumnStep[d];
    row += kRowStep[d];
    if (code > 4) {
      // After the push the keeper stands where the box was. From column 3, code 7 takes it to
      // column 4: the box was there and goes to column 5.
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
