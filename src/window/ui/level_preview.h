// LevelPreview: draws a level's picture (levels/level_picture.h) from the
// game's own artwork in square cells of any size, as the board is drawn: each
// cell's floor tile of the background, then the sprites scaled to the cell
// (nearest pixel, never blended) and laid column by column, each top to bottom,
// by AND of the mask and XOR of the image; the floor outside the level's walls
// takes the window's navy, so that the level's shape reads at a glance. The
// keeper faces down. The artwork is scaled once per cell size. Used by the
// level browser and by kratovan-tool preview; Qt Gui only, no widgets.
#pragma once

#include <QImage>
#include <QSize>
#include <map>

#include "levels/level_picture.h"
#include "ui/graphics.h"

namespace kratovan {

class LevelPreview {
 public:
  // graphics: loaded artwork; it must outlive the preview.
  explicit LevelPreview(const Graphics& graphics) : graphics_(graphics) {}

  // The picture in cells of cell pixels (clamped to 1..kMaxCell):
  // width * cell x height * cell pixels, Format_RGB32; a null image when the
  // artwork is not loaded or the picture holds no cell.
  QImage draw(const LevelPicture& picture, int cell);
  // The largest cell (1..kMaxCell) at which picture fits into size.
  static int cellToFit(const LevelPicture& picture, QSize size);

  static constexpr int kMaxCell = 64;

 private:
  struct Sprite {
    QImage image;
    QImage mask;
  };
  struct Art {
    QImage tiles;  // the background's 15 x 15 floor tiles at the cell size
    Sprite wall, box, goal, boxOnGoal, keeper;
    int offsetLeft = 0;
    int offsetUp = 0;
  };
  const Art* artAt(int cell);
  static void drawSprite(QImage& image, const Sprite& sprite, int left, int top);

  const Graphics& graphics_;
  qint64 artworkKey_ = 0;
  std::map<int, Art> art_;  // by cell size
};

}  // namespace kratovan
