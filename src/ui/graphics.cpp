/*
 * Rebuilds the work bitmap as a copy of the background and cuts square sprites out of larger
 * sheets.
 */
#include "ui/graphics.h"

namespace kratovan {
Status Graphics::loadGraphics() { return Status::error("not built yet"); }
void Graphics::releaseGraphics() {}
void Graphics::resetWorkBitmap() { workBitmap = backgroundBitmap.copy(); }
void Graphics::cutSprite(const QImage& sheet, int x, int y, int size, QImage& target) {
  target = sheet.copy(x, y, size, size);
}
}  // namespace kratovan
