// A cell of the board as the front end names it, and the marks the board shows
// beside the push planner's: what the game session reports to draw. No Qt.
#pragma once

#include <optional>
#include <vector>

namespace kratovan {

// A board cell, column x and row y, from 1 to the board's width and height.
struct BoardCell {
  int x = 0;
  int y = 0;

  friend bool operator==(const BoardCell&, const BoardCell&) = default;
};

// What the board shows beside the planner's marks: the boxes that make the
// position lost by the quick deadlock check, and a hint's box and the cell it is
// pushed onto.
struct BoardMarks {
  std::vector<BoardCell> deadBoxes;
  std::optional<BoardCell> hintBox;
  std::optional<BoardCell> hintTarget;
};

}  // namespace kratovan
