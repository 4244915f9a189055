// When a solve must stop: its time limit, a cancel flag set by another thread, and
// the progress reports it sends on the way. The search polls it once per
// expansion; the flag is read every time, the clock every fourth poll. The time
// limit binds the search only, so that one thread always gives one answer.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

namespace kratovan {

enum class StopReason { None, Time, Memory, Cancelled };

// What a running solve reports, about ten times a second.
struct SolverProgress {
  std::uint64_t expansions = 0;  // positions searched so far
  double seconds = 0;
  std::size_t bytes = 0;         // memory held by the search now
};
using ProgressCallback = std::function<void(const SolverProgress&)>;

class SearchControl {
 public:
  SearchControl(double timeLimitSeconds, const std::atomic<bool>* cancel, ProgressCallback progress);

  // Stop or go; counts one expansion. The first stop reason sticks.
  StopReason poll(std::size_t bytes);
  // Asks the clock and the flag now.
  StopReason check(std::size_t bytes);
  // Asks the flag now and sends the progress when it is due, but does not stop
  // at the time limit: for the work after a search, bounded by its own count.
  bool cancelled(std::size_t bytes);
  void stop(StopReason reason) {
    if (reason_ == StopReason::None) reason_ = reason;
  }
  StopReason reason() const { return reason_; }
  std::uint64_t expansions() const { return expansions_; }
  double seconds() const;

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point start_;
  double limit_;
  const std::atomic<bool>* cancel_;
  ProgressCallback progress_;
  double nextReport_ = 0.1;
  std::uint64_t expansions_ = 0;
  StopReason reason_ = StopReason::None;
};

}  // namespace kratovan
