// The game's icon: a crate on a navy tile, drawn at each size of its own so that
// small sizes stay sharp, written as hicolor PNG files.
#pragma once

#include <QImage>
#include <QString>

namespace kratovan::art {

QImage iconPicture(int size);
// Writes folder/hicolor/NxN/apps/kratovan.png for N 16, 32, 48, 64, 128, 256.
bool writeIcons(const QString& folder);

}  // namespace kratovan::art
