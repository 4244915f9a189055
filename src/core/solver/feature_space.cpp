#include "solver/feature_space.h"

#include <algorithm>
#include <functional>

namespace kratovan {
namespace {

// Cell entries are booked this many at a time, twice their size for the heaps' growth.
constexpr std::size_t kEntryChunk = 1 << 14;

}  // namespace

FeatureMeter::FeatureMeter(const SolverLevel& level, const GoalRoom& room, int buckets, int areaCap)
    : level_(level), room_(room), mark_(level.cellCount, 0), buckets_(std::max(1, buckets)), areaCap_(areaCap) {
  for (int cell = 0; cell < level.cellCount; ++cell) {
    if (!level.wall[cell]) floor_.push_back(cell);
  }
  queue_.reserve(floor_.size());
}

int FeatureMeter::areas(const PositionBoard& board) {
  if (++stamp_ == 0) {
    std::fill(mark_.begin(), mark_.end(), 0);
    stamp_ = 1;
  }
  int count = 0;
  for (int start : floor_) {
    if (mark_[start] == stamp_ || !board.isFree(start)) continue;
    ++count;
    mark_[start] = stamp_;
    queue_.assign(1, start);
    for (std::size_t head = 0; head < queue_.size(); ++head) {
      for (int d = 0; d < kDirections; ++d) {
        const int next = queue_[head] + level_.offset[d];
        if (mark_[next] == stamp_ || !board.isFree(next)) continue;
        mark_[next] = stamp_;
        queue_.push_back(next);
      }
    }
  }
  return count;
}

PositionFeatures FeatureMeter::measure(const PositionBoard& board, const std::uint16_t* boxes, int count,
                                       int bound) {
  PositionFeatures features;
  if (room_.found()) {
    while (features.packed < static_cast<int>(room_.order.size()) && board.hasBox(room_.order[features.packed])) {
      ++features.packed;
    }
  } else {
    for (int i = 0; i < count; ++i) features.packed += level_.goal[boxes[i]] ? 1 : 0;
  }
  features.areas = areas(board);
  if (areaCap_ > 0) features.areas = std::min(features.areas, areaCap_);
  features.boundBucket = std::min(buckets_, bound * buckets_ / std::max(1, startBound_ + 1));
  return features;
}

FeatureSpace::ReadyKey FeatureSpace::readyKey(std::uint32_t index) const {
  const Cell& cell = cells_[index];
  return {cell.expansions, -cell.features.packed, cell.features.areas, cell.features.boundBucket, index};
}

bool FeatureSpace::add(const PositionFeatures& features, std::uint32_t advice, std::uint32_t node) {
  if (entries_ % kEntryChunk == 0) {
    const std::size_t bytes = kEntryChunk * sizeof(Entry) * 2;
    if (!budget_.reserve(bytes)) return false;
    bytes_ += bytes;
  }
  ++entries_;
  const std::uint32_t key = (static_cast<std::uint32_t>(std::min(features.packed, 1023)) << 20) |
                            (static_cast<std::uint32_t>(std::min(features.areas, 4095)) << 8) |
                            static_cast<std::uint32_t>(std::min(features.boundBucket, 255));
  const auto [at, added] = cellOf_.try_emplace(key, static_cast<std::uint32_t>(cells_.size()));
  const std::uint32_t index = at->second;
  if (added) {
    Cell cell;
    cell.features = features;
    cells_.push_back(std::move(cell));
  }
  Cell& cell = cells_[index];
  if (cell.heap.empty()) {
    // A new cell, or one empty for a while, joins the turns where they stand
    // rather than taking every turn until it has caught up with the others.
    if (!ready_.empty()) cell.expansions = std::max(cell.expansions, std::get<0>(*ready_.begin()));
    ready_.insert(readyKey(index));
  }
  cell.heap.push_back(Entry{advice, node});
  std::push_heap(cell.heap.begin(), cell.heap.end(), later_);
  return true;
}

std::uint32_t FeatureSpace::next() {
  const std::uint32_t index = std::get<4>(*ready_.begin());
  ready_.erase(ready_.begin());
  Cell& cell = cells_[index];
  std::pop_heap(cell.heap.begin(), cell.heap.end(), later_);
  const std::uint32_t node = cell.heap.back().node;
  cell.heap.pop_back();
  ++cell.expansions;
  if (!cell.heap.empty()) ready_.insert(readyKey(index));
  return node;
}

}  // namespace kratovan
