// The lower bound of the search: the cheapest assignment of boxes to goals (each
// goal one box, surplus boxes to free "goals" of cost 0), by push distances, with
// the Hungarian method. After one box moves, its row is re-solved in O(n^2).
#pragma once

#include <cstdint>
#include <vector>

namespace kratovan {

class BoxMatching {
 public:
  static constexpr std::int64_t kUnreachable = std::int64_t{1} << 24;  // cost of no path
  static constexpr std::int64_t kNoMatching = -1;

  // Solves the n x n problem of row-major costs from scratch; the total, or
  // kNoMatching when every assignment needs an unreachable pair.
  std::int64_t solve(const std::vector<std::int64_t>& cost, int n);
  // Re-solves after row `row` of cost changed, from the last solution.
  std::int64_t resolveRow(const std::vector<std::int64_t>& cost, int row);

  // Renumbers the rows: row r becomes newRowOf[r] (the boxes were reordered).
  void reorderRows(const std::vector<int>& newRowOf);

  // The column (goal) assigned to a row (box) by the last solve.
  int columnOf(int row) const { return rowColumn_[row]; }

 private:
  void augment(const std::vector<std::int64_t>& cost, int row);
  std::int64_t total(const std::vector<std::int64_t>& cost) const;

  int n_ = 0;
  // 1-based as in the textbook method: column 0 is the virtual start column.
  std::vector<std::int64_t> u_, v_, minv_;
  std::vector<int> p_, way_, rowColumn_;
  std::vector<char> used_;
  std::vector<int> pending_;
};

}  // namespace kratovan
