#include "editor/edited_level.h"

#include <algorithm>

namespace kratovan {
namespace {

// The cell with a goal added, or taken away (a box stays, a wall stays).
std::uint8_t withGoal(std::uint8_t code) {
  if (code == CellBox) return CellBoxOnGoal;
  if (code == CellBoxOnGoal) return CellBoxOnGoal;
  return CellGoal;
}
bool hasGoal(std::uint8_t code) { return code == CellGoal || code == CellBoxOnGoal; }

// The board with every cell moved by (dx, dy) onto a board of width x height.
Board movedBoard(const Board& board, int width, int height, int dx, int dy) {
  Board moved(width, height);
  for (int x = 1; x <= board.width(); ++x) {
    for (int y = 1; y <= board.height(); ++y) cellAt(moved, x + dx, y + dy) = cellAt(board, x, y);
  }
  return moved;
}

}  // namespace

bool paintCell(EditedLevel& level, EditorTool tool, int x, int y) {
  if (!onBoard(level.board, x, y)) return false;
  const EditedLevel before = level;
  std::uint8_t& cell = cellAt(level.board, x, y);
  const bool keeperHere = level.keeperAt(x, y);
  switch (tool) {
    case EditorTool::Wall:
      cell = CellWall;
      if (keeperHere) level.keeperX = level.keeperY = 0;
      break;
    case EditorTool::Floor: cell = CellFloor; break;
    case EditorTool::Goal: cell = withGoal(cell); break;
    case EditorTool::Box:
      cell = hasGoal(cell) ? CellBoxOnGoal : CellBox;
      if (keeperHere) level.keeperX = level.keeperY = 0;
      break;
    case EditorTool::Keeper:
      if (!isFreeCell(cell)) cell = hasGoal(cell) ? CellGoal : CellFloor;
      level.keeperX = x;
      level.keeperY = y;
      break;
    case EditorTool::Erase:
      if (keeperHere) level.keeperX = level.keeperY = 0;
      else if (cell == CellBoxOnGoal) cell = CellGoal;
      else cell = CellFloor;
      break;
  }
  return !(level == before);
}

bool growToReach(EditedLevel& level, int& x, int& y) {
  const Board& board = level.board;
  if (x < 0 || y < 0 || x > board.width() + 1 || y > board.height() + 1) return false;
  const int left = x == 0 ? 1 : 0, right = x == board.width() + 1 ? 1 : 0;
  const int top = y == 0 ? 1 : 0, bottom = y == board.height() + 1 ? 1 : 0;
  const int width = board.width() + left + right, height = board.height() + top + bottom;
  if (width > kMaxBoardSide || height > kMaxBoardSide) return false;
  if (left + right + top + bottom == 0) return true;
  level.board = movedBoard(board, width, height, left, top);
  if (level.keeperX != 0) level.keeperX += left, level.keeperY += top;
  x += left;
  y += top;
  return true;
}

PackLevel packLevelOf(const EditedLevel& level) {
  PackLevel pack;
  pack.board = level.board;
  pack.keeperX = level.keeperX;
  pack.keeperY = level.keeperY;
  return pack;
}

EditedLevel editedLevelOf(const PackLevel& level) {
  EditedLevel edited;
  const Board board = level.board;
  const int width = std::max(board.width(), kMinEditorSide), height = std::max(board.height(), kMinEditorSide);
  edited.board = movedBoard(board, width, height, 0, 0);
  if (onBoard(board, level.keeperX, level.keeperY) && isFreeCell(cellAt(board, level.keeperX, level.keeperY))) {
    edited.keeperX = level.keeperX;
    edited.keeperY = level.keeperY;
  }
  return edited;
}

}  // namespace kratovan
