#include "ui/skin.h"

#include <QCoreApplication>
#include <QFile>
#include <atomic>

#include "io/input_file.h"

namespace kratovan {
namespace {

// Where each tile sits in the 4 x 4 grid, as (column, row).
constexpr int kPlaces[Skin::kTileCount][2] = {
    {0, 0}, {1, 0}, {2, 0},          // floor, keeper, box
    {0, 1}, {1, 1}, {2, 1},          // goal, keeper on goal, box on goal
    {0, 2}, {1, 2}, {2, 2}, {3, 2},  // walls joined, horizontal, cap, background
    {0, 3}, {1, 3},                  // wall vertical, alone
};

std::atomic<qint64> nextKey{1};

}  // namespace

Result<Skin> Skin::load(const QString& path) {
  const auto bytes = readInputFile(QFile::encodeName(path).toStdString(), kMaxInputSize, InputKind::kRegularFile);
  if (!bytes.isOk()) return bytes.status();
  QImage picture;
  const auto* data = reinterpret_cast<const uchar*>(bytes.value().data());
  if (!picture.loadFromData(data, static_cast<int>(bytes.value().size())) || picture.isNull()) {
    return Status::corrupt(
        QCoreApplication::translate("Skin", "The skin \"%1\" is not a picture that can be read (PNG or BMP).")
            .arg(path)
            .toStdString());
  }
  return fromImage(picture, path);
}

Result<Skin> Skin::fromImage(const QImage& picture, const QString& name) {
  const int width = picture.width(), height = picture.height();
  const int tile = width / 4;
  if (width % 4 != 0 || (height != width && height != 2 * width)) {
    return Status::corrupt(
        QCoreApplication::translate("Skin",
                                    "The skin \"%1\" is %2 x %3 pixels: a skin is a picture of 4 x 4 square tiles, "
                                    "as wide as it is high.")
            .arg(name)
            .arg(width)
            .arg(height)
            .toStdString());
  }
  if (tile < kMinTileSize || tile > kMaxTileSize) {
    return Status::corrupt(QCoreApplication::translate(
                               "Skin", "The skin \"%1\" has tiles of %2 pixels; tiles of %3 to %4 pixels can be used.")
                               .arg(name)
                               .arg(tile)
                               .arg(kMinTileSize)
                               .arg(kMaxTileSize)
                               .toStdString());
  }
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  Skin skin;
  skin.tileSize_ = tile;
  for (int t = 0; t < kTileCount; ++t) {
    skin.tiles_[t] = argb.copy(kPlaces[t][0] * tile, kPlaces[t][1] * tile, tile, tile);
  }
  const QImage& joined = skin.tiles_[WallJoined];
  skin.seamless_ = joined != skin.tiles_[WallHorizontal] || joined != skin.tiles_[WallVertical] ||
                   joined != skin.tiles_[WallAlone];
  skin.key_ = nextKey++;
  return skin;
}

}  // namespace kratovan
