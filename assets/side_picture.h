// Side picture: 238 x 1200 (119 : 600), shown scaled beside the board: the name
// stacked letter by letter in glossy blocks on panel navy, framed in stone.
#pragma once

#include <QImage>

namespace kratovan::art {

QImage sidePicture();

}  // namespace kratovan::art
