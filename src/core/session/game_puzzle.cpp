/*
 * Copies the board into the solver's row-by-row cells and shifts the keeper to 0-based without
 * checking that it is on the board.
 */
#include "session/game_puzzle.h"

namespace kratovan {

Puzzle puzzleOfPosition(const Board& board, int playerX, int playerY) {
  Puzzle puzzle;
  puzzle.width = board.width();
  puzzle.height = board.height();
  puzzle.cells.resize(static_cast<std::size_t>(board.cellCount()));
  for (int y = 1; y <= board.height(); ++y) {
    for (int x = 1; x <= board.width(); ++x) {
      // On a board 15 wide, the cell at x = 3, y = 2 goes to index 1 * 15 + 2 = 17.
      puzzle.cells[static_cast<std::size_t>((y - 1) * board.width() + (x - 1))] = cellAt(board, x, y);
    }
  }
  puzzle.keeperColumn = playerX - 1;
  puzzle.keeperRow = playerY - 1;
  return puzzle;
}

}  // namespace kratovan
