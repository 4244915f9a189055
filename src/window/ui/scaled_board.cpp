#include "ui/scaled_board.h"

#include <algorithm>
#include <cstring>

#include "ui/palette.h"
#include "ui/sprite_scale.h"

namespace kratovan {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

QImage scaledImage(const QImage& source, int side) { return scaledPicture(source, side, side); }

bool usable(const QImage& image) { return !image.isNull() && image.format() == QImage::Format_RGB32; }

// The edges of a QRect are inclusive, hence the + 1 below. An empty area, such as the strip above
// a board that starts at the top row, has its bottom above its top, so nothing is written.
void fillRect(QImage& picture, const QRect& area, std::uint32_t colour) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(picture.scanLine(y));
    std::fill(row + area.left(), row + area.right() + 1, colour);
  }
}

}  // namespace

QRect ScaledBoard::draw(const Graphics& graphics, const GameState& state, const BoardOverlay& overlay,
                        QImage& picture) {
  if (!usable(picture)) return QRect();
  const BoardGeometry& geometry = overlay.geometry;
  const bool sameCells = geometry.board == geometry_.board && geometry.columns == geometry_.columns &&
                         geometry.rows == geometry_.rows;
  const bool artworkChanged = graphics.backgroundBitmap.cacheKey() != artworkKey_;
  if (!prepare(graphics, geometry)) return QRect();
  const int columns = geometry.columns, rows = geometry.rows;
  const std::size_t cells = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
  QRect changed;
  if (!sameCells || artworkChanged || picture.cacheKey() != pictureKey_ || shown_.size() != cells) {
    // Drawn over, resized or new: everything, the navy around the cells first.
    const QRect board = geometry.board & picture.rect();
    const QRect all = picture.rect();
    const std::uint32_t navy = palette::kPanelNavy.rgb() | kOpaque;
    fillRect(picture, QRect(QPoint(0, 0), QPoint(all.right(), board.top() - 1)) & all, navy);
    fillRect(picture, QRect(QPoint(0, board.bottom() + 1), all.bottomRight()) & all, navy);
    fillRect(picture, QRect(QPoint(0, board.top()), QPoint(board.left() - 1, board.bottom())) & all, navy);
    fillRect(picture, QRect(QPoint(board.right() + 1, board.top()), QPoint(all.right(), board.bottom())) & all, navy);
    shown_.assign(cells, Look{});
    for (int x = 1; x <= columns; ++x) {
      for (int y = 1; y <= rows; ++y) shown_[static_cast<std::size_t>((x - 1) * rows + (y - 1))] =
          lookOf(state, overlay, x, y);
    }
    drawCells(picture, 1, 1, columns, rows);
    changed = picture.rect();
  } else {
    int x0 = columns + 1, x1 = 0, y0 = rows + 1, y1 = 0;
    for (int x = 1; x <= columns; ++x) {
      for (int y = 1; y <= rows; ++y) {
        const Look look = lookOf(state, overlay, x, y);
        Look& shown = shown_[static_cast<std::size_t>((x - 1) * rows + (y - 1))];
        if (look == shown) continue;
        shown = look;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
    }
    if (x1 == 0) return QRect();
    // A sprite reaches into the cells beside its own: those are drawn again too.
    x0 = std::max(1, x0 - 1), y0 = std::max(1, y0 - 1);
    x1 = std::min(columns, x1 + 1), y1 = std::min(rows, y1 + 1);
    drawCells(picture, x0, y0, x1, y1);
    changed = cellRect(x0, y0).united(cellRect(x1, y1)) & picture.rect();
  }
  pictureKey_ = picture.cacheKey();
  return changed;
}

bool ScaledBoard::prepare(const Graphics& graphics, const BoardGeometry& geometry) {
  if (!usable(graphics.backgroundBitmap) || !usable(graphics.wallSprite.image)) return false;
  const qint64 key = graphics.backgroundBitmap.cacheKey();
  const bool ready = key == artworkKey_ && geometry.cell == geometry_.cell && !tiles_.isNull();
  geometry_ = geometry;
  if (ready) return true;
  const int cell = geometry.cell;
  tiles_ = scaledImage(graphics.backgroundBitmap, kBoardSide * cell);
  const int side = scaledLength(kSpriteSide, cell);
  auto scaled = [side](const SpritePair& pair) { return Sprite{scaledImage(pair.image, side), scaledImage(pair.mask, side)}; };
  wall_ = scaled(graphics.wallSprite);
  box_ = scaled(graphics.boxSprite);
  goal_ = scaled(graphics.goalSprite);
  boxOnGoal_ = scaled(graphics.boxOnGoalSprite);
  marker_ = scaled(graphics.markerSprite);
  selected_ = scaled(graphics.selectedBoxSprite);
  deadBox_ = scaled(graphics.deadlockSprite);
  hintBox_ = scaled(graphics.hintBoxSprite);
  hintTarget_ = scaled(graphics.hintTargetSprite);
  for (std::size_t f = 0; f < 4; ++f) {
    keepers_[f] = scaled(graphics.keeperSprites[f]);
    blinks_[f] = scaled(graphics.blinkSprites[f]);
  }
  spriteOffsetLeft_ = scaledLength(kSpriteLeft, cell);
  spriteOffsetUp_ = scaledLength(kSpriteUp, cell);
  artworkKey_ = key;
  shown_.clear();
  return true;
}

ScaledBoard::Look ScaledBoard::lookOf(const GameState& state, const BoardOverlay& overlay, int x, int y) const {
  const BoardMarks& marks = overlay.marks;
  Look look;
  look.code = cellAt(state.board, x, y);
  if (x == state.playerX && y == state.playerY && state.facing >= 1 && state.facing <= 4) {
    look.keeper = static_cast<std::uint8_t>(state.facing + (overlay.eyesOpen ? 0 : 4));
  }
  look.marker = isFreeCell(look.code) && overlay.isPushTarget && overlay.isPushTarget(x, y);
  const std::size_t index = static_cast<std::size_t>(state.board.index(x, y));
  look.outside = index < overlay.outside.size() && overlay.outside[index] != 0 && look.code == CellFloor &&
                 look.keeper == 0;
  const auto at = [x, y](const std::optional<BoardCell>& cell) { return cell && cell->x == x && cell->y == y; };
  if (isBoxCell(look.code)) {
    look.selected = at(overlay.selectedBox);
    look.deadBox = std::any_of(marks.deadBoxes.begin(), marks.deadBoxes.end(),
                               [x, y](const BoardCell& dead) { return dead.x == x && dead.y == y; });
    look.hintBox = at(marks.hintBox);
  }
  look.hintTarget = isFreeCell(look.code) && at(marks.hintTarget);
  return look;
}

QRect ScaledBoard::cellRect(int x, int y) const {
  const int cell = geometry_.cell;
  return QRect(geometry_.board.left() + (x - 1) * cell, geometry_.board.top() + (y - 1) * cell, cell, cell);
}

void ScaledBoard::drawCells(QImage& picture, int x0, int y0, int x1, int y1) const {
  const QRect clip = cellRect(x0, y0).united(cellRect(x1, y1)) & picture.rect();
  const int cell = geometry_.cell;
  uchar* bits = picture.bits();
  const qsizetype stride = picture.bytesPerLine();
  const uchar* tileBits = tiles_.constBits();
  const qsizetype tileStride = tiles_.bytesPerLine();
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) {
      const QRect square = cellRect(x, y);
      const QRect target = square & clip;
      if (target.isEmpty()) continue;
      if (shown_[static_cast<std::size_t>((x - 1) * geometry_.rows + (y - 1))].outside) {
        fillRect(picture, target, palette::kPanelNavy.rgb() | kOpaque);
        continue;
      }
      // The cell's floor tile, from the same place of its tile.
      const int tileLeft = ((x - 1) % kBoardSide) * cell + (target.left() - square.left());
      const int tileTop = ((y - 1) % kBoardSide) * cell + (target.top() - square.top());
      const std::size_t rowBytes = static_cast<std::size_t>(target.width()) * sizeof(std::uint32_t);
      for (int row = 0; row < target.height(); ++row) {
        std::memcpy(bits + (target.top() + row) * stride + target.left() * 4,
                    tileBits + (tileTop + row) * tileStride + tileLeft * 4, rowBytes);
      }
    }
  }
  // Every sprite that reaches into the cells drawn: those of the cells beside them too.
  for (int x = std::max(1, x0 - 1); x <= std::min(geometry_.columns, x1 + 1); ++x) {
    for (int y = std::max(1, y0 - 1); y <= std::min(geometry_.rows, y1 + 1); ++y) {
      const Look& look = shown_[static_cast<std::size_t>((x - 1) * geometry_.rows + (y - 1))];
      switch (look.code) {
        case CellWall: drawSprite(picture, wall_, x, y, clip); break;
        case CellBox: drawSprite(picture, box_, x, y, clip); break;
        case CellGoal: drawSprite(picture, goal_, x, y, clip); break;
        case CellBoxOnGoal:
          drawSprite(picture, goal_, x, y, clip);
          drawSprite(picture, boxOnGoal_, x, y, clip);
          break;
        default: break;  // floor and unknown codes: the floor shows
      }
      if (look.selected) drawSprite(picture, selected_, x, y, clip);
      if (look.deadBox) drawSprite(picture, deadBox_, x, y, clip);
      if (look.hintBox) drawSprite(picture, hintBox_, x, y, clip);
      if (look.keeper >= 1 && look.keeper <= 4) drawSprite(picture, keepers_[look.keeper - 1u], x, y, clip);
      if (look.keeper >= 5) drawSprite(picture, blinks_[look.keeper - 5u], x, y, clip);
      if (look.marker) drawSprite(picture, marker_, x, y, clip);
      if (look.hintTarget) drawSprite(picture, hintTarget_, x, y, clip);
    }
  }
}

