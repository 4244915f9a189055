/*
 * Works out how one box can be pushed around a board and which pushes bring it to a chosen cell.
 * planPushes starts from the box sides the keeper can walk to, spreads pass by pass through
 * expandCell, then drops cells where the box would be stuck. Each entry holds, for a box cell and
 * a keeper side, a pass and a cost; tracePush follows the passes backwards from the target. So
 * planPushes has to run before isPushTarget or tracePush, as buildWalkMap has to before the walk
 * queries.
 */
#include "reference_planner.h"

namespace kratovan::reference {
namespace {

bool inRange(const Board& board, int x, int y) {
  return x >= 1 && x <= board.width() && y >= 1 && y <= board.height();
}
int slot(const Board& board, int x, int y) { return (x - 1) * board.height() + (y - 1); }
// Directions run 1 up, 2 down, 3 left, 4 right, with y growing downwards. Box sides use the same
// numbers, so side 3 is the cell at x - 1.
int dirDx(int d) { return d == 3 ? -1 : (d == 4 ? 1 : 0); }
int dirDy(int d) { return d == 1 ? -1 : (d == 2 ? 1 : 0); }
int reverseOf(int d) { return d == 1 ? 2 : d == 2 ? 1 : d == 3 ? 4 : d == 4 ? 3 : 0; }
bool isFree(std::uint8_t code) { return code == 0 || code == 15; }

std::int32_t& arrival(RefWalkMap& map, int x, int y) { return map.arrivalDir[slot(map.boardCopy, x, y)]; }
std::int32_t arrival(const RefWalkMap& map, int x, int y) { return map.arrivalDir[slot(map.boardCopy, x, y)]; }
std::uint8_t& cell(Board& board, int x, int y) { return board[slot(board, x, y)]; }
std::uint8_t cell(const Board& board, int x, int y) { return board[slot(board, x, y)]; }

void visitCell(RefWalkMap& map, int vx, int vy, int d) {
  if (inRange(map.boardCopy, vx, vy) && arrival(map, vx, vy) == 0 && isFree(cell(map.boardCopy, vx, vy))) {
    arrival(map, vx, vy) = d;
    map.newLayer[map.newLayerCount] = {vx, vy};
    map.newLayerCount = map.newLayerCount + 1;
  }
}

}  // namespace

void buildWalkMap(RefWalkMap& map, const Board& board, int sx, int sy) {
  map.boardCopy = Board(board.width(), board.height());
  for (int i = 0; i < board.cellCount(); ++i) map.boardCopy[i] = board[i];
  // A start off the board leaves the arrivals of the previous build in place under the new board
  // copy.
  if (!inRange(board, sx, sy)) return;
  for (int i = 0; i < board.cellCount(); ++i) map.arrivalDir[i] = 0;
  map.newLayer[0] = {sx, sy};
  map.newLayerCount = 1;
  // The -1 counts as reached and ends the walk back in walkDistance. The start's own cell code is
  // not checked.
  arrival(map, sx, sy) = -1;
  while (map.newLayerCount > 0) {
    for (int i = 0; i < map.newLayerCount; ++i) map.curLayer[i] = map.newLayer[i];
    map.curLayerCount = map.newLayerCount;
    map.newLayerCount = 0;
    for (int i = 0; i < map.curLayerCount; ++i) {
      const int x = map.curLayer[i][0];
      const int y = map.curLayer[i][1];
      visitCell(map, x, y - 1, 1);
      visitCell(map, x, y + 1, 2);
      visitCell(map, x - 1, y, 3);
      visitCell(map, x + 1, y, 4);
    }
  }
}

bool isReachable(const RefWalkMap& map, int x, int y) {
  return inRange(map.boardCopy, x, y) && arrival(map, x, y) != 0;
}

// Counts steps by going back against the arrival directions until the start's -1: a cell entered
// moving up (1) came from y + 1. 10000 means no way.
int walkDistance(const RefWalkMap& map, int x, int y) {
  if (!inRange(map.boardCopy, x, y) || arrival(map, x, y) == 0) return 10000;
  int count = 0;
  for (;;) {
    const int d = arrival(map, x, y);
    if (d == -1) return count;
    count = count + 1;
    if (d == 1) y = y + 1;
    else if (d == 2) y = y - 1;
    else if (d == 3) x = x + 1;
    else if (d == 4) x = x - 1;
  }
}

int stepToward(const RefWalkMap& map, int x, int y) {
  if (!inRange(map.boardCopy, x, y)) return 0;
  const int d = arrival(map, x, y);
  if (d == 0 || d == -1) return 0;
  return reverseOf(d);
}

SideEntry& entryAt(RefPlanner& planner, int x, int y, int s) {
  return planner.sideEntries[slot(planner.boardCopy, x, y) * 4 + (s - 1)];
}
const SideEntry& entryAt(const RefPlanner& planner, int x, int y, int s) {
  return planner.sideEntries[slot(planner.boardCopy, x, y) * 4 + (s - 1)];
}

void planPushes(RefPlanner& planner, const Board& board, int bx, int by, int kx, int ky) {
  planner.boxSelected = false;
  if (!inRange(board, bx, by)) return;
  planner.boardCopy = Board(board.width(), board.height());
  for (int i = 0; i < board.cellCount(); ++i) planner.boardCopy[i] = board[i];
  planner.savedCell = cell(planner.boardCopy, bx, by);
  if (planner.savedCell != 10 && planner.savedCell != 20) return;
  for (int i = 0; i < board.cellCount() * 4; ++i) planner.sideEntries[i].pass = 0;
  planner.boxSelected = true;
  planner.currentPass = 1;
  buildWalkMap(planner.keeperMap, planner.boardCopy, kx, ky);
  for (int s = 1; s <= 4; ++s) {
    const int sx = bx + dirDx(s);
    const int sy = by + dirDy(s);
    if (isReachable(planner.keeperMap, sx, sy)) {
      entryAt(planner, bx, by, s).pass = 1;
      entryAt(planner, bx, by, s).cost = walkDistance(planner.keeperMap, sx, sy) + 1;
    }
  }
  // The search may push the box back over its starting cell, and the prunes need it lifted too: a
  // 20 would miss the goal exemption and a 10 would count as a box in scan.
  cell(planner.boardCopy, bx, by) = planner.savedCell == 20 ? 15 : 0;
  do {
    planner.changed = false;
    for (int x = 1; x <= board.width(); ++x) {
      for (int y = 1; y <= board.height(); ++y) expandCell(planner, x, y);
    }
    planner.currentPass = planner.currentPass + 1;
  } while (planner.changed);
  pruneCorners(planner);
  pruneWallLines(planner);
  cell(planner.boardCopy, bx, by) = planner.savedCell;
}

// Takes (x, y) as the box's place for entries of the current pass. It first finds the cheapest way
// to each side with the cell blocked, then pushes the box away from every side reached. Improved
// neighbours are stamped p + 1 and so wait for the next pass.
void expandCell(RefPlanner& planner, int x, int y) {
  if (!inRange(planner.boardCopy, x, y) || !isFree(cell(planner.boardCopy, x, y))) return;
  const int p = planner.currentPass;
  const std::uint8_t remembered = cell(planner.boardCopy, x, y);
  cell(planner.boardCopy, x, y) = 1;
  bool active[5] = {false, false, false, false, false};
  int via[5] = {0, 0, 0, 0, 0};
  for (int s = 1; s <= 4; ++s) {
    active[s] = entryAt(planner, x, y, s).pass == p;
    via[s] = active[s] ? entryAt(planner, x, y, s).cost + 1 : kNoWayCost;
  }
  for (int s = 1; s <= 4; ++s) {
    if (!active[s]) continue;
    buildWalkMap(planner.keeperMap, planner.boardCopy, x + dirDx(s), y + dirDy(s));
    for (int t = 1; t <= 4; ++t) {
      if (t == s) continue;
      if (isReachable(planner.keeperMap, x + dirDx(t), y + dirDy(t))) {
        active[t] = true;
        const int d = walkDistance(planner.keeperMap, x + dirDx(t), y + dirDy(t));
        // In the open, walking round the box from side 3 to side 4 takes 4 steps, so via[3] = 5
        // offers via[4] = 9.
        if (d + via[s] < via[t]) via[t] = d + via[s];
      }
    }
  }
  cell(planner.boardCopy, x, y) = remembered;
  for (int s = 1; s <= 4; ++s) {
    if (!active[s]) continue;
    const int tx = x - dirDx(s);
    const int ty = y - dirDy(s);
    if (inRange(planner.boardCopy, tx, ty) && isFree(cell(planner.boardCopy, tx, ty))) {
      // The keeper ends the push on the cell the box left, which is side s of the new cell, so the
      // side number carries over.
      SideEntry& e = entryAt(planner, tx, ty, s);
      if (e.pass == 0 || e.cost > via[s]) {
        e.pass = p + 1;
        e.cost = via[s];
        planner.changed = true;
      }
    }
  }
}

// Boxes count as open here, unlike in isFree: they can move, so they must not pass for walls when
// pruning.
bool isOpenCell(const RefPlanner& planner, int x, int y) {
  const std::uint8_t c = cell(planner.boardCopy, x, y);
  return c == 0 || c == 15 || c == 10 || c == 20;
}

void clearSideEntries(RefPlanner& planner, int x, int y) {
  for (int s = 1; s <= 4; ++s) {
    entryAt(planner, x, y, s).pass = 0;
    entryAt(planner, x, y, s).cost = 0;
  }
}

bool isPushTarget(const RefPlanner& planner, int x, int y) {
  if (!planner.boxSelected) return false;
  for (int s = 1; s <= 4; ++s) {
    if (entryAt(planner, x, y, s).pass > 0) return true;
  }
  return false;
}

// A box moves along an axis only if both neighbours on it are open. With neither axis usable it is
// stuck, so the cell is dropped unless it is a goal. Staying off the outer rows and columns keeps
// the neighbour lookups on the board.
void pruneCorners(RefPlanner& planner) {
  for (int x = 2; x <= planner.boardCopy.width() - 1; ++x) {
    for (int y = 2; y <= planner.boardCopy.height() - 1; ++y) {
      if (cell(planner.boardCopy, x, y) == 15) continue;
      if (!(isOpenCell(planner, x, y - 1) && isOpenCell(planner, x, y + 1)) &&
          !(isOpenCell(planner, x - 1, y) && isOpenCell(planner, x + 1, y))) {
        clearSideEntries(planner, x, y);
      }
    }
  }
}

namespace {

// One scan from (sx, sy) in direction (dx, dy) with the wall side offset (wx, wy).
void scan(RefPlanner& planner, int sx, int sy, int dx, int dy, int wx, int wy) {
  int goals = 0;
  int boxes = 0;
  bool walled = true;
  int kx = sx;
  int ky = sy;
  for (;;) {
    bool shortOf = false;
    if (dx == 1) shortOf = kx < planner.boardCopy.width();
    if (dx == -1) shortOf = kx > 1;
    if (dy == 1) shortOf = ky < planner.boardCopy.height();
    if (dy == -1) shortOf = ky > 1;
    if (!(shortOf && isOpenCell(planner, kx, ky) && walled)) break;
    if (isOpenCell(planner, kx + wx, ky + wy)) walled = false;
    if (cell(planner.boardCopy, kx, ky) == 15) goals = goals + 1;
    else if (cell(planner.boardCopy, kx, ky) == 10) boxes = boxes + 1;
    kx = kx + dx;
    ky = ky + dy;
  }
  // A line closed at both ends along an unbroken wall never lets the box go, so it is cleared
  // unless it has a goal to spare: 1 goal and 0 boxes keep it, 1 goal and 1 box do not.
  if (!isOpenCell(planner, kx, ky) && walled && goals <= boxes) {
    int cx = sx;
    int cy = sy;
    while (!(cx == kx && cy == ky)) {
      clearSideEntries(planner, cx, cy);
      cx = cx + dx;
      cy = cy + dy;
    }
  }
}

}  // namespace

// One end per line is enough, since scan itself demands a closed far end. Upper-left corners cover
// walls above and to the left, lower-right corners those below and to the right.
void pruneWallLines(RefPlanner& planner) {
  for (int X = 2; X <= planner.boardCopy.width() - 1; ++X) {
    for (int Y = 2; Y <= planner.boardCopy.height() - 1; ++Y) {
      if (!isOpenCell(planner, X, Y)) continue;
      if (!isOpenCell(planner, X, Y - 1) && !isOpenCell(planner, X - 1, Y)) {
        scan(planner, X, Y, 1, 0, 0, -1);
        scan(planner, X, Y, 0, 1, -1, 0);
      }
      if (!isOpenCell(planner, X, Y + 1) && !isOpenCell(planner, X + 1, Y)) {
        scan(planner, X, Y, -1, 0, 0, 1);
        scan(planner, X, Y, 0, -1, 1, 0);
      }
    }
  }
}

// Finds push number n towards (tx, ty) by stepping the box back one cell per pass. Push n creates
// entries of pass n + 1, so for n = 1 the loop ends on a pass 2 entry; the step back gives the
// box's cell before that push, and the keeper stands one cell further on the same side. A target
// entry with a lower pass gives an empty step.
PushStep tracePush(const RefPlanner& planner, int tx, int ty, int n) {
  int curX = tx;
  int curY = ty;
  int prevSide = 0;
  int lastPass = 0;
  bool first = true;
  int chosen = 0;
  for (;;) {
    int best = kNoWayCost;
    chosen = 0;
    bool reverseSeen = false;
    for (int s = 1; s <= 4; ++s) {
      const SideEntry& e = entryAt(planner, curX, curY, s);
      if (e.pass != 0 && e.cost < best && (first || e.pass == lastPass - 1)) {
        // The opposite side would mean the box was pushed straight back, so it is taken only when
        // no other side fits.
        if (!first && s == reverseOf(prevSide)) {
          reverseSeen = true;
        } else {
          chosen = s;
          best = e.cost;
        }
      }
    }
    if (chosen == 0 && reverseSeen) chosen = reverseOf(prevSide);
    if (chosen == 0) return PushStep{};
    prevSide = chosen;
    lastPass = entryAt(planner, curX, curY, chosen).pass;
    first = false;
    curX = curX + dirDx(chosen);
    curY = curY + dirDy(chosen);
    if (lastPass <= n + 1) break;
  }
  const int keeperX = curX + dirDx(chosen);
  const int keeperY = curY + dirDy(chosen);
  if (lastPass > n) return PushStep{keeperX, keeperY, chosen};
  return PushStep{};
}

}  // namespace kratovan::reference
