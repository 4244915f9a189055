#include "ui/skin_board.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "game/level_shape.h"
#include "ui/board_geometry.h"
#include "ui/graphics.h"
#include "ui/nearest_scaler.h"

namespace kratovan {
namespace {

// The marks drawn in code: the solver's colours of the game's own plain marks,
// and a yellow ring for a push target, each with a dark rim so that it reads
// on any skin.
const QColor kDeadlockInk(228, 46, 40);
const QColor kHintInk(70, 236, 120);
const QColor kTargetInk(255, 214, 0);
const QColor kRim(0, 0, 0, 200);

bool at(const std::optional<BoardCell>& cell, int x, int y) { return cell && cell->x == x && cell->y == y; }

// A path stroked twice: a wider dark rim, then the ink.
void strokeMark(QPainter& painter, const QPainterPath& path, const QColor& ink, double width) {
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kRim, width + 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path);
  painter.setPen(QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path);
}

// Corner brackets around box (the hint's marks).
QPainterPath brackets(const QRectF& box) {
  QPainterPath path;
  const double arm = box.width() / 4;
  for (int corner = 0; corner < 4; ++corner) {
    const QPointF c(corner % 2 ? box.right() : box.left(), corner / 2 ? box.bottom() : box.top());
    const double sx = corner % 2 ? -1 : 1, sy = corner / 2 ? -1 : 1;
    path.moveTo(c + QPointF(0, sy * arm));
    path.lineTo(c);
    path.lineTo(c + QPointF(sx * arm, 0));
  }
  return path;
}

void drawCross(QPainter& painter, const QRectF& cell) {
  const QRectF r = cell.adjusted(cell.width() * 0.28, cell.height() * 0.28, -cell.width() * 0.28,
                                 -cell.height() * 0.28);
  QPainterPath path;
  path.moveTo(r.topLeft());
  path.lineTo(r.bottomRight());
  path.moveTo(r.topRight());
  path.lineTo(r.bottomLeft());
  strokeMark(painter, path, kDeadlockInk, std::max(2.0, cell.width() / 9));
}

// A rounded frame just inside the cell: the selected box.
void drawSelection(QPainter& painter, const QRectF& cell) {
  const double inset = cell.width() * 0.07, corner = cell.width() * 0.16;
  QPainterPath path;
  path.addRoundedRect(cell.adjusted(inset, inset, -inset, -inset), corner, corner);
  strokeMark(painter, path, kTargetInk, std::max(2.0, cell.width() / 12));
}

void drawTargetRing(QPainter& painter, const QRectF& cell) {
  const double radius = cell.width() * 0.17;
  QPainterPath path;
  path.addEllipse(cell.center(), radius, radius);
  strokeMark(painter, path, kTargetInk, std::max(2.0, cell.width() / 12));
}

}  // namespace

QRect SkinBoard::cellRect(QSize image, int columns, int rows, int x, int y) {
  if (columns == kBoardSide && rows == kBoardSide) {
    // The cells of the 555-pixel picture scaled to the image, nearest pixel.
    auto edge = [](int cells, int length) { return NearestScaler::firstDestination(cells * kCellPitch, kBoardBitmapSide, length); };
    const int left = edge(x - 1, image.width()), right = edge(x, image.width());
    const int top = edge(y - 1, image.height()), bottom = edge(y, image.height());
    return QRect(left, top, right - left, bottom - top);
  }
  const BoardGeometry geometry = boardGeometry(image, columns, rows);
  return QRect(geometry.board.left() + (x - 1) * geometry.cell, geometry.board.top() + (y - 1) * geometry.cell,
               geometry.cell, geometry.cell);
}

QRect SkinBoard::cell(int x, int y) const {
  if (geometry_.scaledPicture) return cellRect(imageSize_, columns_, rows_, x, y);
  const int side = geometry_.cell;
  return QRect(geometry_.board.left() + (x - 1) * side, geometry_.board.top() + (y - 1) * side, side, side);
}

