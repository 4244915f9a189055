// Previews: a sample board composed from the sprites on the background exactly
// as the game draws it, written as PNG for looking at the artwork.
#pragma once

#include <QImage>
#include <QString>

namespace kratovan::art {

// The 555 x 555 board picture of a small sample level, eyes open or closed.
QImage sampleBoard(bool eyesOpen);
// Writes board and sprite previews (scaled up) into folder; false on failure.
bool writePreviews(const QString& folder);

}  // namespace kratovan::art
