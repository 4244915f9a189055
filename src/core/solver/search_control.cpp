#include "solver/search_control.h"

#include <utility>

namespace kratovan {
namespace {

// The clock costs some 20 ns, an expansion microseconds: asking it every few
// expansions keeps an expansion of a huge level from running far past the limit.
constexpr std::uint64_t kClockEvery = 4;
constexpr double kReportEvery = 0.1;

}  // namespace

SearchControl::SearchControl(double timeLimitSeconds, const std::atomic<bool>* cancel, ProgressCallback progress)
    : start_(Clock::now()), limit_(timeLimitSeconds), cancel_(cancel), progress_(std::move(progress)) {}

double SearchControl::seconds() const {
  return std::chrono::duration<double>(Clock::now() - start_).count();
}

StopReason SearchControl::check(std::size_t bytes) {
  if (reason_ != StopReason::None) return reason_;
  if (cancel_ && cancel_->load(std::memory_order_relaxed)) {
    stop(StopReason::Cancelled);
    return reason_;
  }
  const double now = seconds();
  if (now >= limit_) stop(StopReason::Time);
  if (progress_ && now >= nextReport_) {
    nextReport_ = now + kReportEvery;
    progress_(SolverProgress{expansions_, now, bytes});
  }
  return reason_;
}

bool SearchControl::cancelled(std::size_t bytes) {
  if (reason_ == StopReason::None && cancel_ && cancel_->load(std::memory_order_relaxed)) stop(StopReason::Cancelled);
  if (reason_ == StopReason::Cancelled) return true;
  const double now = seconds();
  if (progress_ && now >= nextReport_) {
    nextReport_ = now + kReportEvery;
    progress_(SolverProgress{expansions_, now, bytes});
  }
  return false;
}

StopReason SearchControl::poll(std::size_t bytes) {
  ++expansions_;
  if (reason_ != StopReason::None) return reason_;
  if (cancel_ && cancel_->load(std::memory_order_relaxed)) {
    stop(StopReason::Cancelled);
    return reason_;
  }
  if (expansions_ % kClockEvery == 0) return check(bytes);
  return reason_;
}

}  // namespace kratovan
