/*
 * Maps a pixel to a board cell through boardGeometry, passing on an empty result when no cell is
 * found.
 */
#include "navigation/board_cells.h"

#include "ui/board_geometry.h"

namespace kratovan {

std::optional<BoardCell> cellAtPixel(QSize boardImage, int columns, int rows, int x, int y) {
  const std::optional<QPoint> cell = boardGeometry(boardImage, columns, rows).cellAt(x, y);
  if (!cell) return std::nullopt;
  return BoardCell{cell->x(), cell->y()};
}

}  // namespace kratovan
