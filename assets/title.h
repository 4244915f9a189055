// Title picture: 640 x 480, the name KRATOVAN in letters built of blocks over a
// small scene of the game, on black. Its top band (rows 0..19) is the strip that
// slides in when the title screen opens, so it is a picture of its own.
#pragma once

#include <QImage>

namespace kratovan::art {

QImage titlePicture();

}  // namespace kratovan::art
