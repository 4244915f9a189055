// BoardZoom: the zoom of a board whose cells, fitted whole to the board image,
// come out smaller than kZoomBelow pixels (a large text level on a small
// screen). Zoomed in, its cells take one of a few larger sizes, up to the
// artwork's own 37 pixels, and the board, larger than the image, scrolls so that
// the keeper stays in view with a margin of cells around him. A board that fits
// with cells of kZoomBelow pixels or more, and the 15 x 15 board, are never
// zoomed. Pure arithmetic on ui/board_geometry.h; owned by the renderer, asked
// by the mouse through it.
#pragma once

#include <QPoint>
#include <QSize>

#include "ui/board_geometry.h"

namespace kratovan {

class BoardZoom {
 public:
  static constexpr int kZoomBelow = 24;
  // The cell sizes zoomed in, smallest first.
  static constexpr int kCells[] = {16, 20, 24, 30, 37};

  // Where the cells lie now: zoomed and scrolled, or fitted whole.
  BoardGeometry geometry(QSize image, int columns, int rows) const;
  // Scrolls, if need be, so that cell (x, y) lies inside the image with the
  // margin (centred on it after a zoom or a new level).
  void follow(QSize image, int columns, int rows, int x, int y);
  // One step larger or smaller, or back to the whole board; false when nothing
  // changes (a board that is not zoomed, the largest or the fitted size).
  bool zoomIn(QSize image, int columns, int rows);
  bool zoomOut(QSize image, int columns, int rows);
  bool fit();
  // The next follow() centres the view on its cell (a new level).
  void recentre() { centre_ = true; }
  // The cell size zoomed to; 0 while the board is fitted whole.
  int zoomCell() const { return cell_; }

 private:
  int cell_ = 0;
  QPoint origin_;  // the board's top-left pixel on the image while it is larger than the image
  bool centre_ = true;
};

}  // namespace kratovan
