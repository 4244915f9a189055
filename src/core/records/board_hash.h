// The board hash that tells two versions of a level apart in the records: a
// stable 64-bit hash of the level's layout, independent of how a board is
// stored, so that an edited level never takes over the records of the old one.
//
// Definition (keep it: stored records depend on it). The layout is first cut to
// the smallest rectangle holding every cell that is not floor (code 0) and the
// keeper. The hash is 64-bit FNV-1a (offset basis 0xcbf29ce484222325, prime
// 0x100000001b3) over these bytes: the cut's width and height, the keeper's
// column and row in it (0-based; 0xffff for a keeper off the board), each as two
// bytes, high byte first; then the cells row by row, one byte each, in the codes
// of the level pack format (0 floor, 1 wall, 10 box, 15 goal, 20 box on goal;
// any other code as it is). It is written as 16 lower-case hex digits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "levels/pack_contents.h"

namespace kratovan {

// A level of any size: cells row by row, the keeper 0-based.
struct LevelLayout {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> cells;  // width * height codes; missing ones read as floor
  int keeperColumn = 0;
  int keeperRow = 0;
};

// The board hash of a layout (see the definition above).
std::string boardHash(const LevelLayout& layout);

// The board hash of a placed level (a pack's 15 x 15 board or a board of any
// size, keeper 1-based).
std::string boardHash(const PackLevel& level);

}  // namespace kratovan
