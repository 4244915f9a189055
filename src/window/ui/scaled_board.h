// ScaledBoard: draws a board of any size but 15 x 15 straight onto the board
// image, in square cells of the size ui/board_geometry.h gives. The sprites and
// the floor tiles of the artwork are scaled to that size once (nearest pixel,
// never blended) and drawn as the renderer draws the 15 x 15 board: columns
// left to right, each top to bottom, a sprite offset as on the 555-pixel
// picture, the later over the earlier. Cell (x, y) has floor tile
// ((x - 1) mod 15, (y - 1) mod 15) of the background; the image around the
// cells takes the window's navy, and so do the floor cells outside the level's
// walls, so that the level's shape reads at a glance. The cells lie where the
// geometry given puts them (zoomed, they may reach beyond the image, which
// clips them). Only the cells whose look changed since the
// picture was last drawn, with the cells their sprites reach, are drawn again,
// which gives the picture a whole redraw gives. Used by BoardRenderer.
#pragma once

#include <QImage>
#include <QRect>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/game_state.h"
#include "session/game_session.h"
#include "ui/board_geometry.h"
#include "ui/graphics.h"

namespace kratovan {

// What a board shows beside its cells and the keeper, and where its cells lie.
struct BoardOverlay {
  BoardGeometry geometry;
  std::function<bool(int, int)> isPushTarget;  // the planner's target test
  BoardMarks marks;                            // the solver's marks
  std::optional<BoardCell> selectedBox;        // highlighted with its targets
  // By Board::index, 1 for a floor cell outside the level's walls; empty: none.
  std::vector<std::uint8_t> outside;
  bool eyesOpen = true;
};

class ScaledBoard {
 public:
  // Draws the state's board onto picture (the board image's own picture, of the
  // image's size, Format_RGB32); the rectangle of picture that changed.
  // The selection and the solver's marks (lost boxes, a hint's box and target)
  // are drawn as on the 15 x 15 board.
  QRect draw(const Graphics& graphics, const GameState& state, const BoardOverlay& overlay, QImage& picture);

 private:
  // What a cell shows: its code, the keeper's sprite (0 none, 1..4 open eyes
  // by facing, 5..8 closed), the target marker and the solver's marks.
  struct Look {
    std::uint8_t code = 0;
    std::uint8_t keeper = 0;
    bool marker = false;
    bool outside = false;
    bool selected = false;
    bool deadBox = false;
    bool hintBox = false;
    bool hintTarget = false;
    friend bool operator==(const Look&, const Look&) = default;
  };
  struct Sprite {
    QImage image;
    QImage mask;
  };

  // Scales the artwork to the geometry's cells, when either has changed;
  // false when there is no artwork to draw with.
  bool prepare(const Graphics& graphics, const BoardGeometry& geometry);
  Look lookOf(const GameState& state, const BoardOverlay& overlay, int x, int y) const;
  // Redraws the pixels of cells [x0..x1] x [y0..y1] (1-based, inclusive).
  void drawCells(QImage& picture, int x0, int y0, int x1, int y1) const;
  void drawSprite(QImage& picture, const Sprite& sprite, int x, int y, const QRect& clip) const;
  QRect cellRect(int x, int y) const;

  BoardGeometry geometry_;
  qint64 artworkKey_ = 0;
  int spriteOffsetLeft_ = 0;
  int spriteOffsetUp_ = 0;
  QImage tiles_;  // the background's 15 x 15 floor tiles at the cell size
  Sprite wall_, box_, goal_, boxOnGoal_, marker_, selected_, deadBox_, hintBox_, hintTarget_;
  std::array<Sprite, 4> keepers_, blinks_;
  std::vector<Look> shown_;  // by cell, column by column, as the picture shows them
  qint64 pictureKey_ = 0;    // the picture as last drawn; another key means drawn over
};

}  // namespace kratovan
