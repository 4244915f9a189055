// Graphics: every picture of the board and the title screen, loaded once from
// files/ when the main window is created and released when it is destroyed, with
// the sprites pre-cut so that drawing a board is only block copies: the thirteen
// of the board, the solver's three marks, which sit in squares of the sheet
// the board's sprites leave free, and the selected box's highlight, in a fifth
// grid column beside them (a sheet without them gets plain marks).
// Owned by the main window; used by the renderer and the layout.
#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <string>

#include "game/game_state.h"
#include "io/status.h"

namespace kratovan {

// The board bitmap: 15 x 15 cells of 37 pixels, 555 pixels square.
constexpr int kCellPitch = 37;
constexpr int kBoardBitmapSide = kBoardSide * kCellPitch;
// The strip across the top of the title picture that the start animation
// slides in.
constexpr int kTitleStripWidth = 640;
constexpr int kTitleStripHeight = 20;

// A 50 x 50 image and its mask, drawn by AND of the mask, then XOR of the image.
struct SpritePair {
  QImage image;
  QImage mask;
};

class Graphics {
 public:
  // Loads "titel2.bmp", "titel.bmp", "backgr8.bmp" and "playal8n.bmp" of
  // folder (by default files/ of the working directory) and prepares every
  // picture. With localTitle (a title picture whose words are in the player's
  // language, "titel-de.bmp"), that file is the title where the folder has it. Stops at the first file that cannot be loaded, or a title smaller
  // than 640 x 20 or a sheet smaller than 203 x 407; the error names the file,
  // and no picture is left half loaded. All pictures are Format_RGB32.
  Status loadGraphics(const std::string& folder = "files", const std::string& localTitle = "");
  void releaseGraphics();
  // workBitmap := an exact copy of backgroundBitmap.
  void resetWorkBitmap();
  // target := the size x size square of sheet at (x, y), copied as it is.
  static void cutSprite(const QImage& sheet, int x, int y, int size, QImage& target);

  QImage titlePicture;
  QImage sidePicture;
  QImage introStrip;
  QImage backgroundBitmap;
  QImage workBitmap;
  QImage displayBitmap;
  SpritePair wallSprite;
  SpritePair boxSprite;
  SpritePair goalSprite;
  SpritePair boxOnGoalSprite;
  SpritePair markerSprite;
  SpritePair selectedBoxSprite;  // over the box whose push targets show
  SpritePair deadlockSprite;    // over a box that makes the position lost
  SpritePair hintBoxSprite;     // over the box a hint pushes next
  SpritePair hintTargetSprite;  // on the cell the hint pushes it onto
  std::array<SpritePair, 4> keeperSprites;  // index facing - 1
  std::array<SpritePair, 4> blinkSprites;

 private:
  Status loadAll(const std::string& folder, const std::string& titleFile);
  void cutSprites(const QImage& sheet);
};

}  // namespace kratovan
