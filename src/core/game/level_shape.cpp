#include "game/level_shape.h"

namespace kratovan {

std::vector<std::uint8_t> keeperReach(const Board& board, int keeperX, int keeperY) {
  std::vector<std::uint8_t> reached(static_cast<std::size_t>(board.cellCount()), 0);
  if (!onBoard(board, keeperX, keeperY) || cellAt(board, keeperX, keeperY) == CellWall) return reached;
  std::vector<int> pending{board.index(keeperX, keeperY)};
  reached[static_cast<std::size_t>(pending.back())] = 1;
  const int height = board.height();
  while (!pending.empty()) {
    const int at = pending.back();
    pending.pop_back();
    const int x = at / height + 1, y = at % height + 1;
    const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& [nx, ny] : next) {
      if (!onBoard(board, nx, ny)) continue;
      const int i = board.index(nx, ny);
      if (reached[static_cast<std::size_t>(i)] || board[i] == CellWall) continue;
      reached[static_cast<std::size_t>(i)] = 1;
      pending.push_back(i);
    }
  }
  return reached;
}

std::vector<std::uint8_t> outsideFloor(const Board& board, int keeperX, int keeperY) {
  const int cells = board.cellCount();
  std::vector<std::uint8_t> outside(static_cast<std::size_t>(cells), 0);
  if (!onBoard(board, keeperX, keeperY) || cellAt(board, keeperX, keeperY) == CellWall) return outside;
  const std::vector<std::uint8_t> reached = keeperReach(board, keeperX, keeperY);
  for (int i = 0; i < cells; ++i) {
    outside[static_cast<std::size_t>(i)] = board[i] == CellFloor && !reached[static_cast<std::size_t>(i)] ? 1 : 0;
  }
  return outside;
}

}  // namespace kratovan
