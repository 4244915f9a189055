// The feature space of the feature-guided search: a position's features (boxes
// packed, the keeper's areas, its bound in a few buckets) name its cell, and the
// search takes its next position from the non-empty cell expanded least so far,
// the best one there by an advisor key. Memory is booked on the search's budget.
#pragma once

#include <cstdint>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "solver/goal_room.h"
#include "solver/memory_budget.h"
#include "solver/position_board.h"
#include "solver/solver_level.h"

namespace kratovan {

struct PositionFeatures {
  int packed = 0;       // boxes on goals: with a goal room, the filled start of its order
  int areas = 0;        // the areas the free cells fall into (the keeper's connectivity)
  int boundBucket = 0;  // the lower bound, in buckets of the start's bound
};

// Measures the features of the position a board shows: the bound in `buckets`
// buckets of the start's bound (the last open-ended), the areas counted up to
// `areaCap` (0: all of them).
class FeatureMeter {
 public:
  static constexpr int kDefaultBuckets = 4;
  FeatureMeter(const SolverLevel& level, const GoalRoom& room, int buckets = kDefaultBuckets, int areaCap = 0);

  // The bound of the start position sets the buckets' width.
  void setStartBound(int bound) { startBound_ = bound; }
  PositionFeatures measure(const PositionBoard& board, const std::uint16_t* boxes, int count, int bound);
  int areas(const PositionBoard& board);

 private:
  const SolverLevel& level_;
  const GoalRoom& room_;
  std::vector<int> floor_;  // every cell that is not a wall
  std::vector<std::uint32_t> mark_;
  std::uint32_t stamp_ = 0;
  std::vector<int> queue_;
  int startBound_ = 1;
  int buckets_;
  int areaCap_;
};

class FeatureSpace {
 public:
  // `olderFirst`: equal advice goes to the node made first instead of the newest.
  explicit FeatureSpace(MemoryBudget& budget, bool olderFirst = false)
      : budget_(budget), later_{olderFirst} {}
  FeatureSpace(const FeatureSpace&) = delete;
  FeatureSpace& operator=(const FeatureSpace&) = delete;
  ~FeatureSpace() { budget_.release(bytes_); }

  // Puts a node into its features' cell, ordered there by advice (smallest
  // first, then the newest); false when the memory budget cannot hold it.
  bool add(const PositionFeatures& features, std::uint32_t advice, std::uint32_t node);
  bool empty() const { return ready_.empty(); }
  // Takes the best node of the non-empty cell expanded least (ties: more boxes
  // packed, fewer areas, a lower bound); the space must not be empty.
  std::uint32_t next();
  std::size_t cells() const { return cells_.size(); }

 private:
  struct Entry {
    std::uint32_t advice = 0;
    std::uint32_t node = 0;
  };
  // Whether a is taken after b: the heaps keep on top the entry taken first.
  struct Later {
    bool olderFirst = false;
    bool operator()(const Entry& a, const Entry& b) const {
      if (a.advice != b.advice) return a.advice > b.advice;
      return olderFirst ? a.node > b.node : a.node < b.node;
    }
  };
  struct Cell {
    PositionFeatures features;
    std::vector<Entry> heap;  // std::push_heap order by Later: the best on top
    std::uint64_t expansions = 0;
  };
  // The order of the non-empty cells: expansions, then the features' preference.
  using ReadyKey = std::tuple<std::uint64_t, int, int, int, std::uint32_t>;
  ReadyKey readyKey(std::uint32_t index) const;

  MemoryBudget& budget_;
  Later later_;
  std::vector<Cell> cells_;
  std::unordered_map<std::uint32_t, std::uint32_t> cellOf_;  // features key -> index in cells_
  std::set<ReadyKey> ready_;
  std::size_t entries_ = 0, bytes_ = 0;
};

}  // namespace kratovan
