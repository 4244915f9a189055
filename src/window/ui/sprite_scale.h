// The game's artwork drawn at other cell sizes than the 37-pixel cells of the
// 555-pixel board: the sprites' size and offsets there, a length of that board
// at a cell of another size, and a picture scaled to the nearest pixel. Shared
// by the scaled board, the level previews and the level editor's picture.
#pragma once

#include <QImage>

namespace kratovan {

// The sprites' size and their offsets from their cell on the 555-pixel board.
constexpr int kSpriteSide = 50;
constexpr int kSpriteLeft = 2;
constexpr int kSpriteUp = 3;

// length pixels at the 37-pixel cell, at a cell of cell pixels (rounded).
int scaledLength(int length, int cell);

// source scaled to width x height (at least 1 x 1) by the nearest pixel, in
// 32-bit RGB.
QImage scaledPicture(const QImage& source, int width, int height);

}  // namespace kratovan