QRect SkinBoard::draw(const Skin& skin, const GameState& state, const BoardOverlay& overlay, QImage& picture) {
  if (picture.isNull() || skin.tileSize() == 0) return QRect();
  const int columns = state.board.width(), rows = state.board.height();
  std::vector<Look> looks;
  lookAll(state, overlay, looks);
  BoardGeometry geometry = overlay.geometry;
  if (geometry.columns != columns || geometry.rows != rows) geometry = boardGeometry(picture.size(), columns, rows);
  const bool sameCells = geometry.scaledPicture == geometry_.scaledPicture && geometry.cell == geometry_.cell &&
                         geometry.board == geometry_.board;
  bool whole = skin.key() != skinKey_ || picture.size() != imageSize_ || columns != columns_ || rows != rows_ ||
               !sameCells || picture.cacheKey() != pictureKey_ || shown_.size() != looks.size();
  if (skin.key() != skinKey_) scaled_.clear();
  skin_ = &skin;
  skinKey_ = skin.key();
  imageSize_ = picture.size();
  geometry_ = geometry;
  columns_ = columns;
  rows_ = rows;
  std::vector<int> changed;
  if (!whole) {
    for (std::size_t i = 0; i < looks.size(); ++i) {
      if (looks[i] == shown_[i]) continue;
      // A wall that comes or goes changes its neighbours' joins and caps.
      if ((looks[i].code == CellWall) != (shown_[i].code == CellWall)) whole = true;
      changed.push_back(static_cast<int>(i));
    }
  }
  shown_ = std::move(looks);
  QRect area;
  {
    QPainter painter(&picture);
    if (whole) {
      // The image around the cells takes the background, tiled from the
      // board's corner; then every cell.
      const QRect first = cell(1, 1);
      QBrush brush(tilesFor(std::max(1, first.width()))[Skin::Background]);
      brush.setTransform(QTransform::fromTranslate(first.left(), first.top()));
      painter.fillRect(picture.rect(), brush);
      for (int x = 1; x <= columns; ++x) {
        for (int y = 1; y <= rows; ++y) {
          if (cell(x, y).intersects(picture.rect())) drawCell(painter, x, y);
        }
      }
      area = picture.rect();
    } else {
      for (int i : changed) {
        const int x = i / rows + 1, y = i % rows + 1;
        if (!cell(x, y).intersects(picture.rect())) continue;
        drawCell(painter, x, y);
        area = area.united(cell(x, y) & picture.rect());
      }
    }
  }
  pictureKey_ = picture.cacheKey();
  return area;
}

void SkinBoard::lookAll(const GameState& state, const BoardOverlay& overlay, std::vector<Look>& looks) const {
  const BoardMarks& marks = overlay.marks;
  const Board& board = state.board;
  const std::vector<std::uint8_t> outside = outsideFloor(board, state.playerX, state.playerY);
  looks.assign(static_cast<std::size_t>(board.cellCount()), Look{});
  for (int x = 1; x <= board.width(); ++x) {
    for (int y = 1; y <= board.height(); ++y) {
      const int i = board.index(x, y);
      Look& look = looks[static_cast<std::size_t>(i)];
      look.code = board[i];
      look.outside = outside.size() == looks.size() && outside[static_cast<std::size_t>(i)] != 0;
      look.keeper = x == state.playerX && y == state.playerY;
      look.marker = isFreeCell(look.code) && overlay.isPushTarget && overlay.isPushTarget(x, y);
      if (isBoxCell(look.code)) {
        look.selected = at(overlay.selectedBox, x, y);
        look.deadBox = std::any_of(marks.deadBoxes.begin(), marks.deadBoxes.end(),
                                   [x, y](const BoardCell& dead) { return dead.x == x && dead.y == y; });
        look.hintBox = at(marks.hintBox, x, y);
      }
      look.hintTarget = isFreeCell(look.code) && at(marks.hintTarget, x, y);
    }
  }
}

const SkinBoard::Tiles& SkinBoard::tilesFor(int side) {
  auto found = scaled_.find(side);
  if (found != scaled_.end()) return found->second;
  Tiles tiles;
  const Qt::TransformationMode mode = skin_->smooth() ? Qt::SmoothTransformation : Qt::FastTransformation;
  for (int t = 0; t < Skin::kTileCount; ++t) {
    const QImage& tile = skin_->tile(static_cast<Skin::Tile>(t));
    tiles[static_cast<std::size_t>(t)] =
        tile.size() == QSize(side, side) ? tile : tile.scaled(side, side, Qt::IgnoreAspectRatio, mode);
  }
  return scaled_.emplace(side, std::move(tiles)).first->second;
}