// AND with the mask, then XOR with the image, as on the 555-pixel picture; the
// sprite stays inside the cells drawn (clip) and inside the board's cells.
void ScaledBoard::drawSprite(QImage& picture, const Sprite& sprite, int x, int y, const QRect& clip) const {
  const QRect cell = cellRect(x, y);
  const int ox = cell.left() - spriteOffsetLeft_, oy = cell.top() - spriteOffsetUp_;
  // At a cell of 20 pixels the sprite of cell (1, 1) starts 1 pixel left of the board and 2 above
  // it; the intersection cuts that part off.
  const QRect area = QRect(ox, oy, sprite.image.width(), sprite.image.height()) & clip & geometry_.board;
  uchar* bits = picture.bits();
  const qsizetype stride = picture.bytesPerLine();
  for (int row = area.top(); row <= area.bottom(); ++row) {
    auto* out = reinterpret_cast<std::uint32_t*>(bits + row * stride);
    // Both row pointers are moved back by ox so that picture columns can index them: column ox
    // reads sprite pixel 0. area lies within the sprite, so the reads stay inside its row.
    const auto* mask = reinterpret_cast<const std::uint32_t*>(sprite.mask.constScanLine(row - oy)) - ox;
    const auto* image = reinterpret_cast<const std::uint32_t*>(sprite.image.constScanLine(row - oy)) - ox;
    for (int column = area.left(); column <= area.right(); ++column) {
      // A white mask pixel with a black image pixel keeps what is there; a black mask pixel puts
      // the image pixel in its place. XOR of two 0xFF alpha bytes gives 0, so the alpha is set
      // again.
      out[column] = ((out[column] & mask[column]) ^ image[column]) | kOpaque;
    }
  }
}

}  // namespace kratovan
