// The solver's input: a level of up to 64 x 64 cells in the game's cell codes,
// row by row, and the keeper's 0-based column and row. Built by the game from its
// board, or from standard XSB rows for the tool, tests and benchmarks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "io/status.h"

namespace kratovan {

constexpr int kMaxPuzzleSide = 64;

struct Puzzle {
  int width = 0;
  int height = 0;
  // width * height cell codes, row-major: cell (column, row) at row * width + column.
  // CellFloor, CellWall, CellBox, CellGoal, CellBoxOnGoal; any other code is an obstacle.
  std::vector<std::uint8_t> cells;
  int keeperColumn = 0;  // 0-based, 0 = leftmost
  int keeperRow = 0;     // 0-based, 0 = topmost

  std::uint8_t at(int column, int row) const { return cells[row * width + column]; }
};

// Checks the shape: sides 1..64, cells of width * height, keeper on the board on
// floor or a goal.
Status checkPuzzle(const Puzzle& puzzle);

// Builds a puzzle from XSB rows: '#' wall, '@' keeper, '+' keeper on goal, '$' box,
// '*' box on goal, '.' goal, ' ', '-' and '_' floor. Short rows are padded with floor.
// An error for an unknown character, no keeper or several, or a side over 64.
Result<Puzzle> puzzleFromXsb(const std::vector<std::string>& rows);

// The number of cells holding CellBox or CellBoxOnGoal.
int boxCountOf(const Puzzle& puzzle);

}  // namespace kratovan
