// SkinBoard: draws the board with a skin (ui/skin.h) straight onto the board
// image, a board of any size. A 15 x 15 board's cells cover the pixels the
// game's own 555-pixel picture gives them when it is scaled to the image (so
// the mouse finds the same cells); a board of another size gets the square
// cells the geometry given puts where it says (fitted and centred, or zoomed
// and scrolled beyond the image, which clips them), and the image around them
// shows the skin's background. The skin's tiles are scaled to the cells once per size:
// to the nearest pixel for pixel art, smoothly for large tiles (Skin::smooth).
// Floor outside the level's walls shows the background; walls are joined
// seamlessly from the four wall tiles (each quarter of a wall cell by its two
// neighbours on that side) with the cap over each corner of four walls. The
// push targets, the selected box and the solver's marks are drawn in code, as
// the common format has no tiles for them. Only cells whose look changed are drawn again. Used
// by BoardRenderer while a skin is chosen.
#pragma once

#include <QImage>
#include <QRect>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "game/game_state.h"
#include "session/board_cell.h"
#include "ui/scaled_board.h"
#include "ui/skin.h"

class QPainter;

namespace kratovan {

class SkinBoard {
 public:
  // Draws the state's board onto picture (Format_RGB32, the image's size) with
  // the overlay's push targets, selection and marks, its cells where the
  // overlay's geometry puts them (its outside cells are found here); the
  // rectangle of picture that changed.
  QRect draw(const Skin& skin, const GameState& state, const BoardOverlay& overlay, QImage& picture);
  // The pixels of cell (x, y) of a board of columns x rows cells fitted whole
  // to an image of this size, as draw() lays them out unzoomed.
  static QRect cellRect(QSize image, int columns, int rows, int x, int y);

 private:
  struct Look {
    std::uint8_t code = 0;
    bool outside = false;
    bool keeper = false;
    bool marker = false;
    bool selected = false;
    bool deadBox = false;
    bool hintBox = false;
    bool hintTarget = false;
    friend bool operator==(const Look&, const Look&) = default;
  };
  using Tiles = std::array<QImage, Skin::kTileCount>;

  void lookAll(const GameState& state, const BoardOverlay& overlay, std::vector<Look>& looks) const;
  const Tiles& tilesFor(int side);
  bool isWall(int x, int y) const;
  void drawCell(QPainter& painter, int x, int y);
  void drawWall(QPainter& painter, const Tiles& tiles, const QRect& cell, int x, int y);
  void drawCaps(QPainter& painter, int x, int y);
  QRect cell(int x, int y) const;

  const Skin* skin_ = nullptr;
  qint64 skinKey_ = 0;
  QSize imageSize_;
  BoardGeometry geometry_;  // where the cells lie as last drawn
  int columns_ = 0;
  int rows_ = 0;
  std::map<int, Tiles> scaled_;  // the tiles by cell side
  std::vector<Look> shown_;      // by cell in the board's storage order
  qint64 pictureKey_ = 0;        // the picture as last drawn
};

}  // namespace kratovan
