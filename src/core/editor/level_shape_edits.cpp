#include "editor/level_shape_edits.h"

#include <algorithm>
#include <vector>

#include "editor/level_checks.h"

namespace kratovan {
namespace {

// The cells of level from (left, top) on, width x height of them, onto a board of
// that size (cells beyond the board read as floor), the keeper moved with them.
EditedLevel cut(const EditedLevel& level, int left, int top, int width, int height) {
  EditedLevel out = level;
  out.board = Board(width, height);
  for (int x = 1; x <= width; ++x) {
    for (int y = 1; y <= height; ++y) {
      const int sx = left + x - 1, sy = top + y - 1;
      cellAt(out.board, x, y) = onBoard(level.board, sx, sy) ? cellAt(level.board, sx, sy) : std::uint8_t{CellFloor};
    }
  }
  if (level.hasKeeper()) {
    out.keeperX = level.keeperX - left + 1;
    out.keeperY = level.keeperY - top + 1;
  }
  return out;
}

bool near(const std::vector<std::uint8_t>& flags, const Board& board, int x, int y) {
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (onBoard(board, x + dx, y + dy) && flags[static_cast<std::size_t>(board.index(x + dx, y + dy))]) return true;
    }
  }
  return false;
}

}  // namespace

EditedLevel trimmedLevel(const EditedLevel& level) {
  const Board& board = level.board;
  int left = board.width() + 1, right = 0, top = board.height() + 1, bottom = 0;
  auto include = [&](int x, int y) {
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  };
  for (int x = 1; x <= board.width(); ++x) {
    for (int y = 1; y <= board.height(); ++y) {
      if (cellAt(board, x, y) != CellFloor) include(x, y);
    }
  }
  if (level.hasKeeper()) include(level.keeperX, level.keeperY);
  if (right == 0) return level;
  return cut(level, left, top, std::max(right - left + 1, kMinEditorSide), std::max(bottom - top + 1, kMinEditorSide));
}

EditedLevel normalisedLevel(const EditedLevel& level) {
  if (!level.hasKeeper()) return trimmedLevel(level);
  // The keeper's area with the outside taken as wall, as the checks take it.
  const std::vector<std::uint8_t> area = keeperArea(level);
  // One cell more all round where the board has room, so that walls can close
  // an outer wall open to the board's edge.
  const Board& source = level.board;
  const int padLeft = source.width() + 2 <= kMaxBoardSide ? 1 : 0;
  const int padTop = source.height() + 2 <= kMaxBoardSide ? 1 : 0;
  const int width = source.width() + 2 * padLeft, height = source.height() + 2 * padTop;
  const EditedLevel padded = cut(level, 1 - padLeft, 1 - padTop, width, height);
  const Board& board = padded.board;
  // Kept: the keeper's area, and boxes and goals anywhere.
  std::vector<std::uint8_t> kept(static_cast<std::size_t>(board.cellCount()), 0);
  for (int x = 1; x <= width; ++x) {
    for (int y = 1; y <= height; ++y) {
      const int sx = x - padLeft, sy = y - padTop;
      const std::uint8_t cell = cellAt(board, x, y);
      const bool inArea = onBoard(source, sx, sy) && area[static_cast<std::size_t>(source.index(sx, sy))];
      if (inArea || (cell != CellFloor && cell != CellWall)) kept[static_cast<std::size_t>(board.index(x, y))] = 1;
    }
  }
  EditedLevel out = padded;
  for (int x = 1; x <= width; ++x) {
    for (int y = 1; y <= height; ++y) {
      if (kept[static_cast<std::size_t>(board.index(x, y))]) continue;
      // A wall beside the level stays, and the outside beside it becomes wall.
      cellAt(out.board, x, y) = near(kept, board, x, y) ? CellWall : CellFloor;
    }
  }
  return trimmedLevel(out);
}

}  // namespace kratovan
