// The bytes one solve may hold: every table and node block asks here before it
// allocates, so the search stops cleanly before its limit instead of passing it.
// Used by the search's storage; one budget per search thread.
#pragma once

#include <algorithm>
#include <cstddef>

namespace kratovan {

class MemoryBudget {
 public:
  explicit MemoryBudget(std::size_t limit) : limit_(limit) {}

  // Books bytes when they fit under the limit; false (nothing booked) otherwise.
  bool reserve(std::size_t bytes) {
    if (bytes > limit_ - std::min(used_, limit_)) return false;
    used_ += bytes;
    peak_ = std::max(peak_, used_);
    return true;
  }
  // Gives booked bytes back.
  void release(std::size_t bytes) { used_ -= std::min(bytes, used_); }

  std::size_t used() const { return used_; }
  std::size_t peak() const { return peak_; }
  std::size_t limit() const { return limit_; }

 private:
  std::size_t limit_;
  std::size_t used_ = 0;
  std::size_t peak_ = 0;
};

}  // namespace kratovan
