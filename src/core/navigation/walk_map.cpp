#include "navigation/walk_map.h"

#include <algorithm>

namespace kratovan {
namespace {

// Enters (x, y) into the layer being found when it is on the board, not reached
// yet and free to walk on.
void visitCell(WalkMap& map, int x, int y, NavDirection d) {
  if (!onBoard(map.boardCopy, x, y)) return;
  const int i = map.boardCopy.index(x, y);
  if (map.arrivalDir[i] != kUnreached || !isFreeCell(map.boardCopy[i])) return;
  map.arrivalDir[i] = d;
  map.newLayer[map.newLayerCount] = {x, y};
  ++map.newLayerCount;
}

void expandLayer(WalkMap& map) {
  std::copy_n(map.newLayer.begin(), map.newLayerCount, map.curLayer.begin());
  map.curLayerCount = map.newLayerCount;
  map.newLayerCount = 0;
  for (int k = 0; k < map.curLayerCount; ++k) {
    const LayerCell cell = map.curLayer[k];
    visitCell(map, cell.x, cell.y - 1, NavUp);
    visitCell(map, cell.x, cell.y + 1, NavDown);
    visitCell(map, cell.x - 1, cell.y, NavLeft);
    visitCell(map, cell.x + 1, cell.y, NavRight);
  }
}

std::int32_t arrivalAt(const WalkMap& map, int x, int y) {
  return onBoard(map.boardCopy, x, y) ? map.arrivalDir[map.boardCopy.index(x, y)] : kUnreached;
}

}  // namespace

void buildWalkMap(WalkMap& map, const Board& board, int sx, int sy) {
  map.boardCopy = board;
  if (!onBoard(board, sx, sy)) return;
  std::fill_n(map.arrivalDir.begin(), board.cellCount(), kUnreached);
  map.newLayer[0] = {sx, sy};
  map.newLayerCount = 1;
  map.arrivalDir[board.index(sx, sy)] = kStartCell;
  while (map.newLayerCount > 0) expandLayer(map);
}

bool isReachable(const WalkMap& map, int x, int y) { return arrivalAt(map, x, y) != kUnreached; }

int walkDistance(const WalkMap& map, int x, int y) {
  // A map built by buildWalkMap leads back to the start in fewer steps than the
  // board has cells; the bound and the board test only guard against a record
  // written by hand (or one left by a build on a board of another size).
  for (int count = 0; count < map.boardCopy.cellCount(); ++count) {
    const std::int32_t d = arrivalAt(map, x, y);
    if (d == kStartCell) return count;
    if (d < NavUp || d > NavRight) return kNoWalk;
    x -= navColumnStep(d);
    y -= navRowStep(d);
  }
  return kNoWalk;
}

NavDirection stepToward(const WalkMap& map, int x, int y) {
  return reverseDirection(arrivalAt(map, x, y));
}

}  // namespace kratovan
