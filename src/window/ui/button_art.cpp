#include "ui/button_art.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "ui/block_font.h"
#include "ui/palette.h"

namespace kratovan {
namespace {

using palette::kAzure;
using palette::kAzureShadow;
using palette::kPanelNavy;
constexpr int kPressShift = 2;  // the pressed letters sit this much right and down

// Where the letters of a word go in a picture: the scale of one font pixel and
// the top-left corner of the unpressed letters.
struct WordPlacement {
  int scale = 1;
  QPoint origin;
};

// The largest scale at which the word, its shadow (extra pixels right and down)
// and the press shift still fit; letters, shadow and shift are centred together.
WordPlacement placeWord(const QString& word, QSize size, int shadow, int pressShift) {
  const int columns = std::max(1, BlockFont::textColumns(word));
  const int spare = pressShift + shadow;
  int scale = 1;
  while ((scale + 1) * columns + spare <= size.width() &&
         (scale + 1) * BlockFont::kRows + spare <= size.height()) {
    ++scale;
  }
  const int blockWidth = scale * columns + spare;
  const int blockHeight = scale * BlockFont::kRows + spare;
  return {scale, QPoint((size.width() - blockWidth) / 2, (size.height() - blockHeight) / 2)};
}

// Fills every set font pixel of ch at scale with colourOfRow(font row).
template <typename RowColour>
void paintGlyph(QImage& target, QChar ch, QPoint origin, int scale, RowColour colourOfRow) {
  QPainter painter(&target);
  for (int row = 0; row < BlockFont::kRows; ++row) {
    for (int column = 0; column < BlockFont::kColumns; ++column) {
      if (!BlockFont::pixel(ch, column, row)) continue;
      painter.fillRect(origin.x() + column * scale, origin.y() + row * scale, scale, scale,
                       colourOfRow(row));
    }
  }
}

void paintWord(QImage& target, const QString& word, QPoint origin, int scale, const QColor& colour) {
  for (int i = 0; i < word.size(); ++i) {
    const QPoint at(origin.x() + i * (BlockFont::kColumns + 1) * scale, origin.y());
    paintGlyph(target, word[i], at, scale, [&](int) { return colour; });
  }
}

QImage navyPicture(QSize size) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(kPanelNavy);
  return picture;
}

// The word in colour on panel navy, with the shadow one pixel right and down.
QImage shadowedWord(const QString& word, QSize size, const WordPlacement& place, const QColor& colour) {
  QImage picture = navyPicture(size);
  paintWord(picture, word, place.origin + QPoint(1, 1), place.scale, kAzureShadow);
  paintWord(picture, word, place.origin, place.scale, colour);
  return picture;
}

// Letter colours of the panel titles, one per letter in turn.
const std::array<QColor, 5> kTitleColours = {QColor(255, 84, 84), QColor(255, 214, 0),
                                             QColor(0, 214, 110), QColor(0, 220, 255),
                                             QColor(220, 110, 255)};

// A title letter's colour brightens towards its top row and darkens towards its
// bottom, as if lit from above.
QColor shadeRow(const QColor& base, int row) {
  const int step = 3 - row;  // +3 at the top .. -3 at the bottom
  return step >= 0 ? base.lighter(100 + step * 12) : base.darker(100 - step * 10);
}

// Pixel (x, y) of a symbol area of size w x h: the shapes in unit coordinates,
// the area's centre at (0, 0) and its half of the shorter side at 1.
struct SymbolArea {
  int width;
  int height;
  double unit() const { return std::min(width, height) * 0.32; }
};

// A triangle whose flat side is at x = base and whose apex is at x = apex
// (either side), half height halfHeight, centred on the row axis.
bool inTriangle(double x, double y, double base, double apex, double halfHeight) {
  const double t = (x - base) / (apex - base);
  return t >= 0.0 && t <= 1.0 && std::abs(y) <= halfHeight * (1.0 - t);
}

bool symbolCovers(SpeedSymbol symbol, double x, double y) {
  switch (symbol) {
    case SpeedSymbol::Stop:
      return std::abs(x) <= 0.8 && std::abs(y) <= 0.8;
    case SpeedSymbol::Play:
      return inTriangle(x, y, -0.7, 0.95, 1.0);
    case SpeedSymbol::Forward:
      return inTriangle(x, y, -0.6, 0.6, 0.9);
    case SpeedSymbol::Back:
      return inTriangle(x, y, 0.6, -0.6, 0.9);
    case SpeedSymbol::BackToStart:
      return (x >= -0.85 && x <= -0.55 && std::abs(y) <= 0.9) || inTriangle(x, y, 0.85, -0.5, 0.9);
    case SpeedSymbol::TenForward:
      return inTriangle(x, y, -1.1, 0.05, 0.8) || inTriangle(x, y, -0.05, 1.1, 0.8);
    case SpeedSymbol::TenBack:
      return inTriangle(x, y, 1.1, -0.05, 0.8) || inTriangle(x, y, 0.05, -1.1, 0.8);
  }
  return false;
}

QColor symbolColour(SpeedSymbol symbol) {
  switch (symbol) {
    case SpeedSymbol::Stop: return QColor(255, 3, 3);
    case SpeedSymbol::Play: return QColor(3, 155, 3);
    case SpeedSymbol::BackToStart: return QColor(204, 255, 51);
    case SpeedSymbol::Back:
    case SpeedSymbol::Forward: return QColor(51, 51, 255);
    case SpeedSymbol::TenBack:
    case SpeedSymbol::TenForward: return QColor(51, 153, 204);
  }
  return Qt::white;
}

}  // namespace

