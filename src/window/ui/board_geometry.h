// Where the cells of a board lie on the board image. A board of 15 x 15 cells
// fills the image (the 555-pixel picture scaled to it, cell X under pixel
// X * 15 div width); a board of another size gets square cells of the largest
// whole number of pixels that fits the image, centred, with the rest of the
// image left to the window's colour. Shared by the renderer and the mouse.
#pragma once

#include <QRect>
#include <QSize>
#include <optional>

namespace kratovan {

struct BoardGeometry {
  int columns = 0;
  int rows = 0;
  bool scaledPicture = true;  // the 15 x 15 board: the whole image, scaled
  int cell = 0;               // the side of a cell in pixels (boards of other sizes)
  QRect board;                // the pixels the cells cover

  // The cell (1-based column, row) under pixel (x, y) of the image; nothing off the cells.
  std::optional<QPoint> cellAt(int x, int y) const;
};

BoardGeometry boardGeometry(QSize image, int columns, int rows);

}  // namespace kratovan
