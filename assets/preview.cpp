/*
 * Composes a sample level from the sprites on the board background and saves pictures of it, along
 * with the sprite sheet, the title, the side picture and the icon. sampleBoard walks kSample cell
 * by cell, and drawCell turns a character into masked blits, with the goal or crate laid down
 * before what goes on top of it.
 */
#include "preview.h"

#include <QDir>
#include <array>

#include "background.h"
#include "icon.h"
#include "side_picture.h"
#include "title.h"
#include <QPainter>
#include "sprites.h"

namespace kratovan::art {
namespace {

// '#' wall, '$' box, '.' goal, '*' box on goal, '@' keeper, '+' keeper on goal,
// 'm' marked floor, 'g' marked goal, 'd' a lost box, 'h' a hint's box and 't'
// its target; digits after '@' are not used.
constexpr std::array<const char*, 15> kSample = {
    "               ",
    "  #######      ",
    "  #  .  ####   ",
    "  # $#$ #  ##  ",
    "  #  * m.$ #   ",
    "  ## @ mmm #   ",
    "   # ##g## ##  ",
    "   #   $  . #  ",
    "   ##  #*   #  ",
    "    ########   ",
    "               ",
    "  ## . $ *  dht",
    "  #            ",
    "               ",
    "               ",
};

void drawCell(QImage& board, int x, int y, char code, int facing, bool eyesOpen) {
  // The sprite's corner lies 2 pixels left of the cell's corner and 3 above it. For cell (0, 0)
  // that is (-2, -3), and blitMasked clips the part outside the board.
  const QPoint at(x * 37 - 2, y * 37 - 3);
  // Painted once, on the first call. The keeper is not among them, as it varies with facing and
  // eyes.
  static const MaskedSprite wall = wallSprite(), box = boxSprite(), goal = goalSprite(),
                            stowed = boxOnGoalSprite(), marker = markerSprite(), dead = deadlockSprite(),
                            hintBox = hintBoxSprite(), hintTarget = hintTargetSprite();
  switch (code) {
    case '#': blitMasked(board, at, wall); break;
    case '$': blitMasked(board, at, box); break;
    case 'd': blitMasked(board, at, box); blitMasked(board, at, dead); break;
    case 'h': blitMasked(board, at, box); blitMasked(board, at, hintBox); break;
    case 't': blitMasked(board, at, hintTarget); break;
    case '.': case 'g': case '+': blitMasked(board, at, goal); break;
    case '*': blitMasked(board, at, goal); blitMasked(board, at, stowed); break;
    default: break;
  }
  // Comes after the switch, so that for '+' and 'g' the goal is already drawn and the keeper or
  // marker lies on it.
  if (code == '@' || code == '+') blitMasked(board, at, keeperSprite(facing, eyesOpen));
  if (code == 'm' || code == 'g') blitMasked(board, at, marker);
}

}  // namespace

QImage sampleBoard(bool eyesOpen) {
  QImage board = boardBackground();
  for (int x = 0; x < 15; ++x) {
    // Goes column by column from the left, each from top to bottom. Shadows fall right and down,
    // so a neighbour drawn later covers the shadow on its place.
    for (int y = 0; y < 15; ++y) drawCell(board, x, y, kSample[y][x], 4, eyesOpen);
  }
  // Row 12 shows the keeper in all four facings, and with closed eyes.
  for (int facing = 1; facing <= 4; ++facing) {
    // Columns 5, 7, 9 and 11 of rows 13 and 14, counted from 0; the lower row has the opposite
    // eyes.
    blitMasked(board, QPoint((3 + facing * 2) * 37 - 2, 13 * 37 - 3), keeperSprite(facing, eyesOpen));
    blitMasked(board, QPoint((3 + facing * 2) * 37 - 2, 14 * 37 - 3), keeperSprite(facing, !eyesOpen));
  }
  return board;
}

QImage zoomed(const QImage& image, int factor) {
  return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The icon in all its sizes side by side on grey.
QImage iconMontage() {
  // The sizes add up to 544 and the other 70 are margins and gaps; the last icon runs from x = 343
  // to 599.
  QImage montage(16 + 32 + 48 + 64 + 128 + 256 + 70, 266, QImage::Format_RGB32);
  montage.fill(QColor(90, 90, 90));
  QPainter p(&montage);
  int x = 5;
  for (int size : {16, 32, 48, 64, 128, 256}) {
    p.drawImage(x, 5, iconPicture(size));
    x += size + 10;
  }
  return montage;
}

bool writePreviews(const QString& folder) {
  QDir().mkpath(folder);
  const QImage board = sampleBoard(true);
  const QImage side = sidePicture();
  // The first failed save ends the chain, and the pictures after it are not written.
  return zoomed(board.copy(150, 440, 330, 115), 4).save(folder + "/keepers.png") &&
         zoomed(spriteSheet(), 3).save(folder + "/sheet_3x.png") &&
         titlePicture().save(folder + "/title.png") &&
         side.scaled(110, 554, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(folder + "/side_110.png") &&
         side.scaled(214, 1080, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(folder + "/side_214.png") &&
         iconMontage().save(folder + "/icons.png") &&
         board.save(folder + "/board.png") &&
         board.scaled(board.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
             .save(folder + "/board_2x.png") &&
         board.copy(0, 0, 370, 370).scaled(1110, 1110, Qt::IgnoreAspectRatio, Qt::FastTransformation)
             .save(folder + "/board_zoom.png");
}

}  // namespace kratovan::art
