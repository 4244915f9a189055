/*
 * Turns a QImage into the bytes of a BMP file. The whole file is built in memory, header fields
 * first and then the pixel rows, and written in one go, so the sizes in the header have to be
 * worked out before a pixel is appended.
 */
#include "bmp_file.h"

#include <QFile>
#include <QtEndian>

namespace kratovan::art {
namespace {

void putLe(QByteArray& bytes, quint32 value, int size) {
  for (int i = 0; i < size; ++i) bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool writeBmp(const QImage& image, const QString& path) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  // Rounds three bytes a pixel up to a multiple of four: 555 pixels take 1665 bytes, so rowBytes
  // is 1668 and each row ends in three zero bytes.
  const int rowBytes = (rgb.width() * 3 + 3) / 4 * 4;
  const quint32 pixelBytes = static_cast<quint32>(rowBytes * rgb.height());
  constexpr quint32 kHeaderBytes = 14 + 40;
  constexpr quint32 kPixelsPerMetre = 2835;  // 72 dpi

  QByteArray bytes;
  bytes.append("BM");
  putLe(bytes, kHeaderBytes + pixelBytes, 4);
  putLe(bytes, 0, 4);
  putLe(bytes, kHeaderBytes, 4);
  putLe(bytes, 40, 4);
  putLe(bytes, static_cast<quint32>(rgb.width()), 4);
  putLe(bytes, static_cast<quint32>(rgb.height()), 4);
  putLe(bytes, 1, 2);   // planes
  putLe(bytes, 24, 2);  // bits per pixel
  putLe(bytes, 0, 4);   // no compression
  putLe(bytes, pixelBytes, 4);
  putLe(bytes, kPixelsPerMetre, 4);
  putLe(bytes, kPixelsPerMetre, 4);
  putLe(bytes, 0, 4);
  putLe(bytes, 0, 4);
  for (int y = rgb.height() - 1; y >= 0; --y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      bytes.append(static_cast<char>(qBlue(line[x])));
      bytes.append(static_cast<char>(qGreen(line[x])));
      bytes.append(static_cast<char>(qRed(line[x])));
    }
    for (int pad = rgb.width() * 3; pad < rowBytes; ++pad) bytes.append('\0');
  }
  QFile file(path);
  // A short write counts as a failure too.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace kratovan::art
