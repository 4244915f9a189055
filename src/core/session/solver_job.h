// SolverJob: one solve, hint or optimization of the solver on a thread of its own, so that the
// game's thread stays free while it searches. The game session starts it with a
// copy of the position, polls it for its progress and its end, and may cancel
// it; the job never touches the session's state. Destroying a job cancels it and
// waits for its thread (the solver answers a cancel within 100 ms).
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include "io/status.h"
#include "solver/puzzle.h"
#include "solver/solution_optimizer.h"
#include "solver/solver.h"

namespace kratovan {

enum class SearchKind { Solve, Hint, Optimize };

class SolverJob {
 public:
  // Starts the search at once. An Optimize job shortens the given solution of
  // the puzzle (by pushes, then moves).
  SolverJob(SearchKind kind, Puzzle puzzle, const SolverLimits& limits, std::vector<std::uint16_t> given = {});
  ~SolverJob();
  SolverJob(const SolverJob&) = delete;
  SolverJob& operator=(const SolverJob&) = delete;

  SearchKind kind() const { return kind_; }
  // Asks the search to stop; it ends with the limit Cancelled.
  void cancel() { cancel_.store(true); }
  // True once the search has ended and its outcome can be read.
  bool finished() const { return finished_.load(std::memory_order_acquire); }
  // Positions searched so far (as the solver last reported them) and the time
  // since the start.
  SolverProgress progress() const;

  // Once finished: the outcome of a Solve, or of a Hint. A failure only for a
  // position the solver refuses (or when memory ran out outside its budget).
  const Result<SolveOutcome>& solution() const { return solution_; }
  const Result<Hint>& hint() const { return hint_; }
  const Result<OptimizeOutcome>& optimized() const { return optimized_; }

 private:
  void run(const Puzzle& puzzle, const SolverLimits& limits, const std::vector<std::uint16_t>& given);

  SearchKind kind_;
  std::chrono::steady_clock::time_point start_;
  std::atomic<bool> cancel_{false};
  std::atomic<bool> finished_{false};
  std::atomic<std::uint64_t> expansions_{0};
  std::atomic<std::size_t> bytes_{0};
  Result<SolveOutcome> solution_ = Status::refused("the search has not ended");
  Result<Hint> hint_ = Status::refused("the search has not ended");
  Result<OptimizeOutcome> optimized_ = Status::refused("the search has not ended");
  std::thread thread_;  // last: started once everything it uses is ready
};

}  // namespace kratovan
