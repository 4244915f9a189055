/*
 * Splits the board image into cells and maps a pixel back to a 1-based cell, dividing by the
 * layout that boardGeometry chose beforehand.
 */
#include "ui/board_geometry.h"

#include <algorithm>

#include "game/game_state.h"

namespace kratovan {

BoardGeometry boardGeometry(QSize image, int columns, int rows) {
  BoardGeometry geometry;
  geometry.columns = std::max(columns, 1);
  geometry.rows = std::max(rows, 1);
  geometry.scaledPicture = columns == kBoardSide && rows == kBoardSide;
  if (geometry.scaledPicture || image.isEmpty()) {
    geometry.board = QRect(QPoint(0, 0), image);
    return geometry;
  }
  // A 20 x 16 board on a 555 x 555 image gets min(27, 34) = 27-pixel cells covering 540 x 432, so
  // its top-left corner is (7, 61).
  geometry.cell = std::max(1, std::min(image.width() / geometry.columns, image.height() / geometry.rows));
  const QSize covered(geometry.columns * geometry.cell, geometry.rows * geometry.cell);
  geometry.board = QRect(QPoint((image.width() - covered.width()) / 2, (image.height() - covered.height()) / 2),
                         covered);
  return geometry;
}

std::optional<QPoint> BoardGeometry::cellAt(int x, int y) const {
  if (!board.contains(x, y)) return std::nullopt;
  if (scaledPicture) return QPoint(x * columns / board.width() + 1, y * rows / board.height() + 1);
  return QPoint((x - board.left()) / cell + 1, (y - board.top()) / cell + 1);
}

}  // namespace kratovan
