#include "ui/graphics.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "io/input_file.h"
#include "ui/nearest_scaler.h"

namespace kratovan {

namespace {

constexpr const char* kSideFile = "files/titel2.bmp";
constexpr const char* kTitleFile = "files/titel.bmp";
constexpr const char* kBackgroundFile = "files/backgr8.bmp";
constexpr const char* kSheetFile = "files/playal8n.bmp";

constexpr int kSpriteSide = 50;
constexpr int kSheetPitch = 51;
// The last square read lies in grid column 3 and grid row 7.
constexpr int kSheetMinWidth = 3 * kSheetPitch + kSpriteSide;   // 203
constexpr int kSheetMinHeight = 7 * kSheetPitch + kSpriteSide;  // 407

std::string quoted(const char* path) { return std::string("\"") + path + "\""; }

// Reads a picture file into a 32-bit RGB image. The bytes are read by the core's
// reader, which opens only regular files of a bounded size: a named pipe in a
// picture's place cannot stop the game from starting.
Status loadPicture(const char* path, QImage& picture) {
  const auto bytes = readInputFile(path, kMaxInputSize, InputKind::kRegularFile);
  if (!bytes.isOk()) return bytes.status();
  QImage loaded;
  const auto* data = reinterpret_cast<const uchar*>(bytes.value().data());
  if (!loaded.loadFromData(data, static_cast<int>(bytes.value().size())) || loaded.isNull()) {
    return Status::corrupt("Cannot load the picture " + quoted(path));
  }
  picture = loaded.convertToFormat(QImage::Format_RGB32);
  return Status::ok();
}

Status requireSize(const char* path, const QImage& picture, int width, int height) {
  if (picture.width() >= width && picture.height() >= height) return Status::ok();
  return Status::corrupt("The picture " + quoted(path) + " is smaller than " + std::to_string(width) +
                       " x " + std::to_string(height) + " pixels");
}

void paintBlack(QImage& picture, int width, int height) {
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(picture.scanLine(y));
    std::fill(row, row + width, 0xFF000000u);
  }
}

// Image square at sheet grid (column, row), its mask one grid row below.
void cutPair(const QImage& sheet, int column, int row, SpritePair& pair) {
  const int x = column * kSheetPitch;
  const int y = row * kSheetPitch;
  Graphics::cutSprite(sheet, x, y, kSpriteSide, pair.image);
  Graphics::cutSprite(sheet, x, y + kSheetPitch, kSpriteSide, pair.mask);
}

}  // namespace

Status Graphics::loadGraphics() {
  releaseGraphics();
  const Status status = loadAll();
  if (!status.isOk()) releaseGraphics();
  return status;
}

Status Graphics::loadAll() {
  if (Status s = loadPicture(kSideFile, sidePicture); !s.isOk()) return s;
  if (Status s = loadPicture(kTitleFile, titlePicture); !s.isOk()) return s;
  if (Status s = requireSize(kTitleFile, titlePicture, kTitleStripWidth, kTitleStripHeight); !s.isOk()) return s;
  introStrip = titlePicture.copy(0, 0, kTitleStripWidth, kTitleStripHeight);
  paintBlack(titlePicture, kTitleStripWidth, kTitleStripHeight);

  QImage scratch;
  if (Status s = loadPicture(kBackgroundFile, scratch); !s.isOk()) return s;
  backgroundBitmap = QImage(kBoardBitmapSide, kBoardBitmapSide, QImage::Format_RGB32);
  NearestScaler().scale(scratch, backgroundBitmap);

  QImage sheet;
  if (Status s = loadPicture(kSheetFile, sheet); !s.isOk()) return s;
  if (Status s = requireSize(kSheetFile, sheet, kSheetMinWidth, kSheetMinHeight); !s.isOk()) return s;
  cutSprites(sheet);

  displayBitmap = backgroundBitmap.copy();
  workBitmap = backgroundBitmap.copy();
  return Status::ok();
}

void Graphics::cutSprites(const QImage& sheet) {
  for (int f = 0; f < 4; ++f) {
    cutPair(sheet, f, 0, keeperSprites[static_cast<std::size_t>(f)]);
    cutPair(sheet, f, 6, blinkSprites[static_cast<std::size_t>(f)]);
  }
  cutPair(sheet, 0, 2, goalSprite);
  cutPair(sheet, 1, 2, markerSprite);
  cutPair(sheet, 0, 4, wallSprite);
  cutPair(sheet, 1, 4, boxSprite);
  cutPair(sheet, 2, 4, boxOnGoalSprite);
}

void Graphics::releaseGraphics() {
  for (QImage* picture : {&titlePicture, &sidePicture, &introStrip, &backgroundBitmap, &workBitmap,
                          &displayBitmap})
    *picture = QImage();
  for (SpritePair* pair : {&wallSprite, &boxSprite, &goalSprite, &boxOnGoalSprite, &markerSprite})
    *pair = SpritePair();
  keeperSprites.fill(SpritePair());
  blinkSprites.fill(SpritePair());
}

void Graphics::resetWorkBitmap() {
  // Reuse the work bitmap's memory when it already has the background's shape:
  // this runs at every redraw.
  if (!backgroundBitmap.isNull() && workBitmap.size() == backgroundBitmap.size() &&
      workBitmap.format() == backgroundBitmap.format() &&
      workBitmap.bytesPerLine() == backgroundBitmap.bytesPerLine() &&
      workBitmap.constBits() != backgroundBitmap.constBits()) {
    std::memcpy(workBitmap.bits(), backgroundBitmap.constBits(),
                static_cast<std::size_t>(backgroundBitmap.sizeInBytes()));
    return;
  }
  workBitmap = backgroundBitmap.copy();
}

void Graphics::cutSprite(const QImage& sheet, int x, int y, int size, QImage& target) {
  target = sheet.copy(x, y, size, size).convertToFormat(QImage::Format_RGB32);
}

}  // namespace kratovan
