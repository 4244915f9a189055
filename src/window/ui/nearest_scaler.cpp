/*
 * Scales through index tables: prepareTables works out the source column and row for each target
 * pixel, and scaleArea copies pixels through them, scale being the case where the area is the
 * whole source. The tables are kept between calls, so repeated updates at the same sizes cost only
 * the copying.
 */
#include "ui/nearest_scaler.h"

#include <cstdint>
#include <cstring>

namespace kratovan {

void NearestScaler::prepareTables(int sw, int sh, int dw, int dh) {
  if (tableSource_[0] == sw && tableSource_[1] == sh && tableTarget_[0] == dw &&
      tableTarget_[1] == dh)
    return;
  columnOf_.resize(static_cast<std::size_t>(dw));
  for (int d = 0; d < dw; ++d) columnOf_[static_cast<std::size_t>(d)] = sourceIndex(d, sw, dw);
  rowOf_.resize(static_cast<std::size_t>(dh));
  for (int d = 0; d < dh; ++d) rowOf_[static_cast<std::size_t>(d)] = sourceIndex(d, sh, dh);
  tableSource_[0] = sw;
  tableSource_[1] = sh;
  tableTarget_[0] = dw;
  tableTarget_[1] = dh;
}

void NearestScaler::scale(const QImage& source, QImage& target) {
  scaleArea(source, source.rect(), target);
}

QRect NearestScaler::scaleArea(const QImage& source, const QRect& sourceRect, QImage& target) {
  if (source.isNull() || target.isNull()) return QRect();
  if (source.format() != QImage::Format_RGB32 || target.format() != QImage::Format_RGB32)
    return QRect();
  const QRect area = sourceRect & source.rect();
  if (area.isEmpty()) return QRect();
  const int sw = source.width(), sh = source.height();
  const int dw = target.width(), dh = target.height();
  prepareTables(sw, sh, dw, dh);

  // The target columns and rows whose source lies inside the area.
  const int x0 = firstDestination(area.left(), sw, dw);
  // One past the last target column: with 555 pixels scaled to 600, source columns 37 to 73 fill
  // 40 to 79, since 40 * 555 / 600 = 37 and 80 * 555 / 600 = 74.
  const int x1 = firstDestination(area.right() + 1, sw, dw);
  const int y0 = firstDestination(area.top(), sh, dh);
  const int y1 = firstDestination(area.bottom() + 1, sh, dh);
  // When shrinking, an area can fall between the sampled pixels: with 555 scaled to 100, source
  // column 1 gives x0 = x1 = 1 and is shown nowhere.
  if (x0 >= x1 || y0 >= y1) return QRect();

  const std::size_t rowBytes = static_cast<std::size_t>(x1 - x0) * sizeof(std::uint32_t);
  const int* columns = columnOf_.data() + x0;
  const int width = x1 - x0;
  uchar* targetBits = target.bits();
  const qsizetype targetStride = target.bytesPerLine();
  const uchar* sourceBits = source.constBits();
  const qsizetype sourceStride = source.bytesPerLine();
  std::uint32_t* previous = nullptr;
  // No source row is -1, so the first row goes through the table and previous is set before memcpy
  // reads it.
  int previousSource = -1;
  for (int y = y0; y < y1; ++y) {
    auto* out = reinterpret_cast<std::uint32_t*>(targetBits + y * targetStride) + x0;
    const int sy = rowOf_[static_cast<std::size_t>(y)];
    if (sy == previousSource) {
      // Repeated source row: the target row above already holds it.
      std::memcpy(out, previous, rowBytes);
    } else {
      const auto* in = reinterpret_cast<const std::uint32_t*>(sourceBits + sy * sourceStride);
      for (int i = 0; i < width; ++i) out[i] = in[columns[i]];
      previousSource = sy;
    }
    previous = out;
  }
  return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
}

}  // namespace kratovan
