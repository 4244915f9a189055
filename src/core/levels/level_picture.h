// LevelPicture: what a preview of a level draws, cut to the level itself: its
// cells, which floor lies outside its walls (drawn as background), and the
// keeper. It is kept in the records' collection index as one line of text per
// level (pictureText), so that a browser draws a level without reading its
// file. Made from a placed level; no I/O, no Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/pack_contents.h"

namespace kratovan {

struct LevelPicture {
  int width = 0;
  int height = 0;
  // Row by row, width * height cell codes (CellFloor, CellWall, ...).
  std::vector<std::uint8_t> cells;
  // One flag per cell, row by row: floor outside the level's walls.
  std::vector<std::uint8_t> outside;
  int keeperX = 0;  // 1-based in the picture; 0 for none
  int keeperY = 0;

  std::uint8_t cell(int x, int y) const { return cells[static_cast<std::size_t>((y - 1) * width + (x - 1))]; }
  bool outsideAt(int x, int y) const { return outside[static_cast<std::size_t>((y - 1) * width + (x - 1))] != 0; }

  friend bool operator==(const LevelPicture&, const LevelPicture&) = default;
};

// The picture of a placed level: the smallest rectangle holding every cell that
// is not floor and the keeper (the board hash's cut), with the floor the keeper
// cannot reach without crossing a wall marked outside.
LevelPicture pictureOf(const PackLevel& level);

// The picture as text, row by row without separators: '#' wall, ' ' floor,
// '_' floor outside, '$' box, '.' goal, '*' box on goal, '@' keeper on floor,
// '+' keeper on goal, 'x' any other code (an obstacle that is not drawn).
std::string pictureText(const LevelPicture& picture);
// The picture of width x height cells from pictureText; nothing when the text
// does not hold that many cells or holds another character.
std::optional<LevelPicture> pictureFromText(int width, int height, std::string_view text);

}  // namespace kratovan
