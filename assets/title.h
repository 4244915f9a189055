// Title picture: 640 x 480, the name KRATOVAN in letters built of blocks over a
// small scene of the game, on black, and under it the prompt to start in the
// picture's language. Its top band (rows 0..19) is the strip that slides in when
// the title screen opens, so it is a picture of its own.
#pragma once

#include <QImage>

namespace kratovan::art {

enum class TitleLanguage { English, German };

// The picture with its prompt in language: English for files/titel.bmp,
// German for files/titel-de.bmp.
QImage titlePicture(TitleLanguage language = TitleLanguage::English);

}  // namespace kratovan::art
