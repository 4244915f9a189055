// A large level made by a fixed recipe for the solver's tests and benchmarks:
// 64 x 64 with a few walls, many boxes scattered over the left part and their
// goals over the right part, so a solution runs to thousands of moves.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace kratovan::test {

// The XSB rows; the same rows for the same arguments on every platform (the
// mt19937 sequence is fixed by the standard, and the shuffle is done here).
inline std::vector<std::string> farGoalsLevel(int boxes, std::uint32_t seed = 1) {
  constexpr int kSize = 64, kGap = 20;
  std::mt19937 random(seed);
  std::vector<std::string> rows(kSize, std::string(kSize, '#'));
  for (int y = 1; y < kSize - 1; ++y) {
    for (int x = 1; x < kSize - 1; ++x) rows[y][x] = random() % 50 == 0 ? '#' : ' ';
  }
  // Cells whose eight neighbours are free, in a random order.
  auto openCells = [&](int fromX, int toX) {
    std::vector<std::pair<int, int>> cells;
    for (int y = 3; y < kSize - 3; ++y) {
      for (int x = fromX; x < toX; ++x) {
        bool open = true;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) open = open && rows[y + dy][x + dx] == ' ';
        }
        if (open) cells.emplace_back(x, y);
      }
    }
    for (std::size_t i = cells.size(); i > 1; --i) std::swap(cells[i - 1], cells[random() % i]);
    return cells;
  };
  const auto left = openCells(3, (kSize - kGap) / 2), right = openCells((kSize + kGap) / 2, kSize - 3);
  for (int i = 0; i < boxes && i < static_cast<int>(left.size()) && i < static_cast<int>(right.size()); ++i) {
    rows[left[i].second][left[i].first] = '$';
    rows[right[i].second][right[i].first] = '.';
  }
  rows[1][1] = '@';
  rows[1][2] = rows[2][1] = ' ';
  return rows;
}

}  // namespace kratovan::test
