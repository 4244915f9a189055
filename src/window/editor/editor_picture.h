// EditorPicture: the editor's board drawn with the game's artwork: square
// cells of a whole number of pixels as large as fit, the floor tiles of the
// background and the sprites scaled to them once per cell size (nearest pixel,
// so the picture stays crisp at every size), the walls and boxes of each
// column over those of the column before, as on the game's board. Floor
// outside the keeper's area shows as the window's navy with a faint grid, a
// ring of empty cells round the board invites painting there to grow it, and
// the dead squares carry a red cross. Used by the editor's board view and its
// benchmark; changes only the picture it is given.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/game_state.h"
#include "ui/graphics.h"

namespace kratovan {

// Where the cells lie on the picture. Cells are numbered as on the board,
// 1..columns and 1..rows; the ring round it is 0 and columns + 1 (rows + 1).
struct EditorGeometry {
  int columns = 0;
  int rows = 0;
  int cell = 0;     // side of a cell in pixels
  QPoint origin;    // top-left pixel of the ring's cell (0, 0)

  QRect cellRect(int x, int y) const { return {origin.x() + x * cell, origin.y() + y * cell, cell, cell}; }
  // The cell (ring included) under a pixel; nothing elsewhere.
  std::optional<QPoint> cellAt(QPoint pixel) const;
};

// The largest cells (at most maxCell pixels) that fit the board and its ring
// onto a picture of this size, centred.
EditorGeometry editorGeometry(QSize picture, int columns, int rows, int maxCell = 48);

// What the picture shows.
struct EditorScene {
  const Board* board = nullptr;
  int keeperX = 0;  // 0: no keeper
  int keeperY = 0;
  int facing = 3;
  // Per board cell in storage order; empty vectors mark nothing.
  const std::vector<std::uint8_t>* inside = nullptr;  // the keeper's area
  const std::vector<std::uint8_t>* dead = nullptr;    // dead squares
  bool ring = true;  // the ring of cells to grow into
};

class EditorPicture {
 public:
  // Draws the whole scene onto picture (Format_RGB32, any size); the geometry used.
  EditorGeometry draw(const Graphics& graphics, const EditorScene& scene, QImage& picture);

 private:
  // Sprites as pictures with an alpha channel (the mask's black is opaque),
  // scaled for cells of the geometry's size.
  struct Sprites {
    int cell = 0;
    qint64 artworkKey = 0;
    QImage tiles;
    QImage wall, box, goal, boxOnGoal;
    std::array<QImage, 4> keepers;
    int left = 0, up = 0;  // how far a sprite reaches left of and above its cell
  };
  void prepare(const Graphics& graphics, int cell);

  Sprites sprites_;
};

}  // namespace kratovan
