#include "ui/board_renderer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "game/level_shape.h"

namespace kratovan {

namespace {

constexpr int kSpriteLeft = 2;  // a sprite starts 2 pixels left of its cell
constexpr int kSpriteUp = 3;    // and 3 pixels above it
constexpr std::uint32_t kOpaque = 0xFF000000u;

// The keeper sprites are indexed by facing - 1, so a facing outside 1 to 4 leaves the keeper
// undrawn.
bool validFacing(int facing) { return facing >= 1 && facing <= 4; }

bool isCell(const std::optional<BoardCell>& cell, int x, int y) { return cell && cell->x == x && cell->y == y; }

// Bounding box of the pixels inside area where a and b differ; empty if none.
QRect changedArea(const QImage& a, const QImage& b, const QRect& area) {
  // left and right start just outside the area on the opposite sides, so the first differing row
  // sets both; top stays -1 while no row differs.
  int left = area.right() + 1, right = area.left() - 1, top = -1, bottom = -1;
  const std::size_t rowBytes = static_cast<std::size_t>(area.width()) * sizeof(std::uint32_t);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto* pa = reinterpret_cast<const std::uint32_t*>(a.constScanLine(y)) + area.left();
    const auto* pb = reinterpret_cast<const std::uint32_t*>(b.constScanLine(y)) + area.left();
    if (std::memcmp(pa, pb, rowBytes) == 0) continue;
    if (top < 0) top = y;
    bottom = y;
    // memcmp found a difference in this row, so both scans stop inside it without a bounds check.
    int first = 0;
    while (pa[first] == pb[first]) ++first;
    int last = area.width() - 1;
    while (pa[last] == pb[last]) --last;
    left = std::min(left, area.left() + first);
    right = std::max(right, area.left() + last);
  }
  if (top < 0) return QRect();
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

void copyArea(const QImage& from, QImage& to, const QRect& area) {
  const std::size_t rowBytes = static_cast<std::size_t>(area.width()) * sizeof(std::uint32_t);
  uchar* bits = to.bits();
  const qsizetype stride = to.bytesPerLine();
  for (int y = area.top(); y <= area.bottom(); ++y)
    std::memcpy(bits + y * stride + area.left() * 4, from.constScanLine(y) + area.left() * 4, rowBytes);
}

}  // namespace

// The renderer keeps references to all three objects, so they must outlive it.
BoardRenderer::BoardRenderer(Graphics& graphics, ImageView& boardImage, const GameState& state,
                             std::function<bool(int, int)> isPushTarget)
    : graphics_(graphics), boardImage_(boardImage), state_(state), isPushTarget_(std::move(isPushTarget)) {}

void BoardRenderer::redrawBoard(bool eyesOpen) {
  if (skin_) return redrawSkinBoard();
  if (state_.board.width() != kBoardSide || state_.board.height() != kBoardSide) {
    redrawScaledBoard(eyesOpen);
    return;
  }
  graphics_.resetWorkBitmap();
  const auto& keepers = eyesOpen ? graphics_.keeperSprites : graphics_.blinkSprites;
  const BoardMarks marks = marks_ ? marks_() : BoardMarks();
  const std::optional<BoardCell> selected = selected_ ? selected_() : std::nullopt;
  for (int x = 1; x <= kBoardSide; ++x) {
    for (int y = 1; y <= kBoardSide; ++y) {
      const int px = (x - 1) * kCellPitch;
      const int py = (y - 1) * kCellPitch;
      const std::uint8_t code = cellAt(state_.board, x, y);
      drawCellContent(px, py, code);
      if (isBoxCell(code)) drawBoxMarks(px, py, BoardCell{x, y}, marks, selected);
      if (x == state_.playerX && y == state_.playerY && validFacing(state_.facing))
        drawSprite(px, py, keepers[static_cast<std::size_t>(state_.facing - 1)]);
      if (isFreeCell(code) && isPushTarget_ && isPushTarget_(x, y))
        drawSprite(px, py, graphics_.markerSprite);
      if (isFreeCell(code) && isCell(marks.hintTarget, x, y)) drawSprite(px, py, graphics_.hintTargetSprite);
    }
  }
  showBoardArea(0, 0, kBoardBitmapSide, kBoardBitmapSide);
}

// A board of another size is drawn straight onto the board image, its artwork
// scaled to its cells; the work and display bitmaps keep the last 15 x 15 board.
void BoardRenderer::redrawScaledBoard(bool eyesOpen) {
  preparePicture();
  const Board& board = state_.board;
  if (shapeStale_) {
    outside_ = outsideFloor(board, state_.playerX, state_.playerY);
    shapeStale_ = false;
  }
  BoardOverlay overlay = followedOverlay();
  overlay.outside = outside_;
  overlay.eyesOpen = eyesOpen;
  const QRect changed = scaled_.draw(graphics_, state_, overlay, boardImage_.picture());
  if (!changed.isEmpty()) boardImage_.update(changed);
}

// The view scrolled to keep the keeper in it, and what the board shows over
// its cells there: the targets, the solver's marks, the selection.
BoardOverlay BoardRenderer::followedOverlay() {
  const Board& board = state_.board;
  zoom_.follow(boardImage_.size(), board.width(), board.height(), state_.playerX, state_.playerY);
  BoardOverlay overlay;
  overlay.geometry = geometry();
  overlay.isPushTarget = isPushTarget_;
  overlay.marks = marks_ ? marks_() : BoardMarks();
  overlay.selectedBox = selected_ ? selected_() : std::nullopt;
  return overlay;
}

void BoardRenderer::levelChanged() {
  shapeStale_ = true;
  zoom_.recentre();
}

BoardGeometry BoardRenderer::geometry() const {
  return zoom_.geometry(boardImage_.size(), state_.board.width(), state_.board.height());
}

bool BoardRenderer::zoomIn() {
  if (!zoom_.zoomIn(boardImage_.size(), state_.board.width(), state_.board.height())) return false;
  redrawBoard(!eyesClosed_);
  return true;
}

bool BoardRenderer::zoomOut() {
  if (!zoom_.zoomOut(boardImage_.size(), state_.board.width(), state_.board.height())) return false;
  redrawBoard(!eyesClosed_);
  return true;
}

bool BoardRenderer::zoomFit() {
  if (!zoom_.fit()) return false;
  redrawBoard(!eyesClosed_);
  return true;
}

// With a skin every board is drawn by the skin's board, zoomed and scrolled
// like the artwork's large boards, so that the mouse finds the cells it shows.
void BoardRenderer::redrawSkinBoard() {
  preparePicture();
  const QRect changed = skinBoard_.draw(*skin_, state_, followedOverlay(), boardImage_.picture());
  if (!changed.isEmpty()) boardImage_.update(changed);
}

void BoardRenderer::drawCellContent(int px, int py, std::uint8_t code) {
  switch (code) {
    case CellWall: drawSprite(px, py, graphics_.wallSprite); break;
    case CellBox: drawSprite(px, py, graphics_.boxSprite); break;
    case CellGoal: drawSprite(px, py, graphics_.goalSprite); break;
    // The goal goes down first, so it shows wherever the box sprite's mask is white.
    case CellBoxOnGoal:
      drawSprite(px, py, graphics_.goalSprite);
      drawSprite(px, py, graphics_.boxOnGoalSprite);
      break;
    default: break;  // floor and unknown codes: the background shows
  }
}

void BoardRenderer::drawBoxMarks(int px, int py, BoardCell cell, const BoardMarks& marks,
                                 const std::optional<BoardCell>& selected) {
  if (selected == cell) drawSprite(px, py, graphics_.selectedBoxSprite);
  for (const BoardCell& dead : marks.deadBoxes) {
    if (dead.x == cell.x && dead.y == cell.y) drawSprite(px, py, graphics_.deadlockSprite);
  }
  if (isCell(marks.hintBox, cell.x, cell.y)) drawSprite(px, py, graphics_.hintBoxSprite);
}

void BoardRenderer::drawSprite(int px, int py, const SpritePair& pair) {
  QImage& work = graphics_.workBitmap;
  // Pixels are handled below as 32-bit words, so nothing is drawn if an image is null or has
  // another format.
  if (work.format() != QImage::Format_RGB32 || pair.image.format() != QImage::Format_RGB32 ||
      pair.mask.format() != QImage::Format_RGB32)
    return;
  const int ox = px - kSpriteLeft;
  const int oy = py - kSpriteUp;
  const int spriteWidth = std::min(pair.image.width(), pair.mask.width());
  const int spriteHeight = std::min(pair.image.height(), pair.mask.height());
  // Clip the sprite's rectangle to the work bitmap.
  const int x0 = std::max(ox, 0), x1 = std::min(ox + spriteWidth, work.width());
  const int y0 = std::max(oy, 0), y1 = std::min(oy + spriteHeight, work.height());
  if (x0 >= x1 || y0 >= y1) return;

  uchar* bits = work.bits();
  const qsizetype stride = work.bytesPerLine();
  for (int y = y0; y < y1; ++y) {
    auto* out = reinterpret_cast<std::uint32_t*>(bits + y * stride);
    // Shifting the row pointers by ox lets one x index all three rows: the second column has px =
    // 37 and ox = 35, so x = 35 reads sprite pixel 0. In the first column ox = -2, and x = 0 reads
    // sprite pixel 2.
    const auto* mask = reinterpret_cast<const std::uint32_t*>(pair.mask.constScanLine(y - oy)) - ox;
    const auto* image = reinterpret_cast<const std::uint32_t*>(pair.image.constScanLine(y - oy)) - ox;
    // AND with the mask, then XOR with the image; the alpha byte stays opaque.
    for (int x = x0; x < x1; ++x) out[x] = ((out[x] & mask[x]) ^ image[x]) | kOpaque;
  }
}

void BoardRenderer::showBoardArea(int left, int top, int right, int bottom) {
  const QImage& work = graphics_.workBitmap;
  QImage& display = graphics_.displayBitmap;
  if (work.isNull() || display.isNull() || work.size() != display.size() ||
      work.format() != QImage::Format_RGB32 || display.format() != QImage::Format_RGB32)
    return;
  // right and bottom are exclusive while QRect's corner points are inclusive, hence the - 1: 0 to
  // 555 covers pixels 0 to 554.
  const QRect area = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & display.rect();
  QImage& picture = boardImage_.picture();
  const bool pictureFresh = preparePicture();

  if (pictureFresh && display.cacheKey() == shownDisplayKey_) {
    // The picture still shows the display bitmap: rescale and repaint only
    // what changes.
    const QRect changed = area.isEmpty() ? QRect() : changedArea(work, display, area);
    QRect repaint;
    if (!changed.isEmpty()) {
      copyArea(work, display, changed);
      repaint = scaler_.scaleArea(display, changed, picture);
    }
    remember(display, picture);
    if (!repaint.isEmpty()) boardImage_.update(repaint);
    return;
  }
  // The picture is new, or one of the two images changed since the last showing, so no part of it
  // can be reused.
  if (!area.isEmpty()) copyArea(work, display, area);
  scaler_.scale(display, picture);
  remember(display, picture);
  boardImage_.update();
}

// Must run after the last write to both images, because write access such as bits() gives a QImage
// a new cache key. Keys noted earlier would not match, and the next redraw would rescale
// everything.
void BoardRenderer::remember(const QImage& display, const QImage& picture) {
  shownDisplayKey_ = display.cacheKey();
  shownPictureKey_ = picture.cacheKey();
}

// A replaced picture holds no board yet, so false makes showBoardArea rescale it whole. An empty
// view gets a null picture.
bool BoardRenderer::preparePicture() {
  QImage& picture = boardImage_.picture();
  const QSize size = boardImage_.size();
  if (picture.isNull() || picture.size() != size || picture.format() != QImage::Format_RGB32) {
    picture = size.isEmpty() ? QImage() : QImage(size, QImage::Format_RGB32);
    return false;
  }
  return picture.cacheKey() == shownPictureKey_;
}

// The closed state lasts one tick: the next one reopens the eyes without asking randomBit.
void BoardRenderer::zwinkernTimer(const std::function<int()>& randomBit) {
  if (eyesClosed_) {
    eyesClosed_ = false;
    redrawBoard(true);
    return;
  }
  if (randomBit() == 0) {
    eyesClosed_ = true;
    redrawBoard(false);
  }
}

}  // namespace kratovan
