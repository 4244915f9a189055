#include "ui/graphics.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

#include "io/input_file.h"
#include "ui/nearest_scaler.h"

namespace kratovan {

namespace {

constexpr const char* kSideFile = "titel2.bmp";
constexpr const char* kTitleFile = "titel.bmp";
constexpr const char* kBackgroundFile = "backgr8.bmp";
constexpr const char* kSheetFile = "playal8n.bmp";

constexpr int kSpriteSide = 50;
constexpr int kSheetPitch = 51;
// The last square read lies in grid column 3 and grid row 7.
constexpr int kSheetMinWidth = 3 * kSheetPitch + kSpriteSide;   // 203
constexpr int kSheetMinHeight = 7 * kSheetPitch + kSpriteSide;  // 407

QString quoted(const std::string& path) { return QString("\"%1\"").arg(QString::fromStdString(path)); }

// The messages of the artwork, in the window's language.
std::string translated(const char* text, const std::string& path) {
  return QCoreApplication::translate("kratovan::Graphics", text).arg(quoted(path)).toStdString();
}

// Reads a picture file into a 32-bit RGB image. The bytes are read by the core's
// reader, which opens only regular files of a bounded size: a named pipe in a
// picture's place cannot stop the game from starting.
Status loadPicture(const std::string& path, QImage& picture) {
  const auto bytes = readInputFile(path, kMaxInputSize, InputKind::kRegularFile);
  if (!bytes.isOk()) return bytes.status();
  QImage loaded;
  const auto* data = reinterpret_cast<const uchar*>(bytes.value().data());
  if (!loaded.loadFromData(data, static_cast<int>(bytes.value().size())) || loaded.isNull()) {
    return Status::corrupt(translated(QT_TRANSLATE_NOOP("kratovan::Graphics", "Cannot load the picture %1"), path));
  }
  picture = loaded.convertToFormat(QImage::Format_RGB32);
  return Status::ok();
}

Status requireSize(const std::string& path, const QImage& picture, int width, int height) {
  if (picture.width() >= width && picture.height() >= height) return Status::ok();
  const char* const text = QT_TRANSLATE_NOOP("kratovan::Graphics", "The picture %1 is smaller than %2 x %3 pixels");
  return Status::corrupt(QCoreApplication::translate("kratovan::Graphics", text)
                             .arg(quoted(path))
                             .arg(width)
                             .arg(height)
                             .toStdString());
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

// Whether a pair is drawable by AND and XOR: its mask only black and white,
// with some black, and its image black wherever the mask is white.
bool followsMaskRule(const SpritePair& pair) {
  bool covers = false;
  for (int y = 0; y < pair.mask.height(); ++y) {
    const auto* mask = reinterpret_cast<const std::uint32_t*>(pair.mask.constScanLine(y));
    const auto* image = reinterpret_cast<const std::uint32_t*>(pair.image.constScanLine(y));
    for (int x = 0; x < pair.mask.width(); ++x) {
      const std::uint32_t m = mask[x] & 0xFFFFFFu;
      if (m != 0 && m != 0xFFFFFFu) return false;
      if (m == 0xFFFFFFu && (image[x] & 0xFFFFFFu) != 0) return false;
      covers = covers || m == 0;
    }
  }
  return covers;
}

enum class Mark { Deadlock, HintBox, HintTarget, Selected };

// A plain mark for a sheet that leaves the marks' squares empty (artwork made
// before the marks): the same shapes as our sheet's, drawn without shading.
SpritePair plainMark(Mark mark) {
  SpritePair pair{QImage(kSpriteSide, kSpriteSide, QImage::Format_RGB32),
                  QImage(kSpriteSide, kSpriteSide, QImage::Format_RGB32)};
  pair.image.fill(Qt::black);
  pair.mask.fill(Qt::white);
  const QColor colour = mark == Mark::Deadlock ? QColor(228, 46, 40)
                        : mark == Mark::Selected ? QColor(255, 224, 40)
                                                 : QColor(70, 236, 120);
  QPainterPath path;
  if (mark == Mark::Selected) {
    path.addRect(QRectF(4, 5, 33, 36));
  } else if (mark == Mark::Deadlock) {
    path.moveTo(12, 13);
    path.lineTo(29, 30);
    path.moveTo(29, 13);
    path.lineTo(12, 30);
  } else {
    const QRectF box = mark == Mark::HintBox ? QRectF(4, 5, 33, 36) : QRectF(6, 7, 29, 29);
    for (int corner = 0; corner < 4; ++corner) {
      const QPointF at(corner % 2 ? box.right() : box.left(), corner / 2 ? box.bottom() : box.top());
      const double sx = corner % 2 ? -1 : 1, sy = corner / 2 ? -1 : 1;
      path.moveTo(at + QPointF(0, sy * 7));
      path.lineTo(at);
      path.lineTo(at + QPointF(sx * 7, 0));
    }
  }
  for (auto [picture, ink] : {std::pair{&pair.image, colour}, std::pair{&pair.mask, QColor(Qt::black)}}) {
    QPainter p(picture);
    p.setPen(QPen(ink, mark == Mark::Deadlock ? 5 : 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(path);
    if (mark == Mark::HintTarget) {
      p.setPen(Qt::NoPen);
      p.setBrush(ink);
      p.drawEllipse(QPointF(20.5, 21.5), 5, 5);
    }
  }
  return pair;
}

// The mark's square of the sheet, or the plain mark when the square holds none
// (or lies beyond a sheet of the older, narrower layout).
void cutMark(const QImage& sheet, int column, int row, Mark mark, SpritePair& pair) {
  if (sheet.width() < column * kSheetPitch + kSpriteSide || sheet.height() < (row + 1) * kSheetPitch + kSpriteSide) {
    pair = plainMark(mark);
    return;
  }
  cutPair(sheet, column, row, pair);
  if (!followsMaskRule(pair)) pair = plainMark(mark);
}

}  // namespace

Status Graphics::loadGraphics(const std::string& folder, const std::string& localTitle) {
  releaseGraphics();
  std::string titleFile = folder + "/" + kTitleFile;
  if (!localTitle.empty() && QFileInfo(QString::fromStdString(folder + "/" + localTitle)).isFile())
    titleFile = folder + "/" + localTitle;
  const Status status = loadAll(folder, titleFile);
  if (!status.isOk()) releaseGraphics();
  return status;
}

Status Graphics::loadAll(const std::string& folder, const std::string& titleFile) {
  const std::string sideFile = folder + "/" + kSideFile;
  const std::string backgroundFile = folder + "/" + kBackgroundFile, sheetFile = folder + "/" + kSheetFile;
  if (Status s = loadPicture(sideFile, sidePicture); !s.isOk()) return s;
  if (Status s = loadPicture(titleFile, titlePicture); !s.isOk()) return s;
  if (Status s = requireSize(titleFile, titlePicture, kTitleStripWidth, kTitleStripHeight); !s.isOk()) return s;
  introStrip = titlePicture.copy(0, 0, kTitleStripWidth, kTitleStripHeight);
  paintBlack(titlePicture, kTitleStripWidth, kTitleStripHeight);

  QImage scratch;
  if (Status s = loadPicture(backgroundFile, scratch); !s.isOk()) return s;
  backgroundBitmap = QImage(kBoardBitmapSide, kBoardBitmapSide, QImage::Format_RGB32);
  NearestScaler().scale(scratch, backgroundBitmap);

  QImage sheet;
  if (Status s = loadPicture(sheetFile, sheet); !s.isOk()) return s;
  if (Status s = requireSize(sheetFile, sheet, kSheetMinWidth, kSheetMinHeight); !s.isOk()) return s;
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
  cutMark(sheet, 2, 2, Mark::HintTarget, hintTargetSprite);
  cutMark(sheet, 3, 2, Mark::Deadlock, deadlockSprite);
  cutMark(sheet, 3, 4, Mark::HintBox, hintBoxSprite);
  cutMark(sheet, 4, 4, Mark::Selected, selectedBoxSprite);
}

void Graphics::releaseGraphics() {
  for (QImage* picture : {&titlePicture, &sidePicture, &introStrip, &backgroundBitmap, &workBitmap,
                          &displayBitmap})
    *picture = QImage();
  for (SpritePair* pair : {&wallSprite, &boxSprite, &goalSprite, &boxOnGoalSprite, &markerSprite,
                           &selectedBoxSprite, &deadlockSprite, &hintBoxSprite, &hintTargetSprite})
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
