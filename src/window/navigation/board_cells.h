// The board image's pixels as board cells: a press at (x, y) on a board image of
// the given size lies on column x * 15 div width + 1 and row y * 15 div height +
// 1; a press off the image lies on no cell.
#pragma once

#include <QSize>
#include <optional>

#include "session/game_session.h"

namespace kratovan {

std::optional<BoardCell> cellAtPixel(QSize boardImage, int x, int y);

}  // namespace kratovan
