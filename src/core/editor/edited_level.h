// EditedLevel: the level a maker draws in the editor, a board of 3 x 3 up to
// 64 x 64 cells in the game's cell codes with at most one keeper, its title and
// author (UTF-8); and the painting of one cell with one of the editor's tools.
// Pure data and functions: the level editor (editor/level_editor.h) keeps the
// edits and their undo, the window only shows them.
#pragma once

#include <string>

#include "game/game_state.h"
#include "levels/pack_contents.h"

namespace kratovan {

// The smallest side of an edited board, and the size of a new level.
constexpr int kMinEditorSide = 3;
constexpr int kNewLevelWidth = 7;
constexpr int kNewLevelHeight = 7;

struct EditedLevel {
  Board board = Board(kNewLevelWidth, kNewLevelHeight);
  int keeperX = 0;  // 1-based; 0 while the level has no keeper
  int keeperY = 0;
  std::string title;   // UTF-8, one line
  std::string author;  // UTF-8, one line

  bool hasKeeper() const { return keeperX != 0 && onBoard(board, keeperX, keeperY); }
  bool keeperAt(int x, int y) const { return hasKeeper() && keeperX == x && keeperY == y; }
  friend bool operator==(const EditedLevel&, const EditedLevel&) = default;
};

// The tools of the editor. Wall, floor, goal and box paint their thing onto a
// cell: a goal goes under a box or the keeper already there, a box onto a goal
// already there; a wall or box takes the keeper's cell from him. The keeper
// tool moves the one keeper to the cell (off a box or wall there). The eraser
// takes away what lies on top: the keeper or a box first, then a goal, then a
// wall.
enum class EditorTool { Wall, Floor, Goal, Box, Keeper, Erase };

// Paints one cell of the board (1-based, on the board); false when the cell
// already looked so and nothing changed.
bool paintCell(EditedLevel& level, EditorTool tool, int x, int y);

// Grows the board by one row or column on each side named by a cell just off
// it (x = 0 or width + 1, y = 0 or height + 1), up to kMaxBoardSide, moving the
// cells and the keeper with it; x and y become the same cell on the grown
// board. False (nothing changed) when a side would grow beyond kMaxBoardSide or
// the cell lies further off the board.
bool growToReach(EditedLevel& level, int& x, int& y);

// The level's board and keeper as a collection keeps a level (title and author
// left empty: a pack holds them in another encoding).
PackLevel packLevelOf(const EditedLevel& level);

// The board and keeper of a level of a collection, for editing a copy of it
// (its board at least 3 x 3, floor added on the right and below when smaller).
EditedLevel editedLevelOf(const PackLevel& level);

}  // namespace kratovan
