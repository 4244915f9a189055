/*
 * Finds a cheapest assignment of rows to columns by augmenting paths with potentials. solve()
 * builds everything anew, while resolveRow() and reorderRows() go on from its potentials and
 * matching, so they need an earlier solve(). After a solve, cost minus u_ minus v_ is non-negative
 * for every pair and zero for matched ones, which makes the total minimal. p_ (column to row,
 * 1-based) and rowColumn_ (row to column, 0-based) must stay inverse to each other.
 */
#include "solver/box_matching.h"

#include <algorithm>
#include <limits>

namespace kratovan {
namespace {

// A quarter of the range leaves room to add and subtract potentials without overflow.
constexpr std::int64_t kInfinity = std::numeric_limits<std::int64_t>::max() / 4;

}  // namespace

void BoxMatching::augment(const std::vector<std::int64_t>& cost, int row) {
  const int n = n_;
  p_[0] = row;
  int j0 = 0;
  std::fill(minv_.begin(), minv_.end(), kInfinity);
  std::fill(used_.begin(), used_.end(), 0);
  do {
    used_[j0] = 1;
    const int i0 = p_[j0];
    const std::int64_t* costRow = &cost[static_cast<std::size_t>(i0 - 1) * n];
    std::int64_t delta = kInfinity;
    int j1 = 0;
    for (int j = 1; j <= n; ++j) {
      if (used_[j]) continue;
      const std::int64_t reduced = costRow[j - 1] - u_[i0] - v_[j];
      if (reduced < minv_[j]) {
        minv_[j] = reduced;
        way_[j] = j0;
      }
      if (minv_[j] < delta) {
        delta = minv_[j];
        j1 = j;
      }
    }
    // Shifting by the smallest slack brings column j1 to reduced cost zero, keeps matched pairs at
    // zero and lets no reduced cost turn negative.
    for (int j = 0; j <= n; ++j) {
      if (used_[j]) {
        u_[p_[j]] += delta;
        v_[j] -= delta;
      } else {
        minv_[j] -= delta;
      }
    }
    j0 = j1;
  } while (p_[j0] != 0);
  // Walks way_ back to column 0, giving each column its predecessor's row, so the new row gets a
  // place and no other row loses one.
  do {
    const int j1 = way_[j0];
    p_[j0] = p_[j1];
    j0 = j1;
  } while (j0 != 0);
}

std::int64_t BoxMatching::total(const std::vector<std::int64_t>& cost) const {
  std::int64_t sum = 0;
  for (int j = 1; j <= n_; ++j) {
    const std::int64_t c = cost[static_cast<std::size_t>(p_[j] - 1) * n_ + (j - 1)];
    if (c >= kUnreachable) return kNoMatching;
    sum += c;
  }
  return sum;
}

std::int64_t BoxMatching::solve(const std::vector<std::int64_t>& cost, int n) {
  n_ = n;
  u_.assign(n + 1, 0);
  v_.assign(n + 1, 0);
  minv_.assign(n + 1, 0);
  p_.assign(n + 1, 0);
  way_.assign(n + 1, 0);
  used_.assign(n + 1, 0);
  rowColumn_.assign(n, 0);
  // Row reduction: each row's potential is its cheapest cost, and a row whose
  // cheapest column is still free takes it. Most boxes have a goal of their own,
  // so few rows are left for the augmenting paths.
  std::vector<int>& pending = pending_;
  pending.clear();
  for (int i = 1; i <= n; ++i) {
    const std::int64_t* costRow = &cost[static_cast<std::size_t>(i - 1) * n];
    std::int64_t best = costRow[0];
    for (int j = 1; j < n; ++j) best = std::min(best, costRow[j]);
    u_[i] = best;
    int taken = 0;
    // With costs 5, 2, 2 and column 2 taken, the row gets column 3; with both taken it waits in
    // pending.
    for (int j = 1; j <= n && taken == 0; ++j) {
      if (costRow[j - 1] == best && p_[j] == 0) taken = j;
    }
    if (taken != 0) {
      p_[taken] = i;
    } else {
      pending.push_back(i);
    }
  }
  for (int i : pending) augment(cost, i);
  for (int j = 1; j <= n; ++j) rowColumn_[p_[j] - 1] = j - 1;
  return total(cost);
}

std::int64_t BoxMatching::resolveRow(const std::vector<std::int64_t>& cost, int row) {
  const int i = row + 1;
  const int n = n_;
  const int freed = rowColumn_[row] + 1;
  p_[freed] = 0;
  // The row's new potential keeps every reduced cost of the row non-negative.
  std::int64_t best = kInfinity;
  const std::int64_t* costRow = &cost[static_cast<std::size_t>(row) * n];
  for (int j = 1; j <= n; ++j) best = std::min(best, costRow[j - 1] - v_[j]);
  u_[i] = best;
  if (costRow[freed - 1] - v_[freed] == best) {
    p_[freed] = i;  // still the row's cheapest column: nothing else moves
  } else {
    augment(cost, i);
    for (int j = 1; j <= n; ++j) rowColumn_[p_[j] - 1] = j - 1;
  }
  return total(cost);
}

void BoxMatching::reorderRows(const std::vector<int>& newRowOf) {
  // augment() rewrites both arrays before reading them, so nothing is lost by borrowing them here.
  std::vector<std::int64_t>& u = minv_;  // scratch of the right size
  std::vector<int>& columns = way_;
  for (int r = 0; r < n_; ++r) {
    u[newRowOf[r] + 1] = u_[r + 1];
    columns[newRowOf[r]] = rowColumn_[r];
  }
  for (int r = 0; r < n_; ++r) {
    u_[r + 1] = u[r + 1];
    rowColumn_[r] = columns[r];
  }
  for (int j = 1; j <= n_; ++j) p_[j] = newRowOf[p_[j] - 1] + 1;
}

}  // namespace kratovan
