#include "session/game_puzzle.h"

namespace kratovan {

Puzzle puzzleOfPosition(const Board& board, int playerX, int playerY) {
  Puzzle puzzle;
  puzzle.width = kBoardSide;
  puzzle.height = kBoardSide;
  puzzle.cells.resize(static_cast<std::size_t>(kBoardSide) * kBoardSide);
  for (int y = 1; y <= kBoardSide; ++y) {
    for (int x = 1; x <= kBoardSide; ++x) {
      puzzle.cells[static_cast<std::size_t>((y - 1) * kBoardSide + (x - 1))] = cellAt(board, x, y);
    }
  }
  puzzle.keeperColumn = playerX - 1;
  puzzle.keeperRow = playerY - 1;
  return puzzle;
}

}  // namespace kratovan
