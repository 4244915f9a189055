/*
 * Checks puzzle grids and builds them from text rows. The keeper is kept only as coordinates: its
 * cell holds the floor or goal beneath, in what the parser writes as in what the check accepts.
 * The parser tests the sides and the keeper count itself and does not call the check.
 */
#include "solver/puzzle.h"

#include <algorithm>

#include "game/game_state.h"

namespace kratovan {

Status checkPuzzle(const Puzzle& puzzle) {
  if (puzzle.width < 1 || puzzle.height < 1 || puzzle.width > kMaxPuzzleSide ||
      puzzle.height > kMaxPuzzleSide) {
    return Status::invalidArgument("a level must be 1 to 64 cells wide and high");
  }
  // The sides are known to be 1 to 64 here, so the int product is at most 4096 and cannot
  // overflow.
  if (puzzle.cells.size() != static_cast<std::size_t>(puzzle.width * puzzle.height)) {
    return Status::invalidArgument("the level's cells do not match its size");
  }
  if (puzzle.keeperColumn < 0 || puzzle.keeperColumn >= puzzle.width || puzzle.keeperRow < 0 ||
      puzzle.keeperRow >= puzzle.height) {
    return Status::invalidArgument("the keeper is off the board");
  }
  // at() tests no bounds, so this read must follow the size and keeper checks above.
  const std::uint8_t under = puzzle.at(puzzle.keeperColumn, puzzle.keeperRow);
  if (under != CellFloor && under != CellGoal) return Status::invalidArgument("the keeper stands on no free cell");
  return Status::ok();
}

namespace {

// The cell code of an XSB character, or -1 for an unknown one.
int codeOfXsb(char c) {
  switch (c) {
    case '#': return CellWall;
    case '@': case ' ': case '-': case '_': return CellFloor;
    case '+': case '.': return CellGoal;
    case '$': return CellBox;
    case '*': return CellBoxOnGoal;
    default: return -1;
  }
}

}  // namespace

Result<Puzzle> puzzleFromXsb(const std::vector<std::string>& rows) {
  Puzzle puzzle;
  puzzle.height = static_cast<int>(rows.size());
  // The longest row sets the width; with no rows it stays 0 and is refused below, which covers a
  // height of 0 too.
  for (const std::string& row : rows) puzzle.width = std::max(puzzle.width, static_cast<int>(row.size()));
  if (puzzle.width < 1 || puzzle.width > kMaxPuzzleSide || puzzle.height > kMaxPuzzleSide) {
    return Status::invalidArgument("a level must be 1 to 64 cells wide and high");
  }
  // Filling with floor first pads short rows: for "####" over "#@", cells 6 and 7 are never
  // written again.
  puzzle.cells.assign(static_cast<std::size_t>(puzzle.width * puzzle.height), CellFloor);
  int keepers = 0;
  for (int y = 0; y < puzzle.height; ++y) {
    for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
      const char c = rows[y][x];
      const int code = codeOfXsb(c);
      if (code < 0) {
        return Status::invalidArgument("unknown character '" + std::string(1, c) + "' in row " + std::to_string(y + 1));
      }
      puzzle.cells[y * puzzle.width + x] = static_cast<std::uint8_t>(code);
      if (c == '@' || c == '+') {
        ++keepers;
        puzzle.keeperColumn = x;
        puzzle.keeperRow = y;
      }
    }
  }
  if (keepers != 1) return Status::invalidArgument(keepers == 0 ? "the level has no keeper" : "the level has several keepers");
  return puzzle;
}

int boxCountOf(const Puzzle& puzzle) {
  return static_cast<int>(std::count_if(puzzle.cells.begin(), puzzle.cells.end(), [](std::uint8_t c) {
    return c == CellBox || c == CellBoxOnGoal;
  }));
}

}  // namespace kratovan
