// Test helper: small synthetic artwork with known pixels — a sprite sheet whose
// squares are solid colours (or a coordinate gradient) over a gap colour, plain
// pictures — written as files/*.bmp into the working directory, so that tests
// and benchmarks can load it with Graphics::loadGraphics and check pixels exactly.
#pragma once

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QString>

namespace kratovan::test {

constexpr int kSquare = 50;
constexpr int kPitch = 51;

// One sprite square: image pixels in colour where opaque (mask black there),
// black elsewhere (mask white there).
struct SquareArt {
  QRgb colour = qRgb(0, 0, 0);
  QRect opaque = QRect(0, 0, kSquare, kSquare);
  // When set, image pixel (i, j) is qRgb(5 i, 5 j, qBlue(colour)).
  bool gradient = false;

  QRgb imagePixel(int i, int j) const {
    if (!opaque.contains(i, j)) return qRgb(0, 0, 0);
    return gradient ? qRgb(5 * i, 5 * j, qBlue(colour)) : colour;
  }
};

struct SheetArt {
  SquareArt keeper[4];
  SquareArt blink[4];
  SquareArt goal, marker, wall, box, boxOnGoal;
  QRgb gap = qRgb(255, 0, 255);  // gaps and unused squares
  QSize size = QSize(203, 407);
};

inline SheetArt defaultSheetArt() {
  SheetArt art;
  for (int f = 0; f < 4; ++f) {
    art.keeper[f].colour = qRgb(200, 40 + 30 * f, 10);
    art.blink[f].colour = qRgb(10, 40 + 30 * f, 200);
  }
  art.goal.colour = qRgb(250, 250, 20);
  art.marker.colour = qRgb(20, 250, 250);
  art.wall.colour = qRgb(120, 60, 30);
  art.box.colour = qRgb(180, 130, 70);
  art.boxOnGoal.colour = qRgb(60, 200, 60);
  return art;
}

inline void paintSquare(QImage& sheet, int column, int row, const SquareArt& square) {
  const int x = column * kPitch, y = row * kPitch;
  for (int j = 0; j < kSquare; ++j) {
    for (int i = 0; i < kSquare; ++i) {
      if (x + i >= sheet.width() || y + j >= sheet.height()) continue;
      sheet.setPixel(x + i, y + j, square.imagePixel(i, j));
      if (y + kPitch + j < sheet.height())
        sheet.setPixel(x + i, y + kPitch + j,
                       square.opaque.contains(i, j) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
  }
}

inline QImage drawSheet(const SheetArt& art) {
  QImage sheet(art.size, QImage::Format_RGB32);
  sheet.fill(art.gap);
  for (int f = 0; f < 4; ++f) {
    paintSquare(sheet, f, 0, art.keeper[f]);
    paintSquare(sheet, f, 6, art.blink[f]);
  }
  paintSquare(sheet, 0, 2, art.goal);
  paintSquare(sheet, 1, 2, art.marker);
  paintSquare(sheet, 0, 4, art.wall);
  paintSquare(sheet, 1, 4, art.box);
  paintSquare(sheet, 2, 4, art.boxOnGoal);
  return sheet;
}

inline QImage solidPicture(QSize size, QRgb colour) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(colour);
  return picture;
}

// The four picture files in files/ of the working directory. A null picture
// leaves its file out.
struct ArtFiles {
  QImage side = solidPicture(QSize(119, 600), qRgb(30, 30, 90));
  QImage title = solidPicture(QSize(640, 480), qRgb(90, 30, 30));
  QImage background = solidPicture(QSize(555, 555), qRgb(40, 90, 40));
  QImage sheet = drawSheet(defaultSheetArt());
};

inline bool writeArtFiles(const ArtFiles& files) {
  QDir().mkpath("files");
  const struct {
    const QImage& picture;
    const char* path;
  } entries[] = {{files.side, "files/titel2.bmp"},
                 {files.title, "files/titel.bmp"},
                 {files.background, "files/backgr8.bmp"},
                 {files.sheet, "files/playal8n.bmp"}};
  for (const auto& entry : entries) {
    QFile::remove(entry.path);
    if (!entry.picture.isNull() && !entry.picture.save(entry.path, "BMP")) return false;
  }
  return true;
}

}  // namespace kratovan::test
