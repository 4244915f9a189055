/*
 * Turns a level layout into a 16-digit hex text by cutting it to its occupied rectangle, then
 * hashing the cut's size, the keeper's place in it and its cells. A pack level is first rewritten
 * as a layout with a 0-based keeper and then takes the same path, so both forms of one level give
 * the same text.
 */
#include "records/board_hash.h"

#include <algorithm>
#include <cstdio>

#include "io/fnv1a.h"

namespace kratovan {
namespace {

constexpr int kKeeperOffBoard = 0xffff;

std::uint8_t cellOf(const LevelLayout& layout, int column, int row) {
  const std::size_t index = static_cast<std::size_t>(row) * layout.width + column;
  return index < layout.cells.size() ? layout.cells[index] : 0;
}

bool keeperOnBoard(const LevelLayout& layout) {
  return layout.keeperColumn >= 0 && layout.keeperColumn < layout.width && layout.keeperRow >= 0 &&
         layout.keeperRow < layout.height;
}

// The smallest rectangle [left, right] x [top, bottom] holding every cell that is
// not floor and the keeper; empty (right < left) when there is none.
struct Cut {
  int left, top, right, bottom;
};

Cut cutOf(const LevelLayout& layout) {
  // Starts inside out, so the first included cell sets all four sides. If nothing is included,
  // right - left + 1 comes to -width, which boardHash raises to 0.
  Cut cut{layout.width, layout.height, -1, -1};
  auto include = [&cut](int column, int row) {
    cut.left = std::min(cut.left, column), cut.right = std::max(cut.right, column);
    cut.top = std::min(cut.top, row), cut.bottom = std::max(cut.bottom, row);
  };
  if (keeperOnBoard(layout)) include(layout.keeperColumn, layout.keeperRow);
  for (int row = 0; row < layout.height; ++row) {
    for (int column = 0; column < layout.width; ++column) {
      if (cellOf(layout, column, row) != CellFloor) include(column, row);
    }
  }
  return cut;
}

}  // namespace

std::string boardHash(const LevelLayout& layout) {
  const Cut cut = cutOf(layout);
  const int width = std::max(0, cut.right - cut.left + 1);
  const int height = std::max(0, cut.bottom - cut.top + 1);
  Fnv1a64 hash;
  hash.add16(width);
  hash.add16(height);
  const bool keeper = keeperOnBoard(layout);
  // Counted from the cut's corner, so extra floor around a level changes nothing: a keeper in
  // column 5 with cut.left 3 is hashed as 2.
  hash.add16(keeper ? layout.keeperColumn - cut.left : kKeeperOffBoard);
  hash.add16(keeper ? layout.keeperRow - cut.top : kKeeperOffBoard);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) hash.add(cellOf(layout, cut.left + column, cut.top + row));
  }
  // Sixteen digits and the closing null.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash.value()));
  return text;
}

std::string boardHash(const PackLevel& level) {
  LevelLayout layout;
  layout.width = level.board.width();
  layout.height = level.board.height();
  layout.cells.reserve(static_cast<std::size_t>(level.board.cellCount()));
  for (int y = 1; y <= layout.height; ++y) {
    for (int x = 1; x <= layout.width; ++x) layout.cells.push_back(cellAt(level.board, x, y));
  }
  layout.keeperColumn = level.keeperX - 1;
  layout.keeperRow = level.keeperY - 1;
  return boardHash(layout);
}

}  // namespace kratovan
