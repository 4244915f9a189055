// kratovan-tool preview: a level's picture drawn from the game's artwork, as the
// level browser shows it, written as a PNG file. The one command of the tool
// that uses Qt (Qt Gui, no display needed); a build of the core alone has no
// previews and says so.
#pragma once

#include <string>

#include "io/status.h"
#include "levels/level_picture.h"

namespace kratovan {

// The cell size a preview takes unless asked otherwise, and the largest.
constexpr int kDefaultPreviewCell = 32;
constexpr int kMaxPreviewCell = 64;

// Draws picture in cells of cell pixels with the artwork of artworkFolder (the
// game's files/) and writes it to output as PNG (through the atomic writer). An
// error naming the file that could not be read or written.
Status writeLevelPreview(const LevelPicture& picture, int cell, const std::string& artworkFolder,
                         const std::string& output);

}  // namespace kratovan
