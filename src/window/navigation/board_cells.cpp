#include "navigation/board_cells.h"

namespace kratovan {

std::optional<BoardCell> cellAtPixel(QSize boardImage, int x, int y) {
  const int width = boardImage.width();
  const int height = boardImage.height();
  if (x < 0 || x >= width || y < 0 || y >= height) return std::nullopt;
  return BoardCell{x * kBoardSide / width + 1, y * kBoardSide / height + 1};
}

}  // namespace kratovan
