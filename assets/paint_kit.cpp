/*
 * Holds the drawing helpers that the pictures share: colour mixing per channel, block text walked
 * font pixel by font pixel with a callback that paints each one, and masked sprites. maskSprite
 * and blitMasked belong together: the blit gives the right colours only if the image is black
 * wherever the mask is white.
 */
#include "paint_kit.h"

#include <algorithm>

#include "ui/block_font.h"

namespace kratovan::art {

// Hashes in unsigned arithmetic, which wraps on overflow and also takes negative coordinates. The
// low 24 bits divided by 2^24 stay below 1.
double noise01(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFFu) / static_cast<double>(0x1000000);
}

QColor mix(const QColor& a, const QColor& b, double t) {
  auto channel = [t](int from, int to) {
    // Adding 0.5 rounds to nearest: 36 towards 255 at t = 0.1 gives 58.4, cut to 58. Alpha is not
    // mixed; the result is opaque.
    return std::clamp(static_cast<int>(from + (to - from) * t + 0.5), 0, 255);
  };
  return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                channel(a.blue(), b.blue()));
}

QColor shade(const QColor& base, double amount) {
  return amount >= 0 ? mix(base, Qt::white, amount) : mix(base, Qt::black, -amount);
}

QImage transparentCanvas(int width, int height) {
  QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  return canvas;
}

MaskedSprite maskSprite(const QImage& painted, const QColor& edge) {
  const QImage argb = painted.convertToFormat(QImage::Format_ARGB32);
  MaskedSprite sprite{QImage(argb.size(), QImage::Format_RGB32), QImage(argb.size(), QImage::Format_RGB32)};
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      const QColor c = QColor::fromRgba(argb.pixel(x, y));
      const bool covered = c.alpha() >= 128;
      sprite.mask.setPixel(x, y, covered ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
      // The mask cannot blend, so a half-covered border pixel is blended with edge instead: at
      // alpha 128, red 222 over an edge red of 20 gives 121.
      sprite.image.setPixel(x, y, covered ? mix(edge, QColor(c.rgb()), c.alphaF()).rgb() : qRgb(0, 0, 0));
    }
  }
  return sprite;
}

void blitMasked(QImage& target, QPoint topLeft, const MaskedSprite& sprite) {
  for (int y = 0; y < sprite.mask.height(); ++y) {
    const int ty = topLeft.y() + y;
    if (ty < 0 || ty >= target.height()) continue;
    for (int x = 0; x < sprite.mask.width(); ++x) {
      const int tx = topLeft.x() + x;
      if (tx < 0 || tx >= target.width()) continue;
      // Under a black mask the AND leaves black, so the XOR puts in the image colour; under white
      // the target stays and XOR with black changes nothing. Alpha is stripped from the image, or
      // the XOR would clear the target's.
      const QRgb anded = (target.pixel(tx, ty) & sprite.mask.pixel(x, y)) | 0xFF000000u;
      target.setPixel(tx, ty, (anded ^ (sprite.image.pixel(x, y) & 0x00FFFFFFu)));
    }
  }
}

void forEachBlockPixel(const QString& text, QPoint origin, int scale,
                       const std::function<void(const QRect&, int, int)>& paintPixel) {
  for (int i = 0; i < text.size(); ++i) {
    const int left = origin.x() + i * (BlockFont::kColumns + 1) * scale;
    for (int row = 0; row < BlockFont::kRows; ++row) {
      for (int column = 0; column < BlockFont::kColumns; ++column) {
        if (!BlockFont::pixel(text[i], column, row)) continue;
        paintPixel(QRect(left + column * scale, origin.y() + row * scale, scale, scale),
                   i * (BlockFont::kColumns + 1) + column, row);
      }
    }
  }
}

int blockTextWidth(const QString& text, int scale) { return BlockFont::textColumns(text) * scale; }

void drawBlockText(QPainter& painter, const QString& text, QPoint origin, int scale,
                   const QColor& colour) {
  forEachBlockPixel(text, origin, scale,
                    [&](const QRect& cell, int, int) { painter.fillRect(cell, colour); });
}

}  // namespace kratovan::art

namespace kratovan::art {

void drawBevelBlock(QPainter& painter, const QRect& cell, const QColor& base) {
  const int bevel = std::max(1, cell.width() / 6);
  painter.fillRect(cell, shade(base, -0.55));
  const QRect body = cell.adjusted(1, 1, -1, -1);
  painter.fillRect(body, shade(base, -0.22));
  // Each fill covers part of the one before. A 16-pixel cell has bevel 2: a shaded body of 14
  // pixels, this lit square of 12 at its top left, then a centre of 10.
  painter.fillRect(body.adjusted(0, 0, -bevel, -bevel), shade(base, 0.35));
  painter.fillRect(body.adjusted(bevel, bevel, -bevel, -bevel), base);
}

void drawBlockLetters(QPainter& painter, const QString& text, QPoint origin, int scale, int depth,
                      const QColor& extrusion,
                      const std::function<QColor(int, int)>& colourAt) {
  // Farthest layer first, so that nearer, lighter ones cover it: at depth 8 the shade runs from
  // -0.5 to -0.0625. Depth 0 draws no layer.
  for (int d = depth; d >= 1; --d) {
    const QColor layer = shade(extrusion, -0.5 * d / depth);
    forEachBlockPixel(text, origin + QPoint(d, d), scale,
                      [&](const QRect& cell, int, int) { painter.fillRect(cell, layer); });
  }
  forEachBlockPixel(text, origin, scale, [&](const QRect& cell, int column, int row) {
    drawBevelBlock(painter, cell, colourAt(column, row));
  });
}

}  // namespace kratovan::art
