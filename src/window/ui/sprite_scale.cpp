#include "ui/sprite_scale.h"

#include <algorithm>

#include "ui/graphics.h"
#include "ui/nearest_scaler.h"

namespace kratovan {

int scaledLength(int length, int cell) { return (length * cell + kCellPitch / 2) / kCellPitch; }

QImage scaledPicture(const QImage& source, int width, int height) {
  QImage target(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  NearestScaler().scale(source, target);
  return target;
}

}  // namespace kratovan
