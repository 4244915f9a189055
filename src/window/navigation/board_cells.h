// The board image's pixels as board cells (ui/board_geometry.h): on a 15 x 15
// board a press at (x, y) of an image of the given size lies on column
// x * 15 div width + 1 and row y * 15 div height + 1; on a board of another size
// it lies on the square cell under it. A press off the cells lies on no cell.
#pragma once

#include <QSize>
#include <optional>

#include "session/game_session.h"

namespace kratovan {

std::optional<BoardCell> cellAtPixel(QSize boardImage, int columns, int rows, int x, int y);

}  // namespace kratovan
