// The search's lower bound of one position: the cheapest assignment of boxes to
// goals by push distances under a frozen-box table (the Hungarian matching up to
// 160 boxes, each box's nearest goal beyond). Owned by a search; no allocation per call.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/box_matching.h"
#include "solver/frozen_tables.h"
#include "solver/solver_level.h"

namespace kratovan {

class PushBound {
 public:
  PushBound(const SolverLevel& level, const FrozenTables& tables);

  // Solves afresh for boxes under a table; -1 when no assignment exists.
  std::int64_t solve(const std::uint16_t* boxes, int table);
  // Takes a solution found before for these boxes and table.
  void adopt(const std::uint16_t* boxes, int table, const BoxMatching& solved);
  // The bound after the box of `row` moved to `cell`, from the last solve (same
  // table) into scratch; the last solve stays as it was.
  std::int64_t moved(const std::uint16_t* boxes, int row, int cell, BoxMatching& scratch);

  bool matched() const { return matched_; }
  const BoxMatching& matching() const { return matching_; }

 private:
  void fillRow(int row, int cell);
  std::int64_t nearest(int cell, int table) const;
  std::int64_t nearestSum(const std::uint16_t* boxes, int table) const;

  const SolverLevel& level_;
  const FrozenTables& tables_;
  int boxes_ = 0;
  bool matched_ = true;
  int table_ = 0;
  std::vector<int> goalOf_;
  std::vector<std::int64_t> cost_;
  BoxMatching matching_;
};

}  // namespace kratovan
