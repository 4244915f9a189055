// The search's frontier: a binary heap of entries (a packed priority key and a
// node), smallest first, with its memory booked on the search's budget.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "solver/memory_budget.h"

namespace kratovan {

struct OpenEntry {
  std::uint64_t key = 0;
  std::uint32_t node = 0;

  bool operator<(const OpenEntry& other) const {
    return key != other.key ? key < other.key : node > other.node;  // newer first
  }
  bool operator<=(const OpenEntry& other) const { return !(other < *this); }
  bool operator>=(const OpenEntry& other) const { return !(*this < other); }
};

class OpenList {
 public:
  explicit OpenList(MemoryBudget& budget) : budget_(budget) {}
  OpenList(const OpenList&) = delete;
  OpenList& operator=(const OpenList&) = delete;
  ~OpenList() { budget_.release(capacity_ * sizeof(OpenEntry)); }

  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }

  // Adds a key; false when the memory budget cannot hold the list's growth.
  bool push(OpenEntry key) {
    if (size_ == capacity_ && !grow()) return false;
    std::size_t i = size_++;
    while (i > 0) {
      const std::size_t parent = (i - 1) / 2;
      if (heap_[parent] <= key) break;
      heap_[i] = heap_[parent];
      i = parent;
    }
    heap_[i] = key;
    return true;
  }

  // Removes and returns the smallest key; the list must not be empty.
  OpenEntry pop() {
    const OpenEntry top = heap_[0];
    const OpenEntry last = heap_[--size_];
    std::size_t i = 0;
    for (;;) {
      std::size_t child = 2 * i + 1;
      if (child >= size_) break;
      if (child + 1 < size_ && heap_[child + 1] < heap_[child]) ++child;
      if (heap_[child] >= last) break;
      heap_[i] = heap_[child];
      i = child;
    }
    if (size_ > 0) heap_[i] = last;
    return top;
  }

 private:
  bool grow() {
    const std::size_t fresh = capacity_ == 0 ? 1024 : capacity_ * 2;
    if (!budget_.reserve(fresh * sizeof(OpenEntry))) return false;
    auto bigger = std::make_unique<OpenEntry[]>(fresh);
    for (std::size_t i = 0; i < size_; ++i) bigger[i] = heap_[i];
    budget_.release(capacity_ * sizeof(OpenEntry));
    heap_ = std::move(bigger);
    capacity_ = fresh;
    return true;
  }

  MemoryBudget& budget_;
  std::unique_ptr<OpenEntry[]> heap_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace kratovan
