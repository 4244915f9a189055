// Board background: the floor that every free cell shows, 555 x 555 so that its
// tiles line up with the board's 37-pixel cells. Calm and dark, for the sprites
// to stand out on it.
#pragma once

#include <QImage>

namespace kratovan::art {

QImage boardBackground();

}  // namespace kratovan::art
