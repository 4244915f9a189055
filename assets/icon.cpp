/*
 * Paints the icon with QPainter and saves one PNG per size. The layout is on a 256-unit grid that
 * the painter scales to the wanted size, so line widths are in units, not pixels; those that
 * depend on size keep thin lines at least a pixel wide, and finer details are left out of small
 * icons.
 */
#include "icon.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainterPath>

#include "paint_kit.h"

namespace kratovan::art {
namespace {

constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};

// The crate, on a 256-unit design grid.
void paintCrate(QPainter& p, int size) {
  const QRectF crate(40, 40, 176, 176);
  // At least one pixel of the result: size 16 gives 16 units and size 32 gives 8, while from size
  // 64 up the floor of 5 units holds.
  const double line = std::max(256.0 / size, 5.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 12, 6));
  p.drawRoundedRect(crate.adjusted(-line, -line, line, line), 16, 16);
  QLinearGradient wood(crate.topLeft(), crate.bottomRight());
  wood.setColorAt(0, QColor(222, 156, 80));
  wood.setColorAt(1, QColor(150, 88, 36));
  p.setBrush(wood);
  p.drawRoundedRect(crate, 12, 12);
  const QRectF panel = crate.adjusted(30, 30, -30, -30);
  p.setBrush(QColor(190, 126, 62));
  p.drawRect(panel);
  if (size >= 32) {
    p.setPen(QPen(QColor(100, 56, 22), line));
    for (int i = 1; i < 3; ++i) {
      const double y = panel.top() + panel.height() * i / 3;
      p.drawLine(QPointF(panel.left(), y), QPointF(panel.right(), y));
    }
  }
  p.setPen(QPen(QColor(232, 170, 96), std::max(22.0, 3 * line), Qt::SolidLine, Qt::FlatCap));
  p.drawLine(panel.bottomLeft() + QPointF(8, -8), panel.topRight() + QPointF(-8, 8));
  p.setPen(QPen(QColor(90, 50, 18), line));
  p.setBrush(Qt::NoBrush);
  p.drawRect(panel);
}

}  // namespace

QImage iconPicture(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 256.0, size / 256.0);
  // The navy tile with an azure rim.
  QLinearGradient navy(0, 0, 0, 256);
  navy.setColorAt(0, QColor(0, 0, 120));
  navy.setColorAt(1, QColor(0, 0, 50));
  p.setPen(QPen(palette::kAzure, size >= 48 ? 8 : 256.0 / size));
  p.setBrush(navy);
  p.drawRoundedRect(QRectF(6, 6, 244, 244), 44, 44);
  // The glowing goal the crate stands on.
  if (size >= 48) {
    p.setPen(QPen(QColor(40, 235, 255), 12));
    p.setBrush(QColor(0, 60, 100));
    p.drawEllipse(QPointF(128, 196), 92, 30);
    // The painter keeps this shift for paintCrate: the crate's lower edge moves from 216 to 202,
    // within the ellipse, whose fill spans 166 to 226.
    p.translate(0, -14);
  }
  paintCrate(p, size);
  return image;
}

bool writeIcons(const QString& folder) {
  for (int size : kSizes) {
    const QString dir = QString("%1/hicolor/%2x%2/apps").arg(folder).arg(size);
    // Stops at the first failure; sizes already saved stay on disk.
    if (!QDir().mkpath(dir) || !iconPicture(size).save(dir + "/kratovan.png", "PNG")) return false;
  }
  return true;
}

}  // namespace kratovan::art
