// WalkMap: a breadth-first search over the cells the keeper can walk to from a
// start cell without pushing anything, with each cell's distance and the step back
// toward the start, on a board of any size up to kMaxBoardSide on each side.
// Fixed size; a build allocates nothing, touches only the cells of the board it
// is given and never reads or writes outside the board or the layer storage.
#pragma once

#include <array>
#include <cstdint>

#include "game/game_state.h"

namespace kratovan {

// Directions of the navigation code (their own order, unlike facing and move codes).
enum NavDirection : std::int32_t {
  NavNone = 0,  // no direction: no step to take
  NavUp = 1,
  NavDown = 2,
  NavLeft = 3,
  NavRight = 4,
};

// Column and row step of a direction; 0 for anything but 1..4.
constexpr int navColumnStep(int d) { return d == NavLeft ? -1 : (d == NavRight ? 1 : 0); }
constexpr int navRowStep(int d) { return d == NavUp ? -1 : (d == NavDown ? 1 : 0); }
// The opposite direction; NavNone for anything but 1..4.
constexpr NavDirection reverseDirection(int d) {
  switch (d) {
    case NavUp: return NavDown;
    case NavDown: return NavUp;
    case NavLeft: return NavRight;
    case NavRight: return NavLeft;
    default: return NavNone;
  }
}

// arrivalDir values besides the four directions.
constexpr std::int32_t kUnreached = 0;
constexpr std::int32_t kStartCell = -1;
// walkDistance of a cell that is not reached or not on the board.
constexpr int kNoWalk = 10000;

struct LayerCell {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

struct WalkMap {
  // Every cell enters a layer at most once, so one layer never holds more cells
  // than the board has.
  static constexpr int kLayerCapacity = kMaxCellCount;

  Board boardCopy{};
  // Per cell, at the board copy's index of the cell: kUnreached, kStartCell, or
  // the direction of the step by which the search first entered the cell. Only
  // the first boardCopy.cellCount() entries belong to the last build.
  std::array<std::int32_t, kMaxCellCount> arrivalDir{};
  std::array<LayerCell, kLayerCapacity> newLayer{};  // the layer being found
  std::array<LayerCell, kLayerCapacity> curLayer{};  // the layer being expanded
  std::int32_t newLayerCount = 0;
  std::int32_t curLayerCount = 0;
};

// Copies board into the map and, when (x, y) is on the board, searches from it:
// the start counts as reached whatever it holds, other cells when they are floor
// or goal. Neighbours are visited up, down, left, right, so of several shortest
// chains a cell keeps the one of its first discovery. A start off the board
// replaces only boardCopy; arrivalDir and the layers keep the previous build.
void buildWalkMap(WalkMap& map, const Board& board, int x, int y);

// True for the start and every cell the search reached; false off the board.
bool isReachable(const WalkMap& map, int x, int y);

// Steps of a shortest walk between (x, y) and the start; kNoWalk when the cell
// is unreached or off the board.
int walkDistance(const WalkMap& map, int x, int y);

// The direction a keeper on (x, y) steps to come one cell closer to the start;
// NavNone at the start, on unreached cells and off the board.
NavDirection stepToward(const WalkMap& map, int x, int y);

}  // namespace kratovan
