#include "editor/editor_picture.h"

#include <QPainter>
#include <algorithm>

#include "ui/palette.h"
#include "ui/sprite_scale.h"

namespace kratovan {
namespace {

// The pair as one picture: the image where the mask is black, clear where it
// is white (the artwork's image is black there, so the XOR leaves the ground).
QImage spriteOf(const SpritePair& pair, int side) {
  const QImage image = scaledPicture(pair.image, side, side);
  const QImage mask = scaledPicture(pair.mask, side, side);
  QImage sprite(side, side, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < side; ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(sprite.scanLine(y));
    for (int x = 0; x < side; ++x) out[x] = qGray(m[x]) >= 128 ? 0u : (in[x] | 0xFF000000u);
  }
  return sprite;
}

bool flagged(const std::vector<std::uint8_t>* flags, int index) {
  return flags && static_cast<std::size_t>(index) < flags->size() && (*flags)[static_cast<std::size_t>(index)];
}

}  // namespace

std::optional<QPoint> EditorGeometry::cellAt(QPoint pixel) const {
  if (cell <= 0) return std::nullopt;
  const QPoint at = pixel - origin;
  if (at.x() < 0 || at.y() < 0) return std::nullopt;
  const int x = at.x() / cell, y = at.y() / cell;
  if (x > columns + 1 || y > rows + 1) return std::nullopt;
  return QPoint(x, y);
}

EditorGeometry editorGeometry(QSize picture, int columns, int rows, int maxCell) {
  EditorGeometry geometry;
  geometry.columns = std::max(columns, 1);
  geometry.rows = std::max(rows, 1);
  const int across = geometry.columns + 2, down = geometry.rows + 2;
  geometry.cell = std::clamp(std::min(picture.width() / across, picture.height() / down), 1, maxCell);
  geometry.origin = QPoint((picture.width() - across * geometry.cell) / 2, (picture.height() - down * geometry.cell) / 2);
  return geometry;
}

void EditorPicture::prepare(const Graphics& graphics, int cell) {
  const qint64 key = graphics.backgroundBitmap.cacheKey();
  if (sprites_.cell == cell && sprites_.artworkKey == key) return;
  sprites_.cell = cell;
  sprites_.artworkKey = key;
  sprites_.tiles = graphics.backgroundBitmap.isNull()
                       ? QImage()
                       : scaledPicture(graphics.backgroundBitmap, kBoardSide * cell, kBoardSide * cell);
  const int side = std::max(1, scaledLength(kSpriteSide, cell));
  auto sprite = [side](const SpritePair& pair) { return pair.image.isNull() ? QImage() : spriteOf(pair, side); };
  sprites_.wall = sprite(graphics.wallSprite);
  sprites_.box = sprite(graphics.boxSprite);
  sprites_.goal = sprite(graphics.goalSprite);
  sprites_.boxOnGoal = sprite(graphics.boxOnGoalSprite);
  for (std::size_t f = 0; f < 4; ++f) sprites_.keepers[f] = sprite(graphics.keeperSprites[f]);
  sprites_.left = scaledLength(kSpriteLeft, cell);
  sprites_.up = scaledLength(kSpriteUp, cell);
}

EditorGeometry EditorPicture::draw(const Graphics& graphics, const EditorScene& scene, QImage& picture) {
  if (!scene.board || picture.isNull()) return {};
  const Board& board = *scene.board;
  const EditorGeometry geometry = editorGeometry(picture.size(), board.width(), board.height());
  const int cell = geometry.cell;
  prepare(graphics, cell);
  QPainter painter(&picture);
  painter.fillRect(picture.rect(), palette::kPanelNavy);
  // The ring to grow into: empty cells outlined in the buttons' navy.
  if (scene.ring) {
    painter.setPen(palette::kButtonNavy);
    auto ringCell = [&](int x, int y) { painter.drawRect(geometry.cellRect(x, y).adjusted(0, 0, -1, -1)); };
    for (int x = 0; x <= board.width() + 1; ++x) ringCell(x, 0), ringCell(x, board.height() + 1);
    for (int y = 1; y <= board.height(); ++y) ringCell(0, y), ringCell(board.width() + 1, y);
  }
  // Every cell on its floor tile, as the game draws its board; floor outside
  // the keeper's area is veiled in navy, so that the level's outline reads.
  const bool haveKeeper = onBoard(board, scene.keeperX, scene.keeperY);
  const QColor veil(palette::kPanelNavy.red(), palette::kPanelNavy.green(), palette::kPanelNavy.blue(), 170);
  for (int x = 1; x <= board.width(); ++x) {
    for (int y = 1; y <= board.height(); ++y) {
      const int i = board.index(x, y);
      const QRect r = geometry.cellRect(x, y);
      if (sprites_.tiles.isNull()) {
        painter.fillRect(r, palette::kTeal);
      } else {
        painter.drawImage(r.topLeft(), sprites_.tiles,
                          QRect(((x - 1) % kBoardSide) * cell, ((y - 1) % kBoardSide) * cell, cell, cell));
      }
      if (board[i] == CellFloor && !(haveKeeper && flagged(scene.inside, i))) painter.fillRect(r, veil);
    }
  }
  // The sprites, column by column: a sprite reaches into the cells beside it.
  auto drawSprite = [&](const QImage& sprite, int x, int y) {
    if (sprite.isNull()) return;
    const QRect r = geometry.cellRect(x, y);
    painter.drawImage(r.left() - sprites_.left, r.top() - sprites_.up, sprite);
  };
  const int mark = std::max(1, cell / 10);
  QPen cross(palette::kLightRed, mark, Qt::SolidLine, Qt::SquareCap);
  for (int x = 1; x <= board.width(); ++x) {
    for (int y = 1; y <= board.height(); ++y) {
      const int i = board.index(x, y);
      switch (board[i]) {
        case CellWall: drawSprite(sprites_.wall, x, y); break;
        case CellBox: drawSprite(sprites_.box, x, y); break;
        case CellGoal: drawSprite(sprites_.goal, x, y); break;
        case CellBoxOnGoal:
          drawSprite(sprites_.goal, x, y);
          drawSprite(sprites_.boxOnGoal, x, y);
          break;
        default: break;
      }
      if (haveKeeper && x == scene.keeperX && y == scene.keeperY) {
        drawSprite(sprites_.keepers[static_cast<std::size_t>(std::clamp(scene.facing, 1, 4) - 1)], x, y);
      }
      if (flagged(scene.dead, i) && board[i] != CellWall) {
        const QRect r = geometry.cellRect(x, y);
        const int inset = cell / 3;
        painter.setPen(cross);
        painter.drawLine(r.left() + inset, r.top() + inset, r.right() - inset, r.bottom() - inset);
        painter.drawLine(r.left() + inset, r.bottom() - inset, r.right() - inset, r.top() + inset);
      }
    }
  }
  return geometry;
}

}  // namespace kratovan
