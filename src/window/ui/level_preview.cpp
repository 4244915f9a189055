#include "ui/level_preview.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "ui/palette.h"
#include "ui/sprite_scale.h"

namespace kratovan {
namespace {

constexpr int kKeeperFacingDown = 2;
constexpr std::uint32_t kOpaque = 0xFF000000u;

QImage scaledImage(const QImage& source, int side) { return scaledPicture(source, side, side); }

bool usable(const QImage& image) { return !image.isNull() && image.format() == QImage::Format_RGB32; }

}  // namespace

int LevelPreview::cellToFit(const LevelPicture& picture, QSize size) {
  if (picture.width < 1 || picture.height < 1) return 1;
  const int cell = std::min(size.width() / picture.width, size.height() / picture.height);
  return std::clamp(cell, 1, kMaxCell);
}

const LevelPreview::Art* LevelPreview::artAt(int cell) {
  if (!usable(graphics_.backgroundBitmap) || !usable(graphics_.wallSprite.image)) return nullptr;
  if (graphics_.backgroundBitmap.cacheKey() != artworkKey_) {
    art_.clear();
    artworkKey_ = graphics_.backgroundBitmap.cacheKey();
  }
  const auto known = art_.find(cell);
  if (known != art_.end()) return &known->second;
  Art art;
  art.tiles = scaledImage(graphics_.backgroundBitmap, kBoardSide * cell);
  const int side = scaledLength(kSpriteSide, cell);
  auto scaled = [side](const SpritePair& pair) { return Sprite{scaledImage(pair.image, side), scaledImage(pair.mask, side)}; };
  art.wall = scaled(graphics_.wallSprite);
  art.box = scaled(graphics_.boxSprite);
  art.goal = scaled(graphics_.goalSprite);
  art.boxOnGoal = scaled(graphics_.boxOnGoalSprite);
  art.keeper = scaled(graphics_.keeperSprites[kKeeperFacingDown]);
  art.offsetLeft = scaledLength(kSpriteLeft, cell);
  art.offsetUp = scaledLength(kSpriteUp, cell);
  return &art_.emplace(cell, std::move(art)).first->second;
}

// AND with the mask, then XOR with the image, clipped to the picture.
void LevelPreview::drawSprite(QImage& image, const Sprite& sprite, int left, int top) {
  const QRect area = QRect(left, top, sprite.image.width(), sprite.image.height()) & image.rect();
  for (int row = area.top(); row <= area.bottom(); ++row) {
    auto* out = reinterpret_cast<std::uint32_t*>(image.scanLine(row));
    const auto* mask = reinterpret_cast<const std::uint32_t*>(sprite.mask.constScanLine(row - top)) - left;
    const auto* ink = reinterpret_cast<const std::uint32_t*>(sprite.image.constScanLine(row - top)) - left;
    for (int column = area.left(); column <= area.right(); ++column) {
      out[column] = ((out[column] & mask[column]) ^ ink[column]) | kOpaque;
    }
  }
}

QImage LevelPreview::draw(const LevelPicture& picture, int cell) {
  cell = std::clamp(cell, 1, kMaxCell);
  if (picture.width < 1 || picture.height < 1) return QImage();
  const Art* art = artAt(cell);
  if (!art) return QImage();
  QImage image(picture.width * cell, picture.height * cell, QImage::Format_RGB32);
  const std::uint32_t navy = palette::kPanelNavy.rgb() | kOpaque;
  const std::size_t rowBytes = static_cast<std::size_t>(cell) * sizeof(std::uint32_t);
  for (int x = 1; x <= picture.width; ++x) {
    for (int y = 1; y <= picture.height; ++y) {
      const int left = (x - 1) * cell, top = (y - 1) * cell;
      if (picture.outsideAt(x, y)) {
        for (int row = 0; row < cell; ++row) {
          auto* out = reinterpret_cast<std::uint32_t*>(image.scanLine(top + row)) + left;
          std::fill(out, out + cell, navy);
        }
        continue;
      }
      const int tileLeft = ((x - 1) % kBoardSide) * cell, tileTop = ((y - 1) % kBoardSide) * cell;
      for (int row = 0; row < cell; ++row) {
        std::memcpy(image.scanLine(top + row) + left * 4, art->tiles.constScanLine(tileTop + row) + tileLeft * 4,
                    rowBytes);
      }
    }
  }
  for (int x = 1; x <= picture.width; ++x) {
    for (int y = 1; y <= picture.height; ++y) {
      const int left = (x - 1) * cell - art->offsetLeft, top = (y - 1) * cell - art->offsetUp;
      switch (picture.cell(x, y)) {
        case CellWall: drawSprite(image, art->wall, left, top); break;
        case CellBox: drawSprite(image, art->box, left, top); break;
        case CellGoal: drawSprite(image, art->goal, left, top); break;
        case CellBoxOnGoal:
          drawSprite(image, art->goal, left, top);
          drawSprite(image, art->boxOnGoal, left, top);
          break;
        default: break;
      }
      if (x == picture.keeperX && y == picture.keeperY) drawSprite(image, art->keeper, left, top);
    }
  }
  return image;
}

}  // namespace kratovan