bool SkinBoard::isWall(int x, int y) const {
  if (x < 1 || y < 1 || x > columns_ || y > rows_) return false;
  return shown_[static_cast<std::size_t>((x - 1) * rows_ + (y - 1))].code == CellWall;
}

void SkinBoard::drawCell(QPainter& painter, int x, int y) {
  const QRect square = cell(x, y);
  if (square.isEmpty()) return;
  const Look& look = shown_[static_cast<std::size_t>((x - 1) * rows_ + (y - 1))];
  const int side = std::max(square.width(), square.height());
  const Tiles& tiles = tilesFor(side);
  auto tile = [&](Skin::Tile which) { painter.drawImage(square.topLeft(), tiles[which], QRect(0, 0, square.width(), square.height())); };
  painter.save();
  painter.setClipRect(square);
  painter.fillRect(square, Qt::black);
  tile(look.code == CellWall || look.outside ? Skin::Background : Skin::Floor);
  switch (look.code) {
    case CellWall: drawWall(painter, tiles, square, x, y); break;
    case CellGoal: tile(Skin::Goal); break;
    case CellBox: tile(Skin::Box); break;
    case CellBoxOnGoal:
      tile(Skin::Goal);
      tile(Skin::BoxOnGoal);
      break;
    default: break;  // floor and unknown codes: the floor shows
  }
  if (look.keeper) tile(look.code == CellGoal ? Skin::KeeperOnGoal : Skin::Keeper);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF area(square);
  if (look.selected) drawSelection(painter, area);
  if (look.deadBox) drawCross(painter, area);
  if (look.hintBox) strokeMark(painter, brackets(area.adjusted(side * 0.1, side * 0.1, -side * 0.1, -side * 0.1)), kHintInk, std::max(2.0, side / 12.0));
  if (look.marker) drawTargetRing(painter, area);
  if (look.hintTarget) strokeMark(painter, brackets(area.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2)), kHintInk, std::max(2.0, side / 12.0));
  painter.setRenderHint(QPainter::Antialiasing, false);
  drawCaps(painter, x, y);
  painter.restore();
}

// Each quarter of a wall cell takes the same quarter of the tile its two
// neighbours on that side call for: both walls, the joined tile; only the one
// beside it, the horizontal tile; only the one above or below, the vertical
// tile; neither, the tile of a wall alone.
void SkinBoard::drawWall(QPainter& painter, const Tiles& tiles, const QRect& cell, int x, int y) {
  const int w = cell.width(), h = cell.height();
  const int halfW = w / 2, halfH = h / 2;
  for (int quarter = 0; quarter < 4; ++quarter) {
    const bool right = quarter % 2 != 0, below = quarter / 2 != 0;
    const bool side = isWall(right ? x + 1 : x - 1, y);
    const bool vertical = isWall(x, below ? y + 1 : y - 1);
    const Skin::Tile which = side && vertical ? Skin::WallJoined
                             : side           ? Skin::WallHorizontal
                             : vertical       ? Skin::WallVertical
                                              : Skin::WallAlone;
    const QRect source(right ? halfW : 0, below ? halfH : 0, right ? w - halfW : halfW, below ? h - halfH : halfH);
    painter.drawImage(cell.topLeft() + source.topLeft(), tiles[which], source);
  }
}

// The caps over the corners of this cell where four walls meet, each centred
// on its corner; only the part inside the painter's clip is drawn.
void SkinBoard::drawCaps(QPainter& painter, int x, int y) {
  if (!skin_->seamlessWalls()) return;
  for (int cx = x - 1; cx <= x; ++cx) {
    for (int cy = y - 1; cy <= y; ++cy) {
      if (!isWall(cx, cy) || !isWall(cx + 1, cy) || !isWall(cx, cy + 1) || !isWall(cx + 1, cy + 1)) continue;
      const QRect home = cell(cx, cy);
      const QRect next = cell(cx + 1, cy + 1);
      const int side = home.width();
      const QPoint corner = next.topLeft();
      painter.drawImage(QRect(corner - QPoint(side / 2, side / 2), QSize(side, side)), tilesFor(side)[Skin::WallCap]);
    }
  }
}

}  // namespace kratovan
