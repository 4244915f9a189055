// Sprites of the board: every 50 x 50 sprite as an image and mask pair, and the
// sprite sheet that holds them. A sprite's cell is its square (2..38, 3..39);
// the 11 pixels right of it and the 10 below carry depth and cast shadow, which
// the cells drawn later (right and below) cover.
#pragma once

#include <QImage>

#include "paint_kit.h"

namespace kratovan::art {

inline constexpr int kSpriteSize = 50;
inline constexpr int kSheetPitch = 51;
inline constexpr int kCellLeft = 2;   // the cell's square inside a sprite
inline constexpr int kCellTop = 3;
inline constexpr int kCellSize = 37;

MaskedSprite wallSprite();
MaskedSprite boxSprite();
MaskedSprite goalSprite();
MaskedSprite boxOnGoalSprite();
MaskedSprite markerSprite();
// facing 1 up, 2 left, 3 down, 4 right.
MaskedSprite keeperSprite(int facing, bool eyesOpen);

// The sheet: 203 x 407, images in grid rows 0, 2, 4, 6 and their masks in the
// row below each; keeper columns by facing - 1. Unused area is magenta.
QImage spriteSheet();

}  // namespace kratovan::art
