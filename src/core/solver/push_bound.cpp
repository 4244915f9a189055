/*
 * Gives a lower bound on the pushes still needed, or -1 when the boxes cannot be assigned to
 * goals. solve or adopt sets up one position's cost rows, matching and table; moved then prices a
 * single push from it by swapping one row. moved must therefore get the same boxes as the last
 * solve or adopt. Above 160 boxes no matching is kept, and the distances to the nearest goals are
 * summed.
 */
#include "solver/push_bound.h"

#include <algorithm>

namespace kratovan {
namespace {

// Up to this many boxes the bound is the Hungarian matching; beyond, the sum of
// each box's distance to its nearest goal.
constexpr int kMatchedBoxLimit = 160;

std::int64_t clean(std::int64_t value) { return value == BoxMatching::kNoMatching ? -1 : value; }

}  // namespace

PushBound::PushBound(const SolverLevel& level, const FrozenTables& tables) : level_(level), tables_(tables) {
  boxes_ = static_cast<int>(level.boxes.size());
  matched_ = boxes_ <= kMatchedBoxLimit;
  goalOf_.assign(level.cellCount, -1);
  for (std::size_t g = 0; g < level.goals.size(); ++g) goalOf_[level.goals[g]] = static_cast<int>(g);
  cost_.resize(matched_ ? static_cast<std::size_t>(boxes_) * boxes_ : 0);
}

std::int64_t PushBound::solve(const std::uint16_t* boxes, int table) {
  table_ = table;
  if (!matched_) return nearestSum(boxes, table);
  for (int i = 0; i < boxes_; ++i) fillRow(i, boxes[i]);
  return clean(matching_.solve(cost_, boxes_));
}

void PushBound::adopt(const std::uint16_t* boxes, int table, const BoxMatching& solved) {
  table_ = table;
  if (!matched_) return;
  // The matching is taken over ready made, but moved still needs the cost rows; solved must belong
  // to these boxes and this table.
  for (int i = 0; i < boxes_; ++i) fillRow(i, boxes[i]);
  matching_ = solved;
}

std::int64_t PushBound::moved(const std::uint16_t* boxes, int row, int cell, BoxMatching& scratch) {
  if (!matched_) {
    const std::int64_t before = nearestSum(boxes, table_);
    if (before < 0) return -1;
    const std::int64_t now = nearest(cell, table_);
    if (level_.surplus == 0 && now >= BoxMatching::kUnreachable) return -1;
    // If the sum was 12 and the box goes from distance 3 to 2, the new bound is 12 - 3 + 2 = 11.
    return level_.surplus == 0 ? before - nearest(boxes[row], table_) + now : 0;
  }
  // Working on a copy leaves matching_ as it was, so the next push can start from the same
  // position.
  scratch = matching_;
  fillRow(row, cell);
  const std::int64_t result = scratch.resolveRow(cost_, row);
  // boxes still holds the cell before the push, which restores the row.
  fillRow(row, boxes[row]);
  return clean(result);
}

void PushBound::fillRow(int row, int cell) {
  std::int64_t* out = &cost_[static_cast<std::size_t>(row) * boxes_];
  const int goals = static_cast<int>(level_.goals.size());
  if (tables_.isFrozen(table_, cell)) {
    for (int g = 0; g < boxes_; ++g) out[g] = BoxMatching::kUnreachable;
    // A frozen box is tied to the goal it stands on, so goalOf_ must have an entry for its cell.
    out[goalOf_[cell]] = 0;
    return;
  }
  for (int g = 0; g < goals; ++g) {
    const std::uint16_t d = tables_.distanceRow(table_, g)[cell];
    out[g] = d == kNoDistance ? BoxMatching::kUnreachable : d;
  }
  // The matrix is square, so columns past the goals stand for staying put: with 5 boxes and 3
  // goals, columns 3 and 4 cost 0 and two boxes need no goal.
  for (int g = goals; g < boxes_; ++g) out[g] = 0;
}

std::int64_t PushBound::nearest(int cell, int table) const {
  if (tables_.isFrozen(table, cell)) return 0;
  std::uint16_t best = kNoDistance;
  for (std::size_t g = 0; g < level_.goals.size(); ++g) {
    best = std::min(best, tables_.distanceRow(table, static_cast<int>(g))[cell]);
  }
  return best == kNoDistance ? BoxMatching::kUnreachable : best;
}

std::int64_t PushBound::nearestSum(const std::uint16_t* boxes, int table) const {
  // With boxes to spare any box may stay: nothing is certain but 0.
  if (level_.surplus != 0) return 0;
  std::int64_t sum = 0;
  for (int i = 0; i < boxes_; ++i) {
    const std::int64_t d = nearest(boxes[i], table);
    if (d >= BoxMatching::kUnreachable) return -1;
    sum += d;
  }
  return sum;
}

}  // namespace kratovan
