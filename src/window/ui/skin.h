// Skin: a look for the board in the common Sokoban skin format, one picture of
// 4 x 4 square tiles (PNG or BMP, any tile size) that several games share.
// Tile (column, row): (0,0) floor, (1,0) keeper, (2,0) box; (0,1) goal,
// (1,1) keeper on a goal, (2,1) box on a goal; (0,2) wall joined on all four
// sides, (1,2) wall joined left and right, (2,2) the cap over the corner where
// four walls meet, (3,2) the background outside the level; (0,3) wall joined
// above and below, (1,3) a wall standing alone. The other tiles are unused.
// A picture twice as high (the 4 x 8 extension) is read by its top half.
// Loading refuses a file that is no such picture, with a message naming it;
// the skin never touches the game's own artwork. Used by SkinBoard.
#pragma once

#include <QImage>
#include <QString>

#include "io/status.h"

namespace kratovan {

class Skin {
 public:
  enum Tile {
    Floor,
    Keeper,
    Box,
    Goal,
    KeeperOnGoal,
    BoxOnGoal,
    WallJoined,      // joined on all four sides
    WallHorizontal,  // joined left and right
    WallCap,
    Background,
    WallVertical,  // joined above and below
    WallAlone,
    kTileCount
  };
  // Tiles of at least this many pixels are photographic and scaled smoothly;
  // smaller ones are pixel art, scaled to the nearest pixel.
  static constexpr int kSmoothTileSize = 48;
  static constexpr int kMinTileSize = 4;
  static constexpr int kMaxTileSize = 512;

  // Reads the picture at path (a regular file of bounded size).
  static Result<Skin> load(const QString& path);
  // A skin from a picture already in memory; name is used in the messages.
  static Result<Skin> fromImage(const QImage& picture, const QString& name);

  int tileSize() const { return tileSize_; }
  bool smooth() const { return tileSize_ >= kSmoothTileSize; }
  // The tile as it is in the picture (ARGB32 premultiplied).
  const QImage& tile(Tile which) const { return tiles_[which]; }
  // True when the four wall tiles differ, so that walls are joined seamlessly.
  bool seamlessWalls() const { return seamless_; }
  // Changes with every skin loaded: a drawing made with another skin is stale.
  qint64 key() const { return key_; }

 private:
  QImage tiles_[kTileCount];
  int tileSize_ = 0;
  bool seamless_ = false;
  qint64 key_ = 0;
};

}  // namespace kratovan
