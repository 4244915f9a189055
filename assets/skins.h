// The skins shipped with the game, drawn by code in the common Sokoban skin
// format (one picture of 4 x 4 square tiles, laid out as src/window/ui/skin.h
// reads them): a garden of hedges and crates with large tiles and seamless
// walls (scaled smoothly), a pixel-art warehouse with small tiles (scaled to
// the nearest pixel), and a high-contrast look of strong colours and thick
// edges. Written as PNG files into GAMEDIR/skins.
#pragma once

#include <QImage>
#include <QString>

namespace kratovan::art {

inline constexpr int kGardenTile = 96;
inline constexpr int kPixelTile = 16;
inline constexpr int kContrastTile = 64;

QImage gardenSkin();
QImage pixelSkin();
QImage highContrastSkin();
// Writes folder/garden.png, folder/pixel-warehouse.png, folder/high-contrast.png.
bool writeSkins(const QString& folder);

}  // namespace kratovan::art
