// NearestScaler: copies a 32-bit picture onto another of any size by taking the
// nearest source pixel, never blending. Destination pixel (dx, dy) shows source
// pixel (floor(dx * sw / dw), floor(dy * sh / dh)); with the 555-pixel board and
// 15 cells this puts pixel X of the board image in cell X * 15 div width, the
// same cell a mouse press at X acts on.
#pragma once

#include <QImage>
#include <QRect>
#include <vector>

namespace kratovan {

class NearestScaler {
 public:
  // Source index shown at destination index d when sourceLength pixels are
  // spread over destinationLength pixels.
  static int sourceIndex(int d, int sourceLength, int destinationLength) {
    return static_cast<int>(static_cast<long long>(d) * sourceLength / destinationLength);
  }
  // First destination index that shows source index s or a later one.
  static int firstDestination(int s, int sourceLength, int destinationLength) {
    const long long product = static_cast<long long>(s) * destinationLength;
    return static_cast<int>((product + sourceLength - 1) / sourceLength);
  }

  // Scales the whole of source over the whole of target. Both Format_RGB32;
  // target keeps its size. Nothing happens if either is empty.
  void scale(const QImage& source, QImage& target);
  // Rewrites only the target pixels whose source pixel lies in sourceRect; the
  // rest of target is left as it is. Returns the rectangle of target written.
  QRect scaleArea(const QImage& source, const QRect& sourceRect, QImage& target);

 private:
  void prepareTables(int sw, int sh, int dw, int dh);

  int tableSource_[2] = {0, 0};
  int tableTarget_[2] = {0, 0};
  std::vector<int> columnOf_;  // source column for each target column
  std::vector<int> rowOf_;     // source row for each target row
};

}  // namespace kratovan
