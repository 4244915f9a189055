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
// The solver's marks: over a box that makes the position lost, over the box a
// hint pushes next, and on the cell the hint pushes it onto.
MaskedSprite deadlockSprite();
MaskedSprite hintBoxSprite();
MaskedSprite hintTargetSprite();
// Over the selected crate, beside the yellow marks of its push targets.
MaskedSprite selectedBoxSprite();

// The sheet: 254 x 407, images in grid rows 0, 2, 4, 6 and their masks in the
// row below each; keeper columns by facing - 1. The solver's marks fill the
// squares the game's layout leaves free: the hint's target at column 2 and the
// deadlock mark at column 3 of row 2, the hint's box at column 3 of row 4; the
// selected crate's rim sits in a fifth column (x 204) of row 4, beyond the
// layout's 203 pixels, which a reader of the layout ignores. Unused area is
// magenta.
QImage spriteSheet();

}  // namespace kratovan::art
