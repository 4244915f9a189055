// BMP output: an image as an uncompressed 24-bit Windows bitmap, bottom-up rows
// padded to four bytes. The bytes depend only on the pixels.
#pragma once

#include <QImage>
#include <QString>

namespace kratovan::art {

// False if the file cannot be written.
bool writeBmp(const QImage& image, const QString& path);

}  // namespace kratovan::art
