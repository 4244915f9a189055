#include "title.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <array>

#include "background.h"
#include "paint_kit.h"
#include "sprites.h"

namespace kratovan::art {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kBand = 20;

// Deep space behind everything: black at the rim, a navy glow in the middle and
// a sprinkle of faint stars.
void paintBackdrop(QImage& image) {
  QPainter p(&image);
  p.fillRect(image.rect(), Qt::black);
  QRadialGradient glow(QPointF(kWidth / 2.0, 200), 360);
  glow.setColorAt(0, QColor(0, 0, 70));
  glow.setColorAt(0.6, QColor(0, 0, 28));
  glow.setColorAt(1, Qt::black);
  p.fillRect(image.rect(), glow);
  for (int y = kBand; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const double n = noise01(x, y, 31);
      if (n > 0.9985) {
        // Brightness takes its own noise value; reusing n, which is above 0.9985 here, would put
        // every star at level 209 or more.
        const int level = 90 + static_cast<int>(noise01(x, y, 32) * 120);
        image.setPixelColor(x, y, QColor(level, level, std::min(255, level + 40)));
      }
    }
  }
}

// The strip across the top: a navy band with a row of small crates and the
// caption, edged in azure.
void paintBand(QImage& image) {
  QPainter p(&image);
  QLinearGradient band(0, 0, 0, kBand);
  band.setColorAt(0, QColor(0, 0, 110));
  band.setColorAt(1, QColor(0, 0, 40));
  p.fillRect(QRect(0, 0, kWidth, kBand), band);
  p.fillRect(QRect(0, 0, kWidth, 1), QColor(20, 60, 160));
  p.fillRect(QRect(0, kBand - 1, kWidth, 1), palette::kAzure);
  const QString caption = "KRATOVAN PLUS";
  const int captionWidth = blockTextWidth(caption, 2);
  const int captionLeft = (kWidth - captionWidth) / 2;
  drawBlockText(p, caption, QPoint(captionLeft + 1, 4), 2, QColor(120, 60, 0));
  drawBlockText(p, caption, QPoint(captionLeft, 3), 2, palette::kYellow);
  for (int x = 8; x + 12 < kWidth; x += 24) {
    // Crates within 10 pixels of the caption are left out; the others keep their 24-pixel steps,
    // so the colours still alternate by position.
    if (x + 12 > captionLeft - 10 && x < captionLeft + captionWidth + 10) continue;
    drawBevelBlock(p, QRect(x, 4, 12, 12), (x / 24) % 2 == 0 ? QColor(196, 134, 68) : palette::kTeal);
  }
}

void paintName(QImage& image) {
  QPainter p(&image);
  const QString name = "KRATOVAN";
  constexpr int kScale = 12;
  const int left = (kWidth - blockTextWidth(name, kScale)) / 2;
  const QColor top(255, 228, 60);
  const QColor bottom(240, 112, 24);
  drawBlockLetters(p, name, QPoint(left - 3, 52), kScale, 7, QColor(20, 30, 110),
                   [&](int column, int row) {
                     const double shine = 0.06 * ((column + row) % 2);
                     return shade(mix(top, bottom, row / 6.0), shine);
                   });
  const QString plus = "PLUS";
  constexpr int kPlusScale = 5;
  // Right-aligns the small word with the name: the 3 subtracted here matches the 3 by which the
  // name is shifted left above.
  const QPoint at(left + blockTextWidth(name, kScale) - blockTextWidth(plus, kPlusScale) - 3, 148);
  drawBlockText(p, plus, at + QPoint(2, 2), kPlusScale, QColor(0, 60, 70));
  drawBlockText(p, plus, at, kPlusScale, palette::kAqua);
}

// A little room of the game drawn with the board's own sprites.
void paintScene(QImage& image) {
  constexpr std::array<const char*, 4> kRoom = {
      "###########",
      "#. *  @$  #",
      "#  $ ## . #",
      "###########",
  };
  constexpr int kCells = 11;
  const QPoint origin((kWidth - kCells * 37) / 2, 218);
  const QImage floor = boardBackground();
  {
    // The enclosing block ends this painter before blitMasked draws on the same image.
    QPainter p(&image);
    p.drawImage(QRect(origin, QSize(kCells * 37, 4 * 37)), floor, QRect(0, 0, kCells * 37, 4 * 37));
  }
  const MaskedSprite wall = wallSprite(), box = boxSprite(), goal = goalSprite(),
                     stowed = boxOnGoalSprite();
  const MaskedSprite keeper = keeperSprite(4, true);
  // Columns run left to right and cells top to bottom, so the overhang of a sprite is down before
  // the neighbours that must cover it.
  for (int x = 0; x < kCells; ++x) {
    for (int y = 0; y < 4; ++y) {
      // Steps back by the cell's inset so that the cell, not the sprite's corner, lands on the
      // 37-pixel grid: column 1, row 1 has its cell at (153, 255) and its sprite at (151, 252).
      const QPoint at = origin + QPoint(x * 37 - 2, y * 37 - 3);
      switch (kRoom[y][x]) {
        case '#': blitMasked(image, at, wall); break;
        case '$': blitMasked(image, at, box); break;
        case '.': blitMasked(image, at, goal); break;
        case '*': blitMasked(image, at, goal); blitMasked(image, at, stowed); break;
        case '@': blitMasked(image, at, keeper); break;
        default: break;
      }
    }
  }
}

void paintPrompt(QImage& image, TitleLanguage language) {
  QPainter p(&image);
  const QString prompt = language == TitleLanguage::German ? QString::fromUtf8("ZUM STARTEN TASTE DRÜCKEN ODER KLICKEN")
                                                           : QString("PRESS A KEY OR CLICK TO START");
  const QPoint at((kWidth - blockTextWidth(prompt, 2)) / 2, 420);
  drawBlockText(p, prompt, at + QPoint(1, 1), 2, QColor(55, 57, 157));
  drawBlockText(p, prompt, at, 2, palette::kAzure);
}

}  // namespace

QImage titlePicture(TitleLanguage language) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  paintBackdrop(image);
  paintBand(image);
  paintName(image);
  paintScene(image);
  paintPrompt(image, language);
  return image;
}

}  // namespace kratovan::art