WordButtonPictures wordButtonPictures(const QString& word, QSize size, const QColor& highlight,
                                      const QColor& pressed, const QColor& released) {
  const WordPlacement place = placeWord(word, size, 1, kPressShift);
  WordButtonPictures pictures;
  pictures.normal = shadowedWord(word, size, place, kAzure);
  pictures.over = shadowedWord(word, size, place, highlight);
  pictures.up = shadowedWord(word, size, place, released);
  pictures.down = navyPicture(size);
  paintWord(pictures.down, word, place.origin + QPoint(kPressShift, kPressShift), place.scale, pressed);
  return pictures;
}

int wordButtonWidth(const QString& word, QSize designSize) {
  constexpr int spare = 1 + kPressShift;  // the shadow and the press shift, as wordButtonPictures keeps them
  const int scale = std::max(1, (designSize.height() - spare) / BlockFont::kRows);
  return std::max(designSize.width(), scale * BlockFont::textColumns(word) + spare);
}

QImage panelTitlePicture(const QString& word, QSize size) {
  // Titles are never pressed: no room is kept for the press shift.
  const WordPlacement place = placeWord(word, size, 1, 0);
  QImage picture = navyPicture(size);
  const QPoint origin = place.origin;
  const QColor shadow(0, 0, 16);
  for (int i = 0; i < word.size(); ++i) {
    const QPoint at(origin.x() + i * (BlockFont::kColumns + 1) * place.scale, origin.y());
    const QColor base = kTitleColours[static_cast<size_t>(i) % kTitleColours.size()];
    paintGlyph(picture, word[i], at + QPoint(1, 1), place.scale, [&](int) { return shadow; });
    paintGlyph(picture, word[i], at, place.scale, [&](int row) { return shadeRow(base, row); });
  }
  return picture;
}

QImage speedButtonGlyph(SpeedSymbol symbol, QSize imageSize) {
  const int w = imageSize.width();
  const int h = imageSize.height();
  QImage glyph(w * 2, h, QImage::Format_RGB32);
  glyph.fill(Qt::black);
  const SymbolArea area{w, h};
  const double unit = area.unit();
  const QRgb colour = symbolColour(symbol).rgb();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Sample at the pixel's centre, measured from the area's centre.
      const double ux = (x + 0.5 - w / 2.0) / unit;
      const double uy = (y + 0.5 - h / 2.0) / unit;
      if (!symbolCovers(symbol, ux, uy)) continue;
      glyph.setPixel(x, y, colour);
      if ((x + y) % 2 == 0) glyph.setPixel(w + x, y, colour);
    }
  }
  return glyph;
}

}  // namespace kratovan
