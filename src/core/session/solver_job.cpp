#include "session/solver_job.h"

#include <exception>
#include <new>
#include <utility>

namespace kratovan {

SolverJob::SolverJob(SearchKind kind, Puzzle puzzle, const SolverLimits& limits, std::vector<std::uint16_t> given)
    : kind_(kind), start_(std::chrono::steady_clock::now()) {
  thread_ = std::thread(
      [this, puzzle = std::move(puzzle), limits, given = std::move(given)] { run(puzzle, limits, given); });
}

SolverJob::~SolverJob() {
  // Destroying a joinable std::thread ends the program, so the join is required; cancelling first
  // keeps the wait short.
  cancel();
  if (thread_.joinable()) thread_.join();
}

SolverProgress SolverJob::progress() const {
  SolverProgress now;
  now.expansions = expansions_.load(std::memory_order_relaxed);
  now.bytes = bytes_.load(std::memory_order_relaxed);
  now.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  return now;
}

// Nothing may leave the thread: an allocation the budget did not foresee, or
// anything else thrown, ends the search as a failure the player is told.
void SolverJob::run(const Puzzle& puzzle, const SolverLimits& limits, const std::vector<std::uint16_t>& given) {
  const ProgressCallback report = [this](const SolverProgress& progress) {
    expansions_.store(progress.expansions, std::memory_order_relaxed);
    bytes_.store(progress.bytes, std::memory_order_relaxed);
  };
  try {
    if (kind_ == SearchKind::Solve) {
      solution_ = solve(puzzle, limits, report, &cancel_);
      if (solution_.isOk()) expansions_.store(solution_.value().statistics.expansions);
    } else if (kind_ == SearchKind::Hint) {
      hint_ = kratovan::hint(puzzle, limits, report, &cancel_);
      if (hint_.isOk()) expansions_.store(hint_.value().statistics.expansions);
    } else {
      optimized_ = optimizeSolution(puzzle, given, OptimizeMetric::Pushes, limits, report, &cancel_);
      if (optimized_.isOk()) expansions_.store(optimized_.value().statistics.expansions);
    }
  } catch (const std::bad_alloc&) {
    const Status failure = Status::refused("The solver ran out of memory.");
    solution_ = failure;
    hint_ = failure;
    optimized_ = failure;
  } catch (const std::exception& error) {
    const Status failure = Status::refused(std::string("The solver failed: ") + error.what());
    solution_ = failure;
    hint_ = failure;
    optimized_ = failure;
  }
  finished_.store(true, std::memory_order_release);
}

}  // namespace kratovan
