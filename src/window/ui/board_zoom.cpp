#include "ui/board_zoom.h"

#include <algorithm>

namespace kratovan {
namespace {

constexpr int kMarginCells = 3;  // cells kept between the keeper and the image's edge

// The board's left (or top) on an image of length extent: centred when the board
// is no longer, else within [extent - length, 0].
int placed(int origin, int length, int extent) {
  if (length <= extent) return (extent - length) / 2;
  return std::clamp(origin, extent - length, 0);
}

// origin moved so that the cell [at, at + cell) of the board lies margin pixels
// inside [0, extent), or centred on it.
int following(int origin, int at, int cell, int extent, bool centre) {
  if (centre) return extent / 2 - (at + cell / 2);
  const int margin = std::min(kMarginCells * cell, std::max(0, (extent - cell) / 2));
  const int left = origin + at;
  if (left < margin) return origin + (margin - left);
  if (left + cell > extent - margin) return origin - (left + cell - (extent - margin));
  return origin;
}

}  // namespace

BoardGeometry BoardZoom::geometry(QSize image, int columns, int rows) const {
  BoardGeometry fitted = boardGeometry(image, columns, rows);
  if (fitted.scaledPicture || fitted.cell >= kZoomBelow || cell_ <= fitted.cell) return fitted;
  fitted.cell = cell_;
  const int width = fitted.columns * cell_, height = fitted.rows * cell_;
  fitted.board = QRect(placed(origin_.x(), width, image.width()), placed(origin_.y(), height, image.height()),
                       width, height);
  return fitted;
}

void BoardZoom::follow(QSize image, int columns, int rows, int x, int y) {
  const BoardGeometry now = geometry(image, columns, rows);
  if (now.scaledPicture || now.cell == 0) return;
  const int cell = now.cell;
  origin_ = QPoint(following(now.board.left(), (x - 1) * cell, cell, image.width(), centre_),
                   following(now.board.top(), (y - 1) * cell, cell, image.height(), centre_));
  centre_ = false;
  // Kept within the board's range, so that a later zoom starts from a real place.
  const BoardGeometry placedNow = geometry(image, columns, rows);
  origin_ = placedNow.board.topLeft();
}

bool BoardZoom::zoomIn(QSize image, int columns, int rows) {
  const BoardGeometry fitted = boardGeometry(image, columns, rows);
  if (fitted.scaledPicture || fitted.cell >= kZoomBelow) return false;
  const int now = std::max(cell_, fitted.cell);
  for (int size : kCells) {
    if (size > now) {
      cell_ = size;
      centre_ = true;
      return true;
    }
  }
  return false;
}

bool BoardZoom::zoomOut(QSize image, int columns, int rows) {
  const BoardGeometry fitted = boardGeometry(image, columns, rows);
  if (cell_ == 0) return false;
  int smaller = 0;
  for (int size : kCells) {
    if (size < cell_ && size > fitted.cell) smaller = size;
  }
  cell_ = smaller;
  centre_ = true;
  return true;
}

bool BoardZoom::fit() {
  if (cell_ == 0) return false;
  cell_ = 0;
  centre_ = true;
  return true;
}

}  // namespace kratovan
