/*
 * Paints the side picture in layers on one opaque image. The order matters: paintGround fills the
 * new image, whose pixels are still undefined, paintFrame then overwrites both edges pixel by
 * pixel, and the name and the gems are drawn over the result.
 */
#include "side_picture.h"

#include <QLinearGradient>

#include "paint_kit.h"

namespace kratovan::art {
namespace {

constexpr int kWidth = 238;
constexpr int kHeight = 1200;
constexpr int kFrame = 14;

// Panel navy, a little lighter in the middle, crossed by a faint lattice.
void paintGround(QImage& image) {
  QPainter p(&image);
  QLinearGradient across(0, 0, kWidth, 0);
  across.setColorAt(0, QColor(0, 0, 44));
  across.setColorAt(0.5, QColor(0, 0, 78));
  across.setColorAt(1, QColor(0, 0, 44));
  p.fillRect(image.rect(), across);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(20, 30, 110, 90), 2));
  // Each d gives two diagonals, one leaning each way. The range starts at -1200, from where a line
  // going right just meets the bottom left corner, and runs up to 1438, from where one going left
  // would meet the bottom right.
  for (int d = -kHeight; d < kHeight + kWidth; d += 34) {
    p.drawLine(d, 0, d + kHeight, kHeight);
    p.drawLine(d, 0, d - kHeight, kHeight);
  }
}

// Stone pillars down both edges, bricks of the wall sprite's colours.
void paintFrame(QImage& image) {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Distance from the nearer side, so the right pillar mirrors the left in joints and tints;
      // only the grain, taken from x, differs.
      const int edge = std::min(x, kWidth - 1 - x);
      if (edge >= kFrame) continue;
      const int row = y / 10;
      // The upright joint is at edge 0 in row 0, at edge 7 in row 1 and at 0 again in row 2, so
      // that the rows are staggered.
      const bool mortar = y % 10 == 9 || (edge + row * 7) % kFrame == 0;
      QColor c = mortar ? QColor(44, 48, 70)
                        : shade(QColor(100, 108, 140), (noise01(row, edge / 7, 3) - 0.5) * 0.2 +
                                                           (noise01(x, y, 4) - 0.5) * 0.06);
      if (!mortar && y % 10 == 0) c = shade(c, 0.15);
      // These two lines come last because they apply to brick and mortar alike: a dark border at
      // edge 13 and a shaded line beside it.
      if (edge == kFrame - 1) c = QColor(20, 22, 40);
      if (edge == kFrame - 2) c = shade(c, -0.3);
      image.setPixelColor(x, y, c);
    }
  }
}

// KRATOVAN from top to bottom, one glossy block letter under the other, its
// colour going from aqua through azure to violet.
void paintName(QImage& image) {
  QPainter p(&image);
  const QString name = "KRATOVAN";
  constexpr int kScale = 16;
  constexpr int kGap = 18;
  const int letterHeight = 7 * kScale;
  // Eight letters of 112 and seven gaps of 18 make 1022, so top is 89 and the last letter ends at
  // 1111, clear of the gems centred on 44 and 1156.
  const int total = name.size() * letterHeight + (name.size() - 1) * kGap;
  const int top = (kHeight - total) / 2;
  const int left = (kWidth - 5 * kScale) / 2 - 2;
  for (int i = 0; i < name.size(); ++i) {
    // Azure is reached at t = 0.5, between two letters: letter 3 (t = 3/7) is 86% of the way from
    // aqua, letter 4 already 14% towards violet.
    const double t = static_cast<double>(i) / (name.size() - 1);
    const QColor base = t < 0.5 ? mix(QColor(0, 230, 240), palette::kAzure, t * 2)
                                : mix(palette::kAzure, QColor(150, 100, 255), (t - 0.5) * 2);
    drawBlockLetters(p, QString(name[i]), QPoint(left, top + i * (letterHeight + kGap)), kScale, 8,
                     QColor(0, 0, 90), [&](int, int row) { return shade(base, 0.12 - row * 0.04); });
  }
}

// Gold gems above and below the name, like the ones on stowed crates.
void paintGems(QImage& image) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  for (int y : {44, kHeight - 44}) {
    for (int i = -1; i <= 1; ++i) {
      const QPointF c(kWidth / 2.0 + i * 40, y);
      const double r = i == 0 ? 14 : 9;
      QPolygonF gem;
      gem << c + QPointF(0, -r) << c + QPointF(r, 0) << c + QPointF(0, r) << c + QPointF(-r, 0);
      QLinearGradient gold(c - QPointF(r, r), c + QPointF(r, r));
      gold.setColorAt(0, QColor(255, 250, 170));
      gold.setColorAt(1, QColor(230, 160, 20));
      p.setPen(QPen(QColor(60, 30, 0), 2.5));
      p.setBrush(gold);
      p.drawPolygon(gem);
    }
  }
}

}  // namespace

QImage sidePicture() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  paintGround(image);
  paintFrame(image);
  paintName(image);
  paintGems(image);
  return image;
}

}  // namespace kratovan::art
