#include "background.h"

#include "paint_kit.h"

namespace kratovan::art {
namespace {

constexpr int kSide = 555;
constexpr int kTile = 37;

// One floor pixel: the tile's own slight tint, fine grain, and a bevel of one
// lit and one shaded edge so that the tiles read as flagstones.
QColor floorPixel(int x, int y) {
  const int tx = x / kTile;
  const int ty = y / kTile;
  const int ix = x % kTile;
  const int iy = y % kTile;
  QColor c = shade(shades::floorBase, (noise01(tx, ty, 5) - 0.5) * 0.08);
  c = shade(c, (noise01(x, y, 7) - 0.5) * 0.06);
  // Soft blotches a few pixels across, from a coarse noise grid.
  const double blotch = noise01(x / 4, y / 4, 9) + noise01(x / 9, y / 9, 13);
  c = shade(c, (blotch - 1.0) * 0.035);
  if (ix == kTile - 1 || iy == kTile - 1) return shade(c, -0.32);  // joint
  if (ix == 0 || iy == 0) return shade(c, 0.10);                    // lit edge
  if (ix == kTile - 2 || iy == kTile - 2) return shade(c, -0.12);
  return c;
}

}  // namespace

QImage boardBackground() {
  QImage image(kSide, kSide, QImage::Format_RGB32);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) image.setPixelColor(x, y, floorPixel(x, y));
  }
  return image;
}

}  // namespace kratovan::art
