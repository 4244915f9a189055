#include "navigation/push_planner.h"

#include <bit>

namespace kratovan {
namespace {

using CellSet = PlannerScratch::CellSet;
constexpr int kPadded = PlannerScratch::kPaddedSide;
constexpr int kSides[] = {NavUp, NavDown, NavLeft, NavRight};

constexpr int paddedIndex(int x, int y) { return x * kPadded + y; }

void addCell(CellSet& set, int index) { set[index / 64] |= std::uint64_t{1} << (index % 64); }

// Side distances are computed lazily for the board copy as it stands now.
void prepareScratch(PushPlanner& planner) {
  PlannerScratch& scratch = planner.scratch;
  scratch.walkable.fill(0);
  for (int x = 1; x <= kBoardSide; ++x) {
    for (int y = 1; y <= kBoardSide; ++y) {
      scratch.walkable[paddedIndex(x, y)] = isFreeCell(cellAt(planner.boardCopy, x, y)) ? 1 : 0;
    }
  }
  scratch.knownSources.fill(0);
  scratch.prepared = true;
}

// Walk distances from the cell on side s of (x, y) to the cells on its other
// sides while (x, y) is blocked, kNoWalk where there is no walk. The search
// stops as soon as every side cell that can be reached at all has been found.
void searchSideDistances(const PlannerScratch& scratch, int x, int y, int s,
                         std::array<std::int32_t, 4>& out) {
  out.fill(kNoWalk);
  const int sx = x + navColumnStep(s);
  const int sy = y + navRowStep(s);
  if (!onBoard(sx, sy)) return;

  std::array<int, 4> goal{-1, -1, -1, -1};
  int wanted = 0;
  for (const int t : kSides) {
    const int tx = x + navColumnStep(t);
    const int ty = y + navRowStep(t);
    if (t == s || !onBoard(tx, ty) || !scratch.walkable[paddedIndex(tx, ty)]) continue;
    goal[t - 1] = paddedIndex(tx, ty);
    ++wanted;
  }
  if (wanted == 0) return;

  std::array<std::uint8_t, kPadded * kPadded> seen{};
  std::array<std::uint16_t, kPadded * kPadded> queue{};
  seen[paddedIndex(x, y)] = 1;  // the box stands there
  const int start = paddedIndex(sx, sy);
  seen[start] = 1;
  queue[0] = static_cast<std::uint16_t>(start);
  int head = 0;
  int tail = 1;
  int layerEnd = 1;
  int distance = 0;  // of the cell being expanded
  constexpr int kOffsets[] = {-1, 1, -kPadded, kPadded};
  while (head < tail) {
    if (head == layerEnd) {
      ++distance;
      layerEnd = tail;
    }
    const int cell = queue[head++];
    for (const int offset : kOffsets) {
      const int next = cell + offset;
      if (seen[next] || !scratch.walkable[next]) continue;
      seen[next] = 1;
      queue[tail++] = static_cast<std::uint16_t>(next);
      for (int t = 0; t < 4; ++t) {
        if (goal[t] != next) continue;
        out[t] = distance + 1;
        if (--wanted == 0) return;
      }
    }
  }
}

const std::array<std::int32_t, 4>& sideDistances(PushPlanner& planner, int x, int y, int s) {
  PlannerScratch& scratch = planner.scratch;
  const int cell = cellIndex(x, y);
  std::array<std::int32_t, 4>& distances = scratch.sideDistance[cell * 4 + (s - 1)];
  const std::uint8_t bit = static_cast<std::uint8_t>(1u << (s - 1));
  if (!(scratch.knownSources[cell] & bit)) {
    searchSideDistances(scratch, x, y, s, distances);
    scratch.knownSources[cell] |= bit;
  }
  return distances;
}

// The relaxation: sweeps in pass order, each expanding the cells that hold
// entries of its pass, in the order column by column, row by row, until a sweep
// changes nothing. Cells without an entry of the pass would change nothing.
void relaxEntries(PushPlanner& planner, int boxX, int boxY) {
  PlannerScratch& scratch = planner.scratch;
  scratch.dueNow = {};
  addCell(scratch.dueNow, cellIndex(boxX, boxY));
  do {
    planner.changed = false;
    scratch.dueNext = {};
    for (int word = 0; word < static_cast<int>(scratch.dueNow.size()); ++word) {
      for (std::uint64_t bits = scratch.dueNow[word]; bits != 0; bits &= bits - 1) {
        const int index = word * 64 + std::countr_zero(bits);
        expandCell(planner, index / kBoardSide + 1, index % kBoardSide + 1);
      }
    }
    ++planner.currentPass;
    scratch.dueNow = scratch.dueNext;
  } while (planner.changed);
}

bool isGoalAt(const PushPlanner& planner, int x, int y) {
  return cellAt(planner.boardCopy, x, y) == CellGoal;
}

// One scan of pruneWallLines from (x, y) in direction d with the wall on side w.
void scanWallLine(PushPlanner& planner, int x, int y, int d, int w) {
  const int dx = navColumnStep(d);
  const int dy = navRowStep(d);
  const auto shortOfEdge = [&](int kx, int ky) {
    if (dx > 0) return kx < kBoardSide;
    if (dx < 0) return kx > 1;
    if (dy > 0) return ky < kBoardSide;
    return ky > 1;
  };
  int goals = 0;
  int boxes = 0;
  bool walled = true;
  int kx = x;
  int ky = y;
  while (shortOfEdge(kx, ky) && isOpenCell(planner, kx, ky) && walled) {
    if (isOpenCell(planner, kx + navColumnStep(w), ky + navRowStep(w))) walled = false;
    const std::uint8_t code = cellAt(planner.boardCopy, kx, ky);
    if (code == CellGoal) ++goals;
    else if (code == CellBox) ++boxes;
    kx += dx;
    ky += dy;
  }
  if (isOpenCell(planner, kx, ky) || !walled || goals > boxes) return;
  for (int cx = x, cy = y; cx != kx || cy != ky; cx += dx, cy += dy) clearSideEntries(planner, cx, cy);
}

}  // namespace

void planPushes(PushPlanner& planner, const Board& board, int bx, int by, int kx, int ky) {
  planner.boxSelected = false;
  if (!onBoard(bx, by)) return;
  planner.boardCopy = board;
  planner.scratch.prepared = false;
  planner.savedCell = cellAt(planner.boardCopy, bx, by);
  if (!isBoxCell(planner.savedCell)) return;

  for (SideEntry& entry : planner.sideEntries) entry.pass = 0;
  planner.boxSelected = true;
  planner.currentPass = 1;

  buildWalkMap(planner.keeperMap, planner.boardCopy, kx, ky);
  // A build from a start off the board leaves the map of an earlier build: such a
  // keeper reaches nothing.
  const bool keeperOnBoard = onBoard(kx, ky);
  for (const int s : kSides) {
    const int sx = bx + navColumnStep(s);
    const int sy = by + navRowStep(s);
    if (!keeperOnBoard || !isReachable(planner.keeperMap, sx, sy)) continue;
    SideEntry& entry = sideEntry(planner, bx, by, s);
    entry.pass = 1;
    entry.cost = walkDistance(planner.keeperMap, sx, sy) + 1;
  }

  cellAt(planner.boardCopy, bx, by) = planner.savedCell == CellBoxOnGoal ? CellGoal : CellFloor;
  prepareScratch(planner);
  relaxEntries(planner, bx, by);
  pruneCorners(planner);
  pruneWallLines(planner);
  cellAt(planner.boardCopy, bx, by) = planner.savedCell;
  planner.scratch.prepared = false;
}

void expandCell(PushPlanner& planner, int x, int y) {
  if (!onBoard(x, y) || !isFreeCell(cellAt(planner.boardCopy, x, y))) return;
  if (!planner.scratch.prepared) prepareScratch(planner);
  const std::int32_t pass = planner.currentPass;

  std::array<bool, 4> active{};
  std::array<std::int64_t, 4> via{};
  for (int s = 0; s < 4; ++s) {
    const SideEntry& entry = sideEntry(planner, x, y, s + 1);
    active[s] = entry.pass == pass;
    via[s] = active[s] ? std::int64_t{entry.cost} + 1 : kNoWayCost;
  }
  // A side switched on by an earlier source is a source itself when its turn comes.
  for (int s = 0; s < 4; ++s) {
    if (!active[s]) continue;
    const std::array<std::int32_t, 4>& distance = sideDistances(planner, x, y, s + 1);
    for (int t = 0; t < 4; ++t) {
      if (t == s || distance[t] == kNoWalk) continue;
      active[t] = true;
      if (distance[t] + via[s] < via[t]) via[t] = distance[t] + via[s];
    }
  }
  for (int s = 0; s < 4; ++s) {
    if (!active[s]) continue;
    const int tx = x - navColumnStep(s + 1);
    const int ty = y - navRowStep(s + 1);
    if (!onBoard(tx, ty) || !isFreeCell(cellAt(planner.boardCopy, tx, ty))) continue;
    SideEntry& entry = sideEntry(planner, tx, ty, s + 1);
    if (entry.pass != 0 && entry.cost <= via[s]) continue;  // an equal cost keeps the first way
    entry.pass = pass + 1;
    entry.cost = static_cast<std::int32_t>(via[s]);
    planner.changed = true;
    addCell(planner.scratch.dueNext, cellIndex(tx, ty));
  }
}

bool isPushTarget(const PushPlanner& planner, int x, int y) {
  if (!planner.boxSelected || !onBoard(x, y)) return false;
  for (const int s : kSides) {
    if (sideEntry(planner, x, y, s).pass > 0) return true;
  }
  return false;
}

void pruneCorners(PushPlanner& planner) {
  for (int x = 2; x <= kBoardSide - 1; ++x) {
    for (int y = 2; y <= kBoardSide - 1; ++y) {
      if (isGoalAt(planner, x, y)) continue;
      const bool vertical = isOpenCell(planner, x, y - 1) && isOpenCell(planner, x, y + 1);
      const bool horizontal = isOpenCell(planner, x - 1, y) && isOpenCell(planner, x + 1, y);
      if (!vertical && !horizontal) clearSideEntries(planner, x, y);
    }
  }
}

void pruneWallLines(PushPlanner& planner) {
  for (int x = 2; x <= kBoardSide - 1; ++x) {
    for (int y = 2; y <= kBoardSide - 1; ++y) {
      if (!isOpenCell(planner, x, y)) continue;
      if (!isOpenCell(planner, x, y - 1) && !isOpenCell(planner, x - 1, y)) {
        scanWallLine(planner, x, y, NavRight, NavUp);
        scanWallLine(planner, x, y, NavDown, NavLeft);
      }
      if (!isOpenCell(planner, x, y + 1) && !isOpenCell(planner, x + 1, y)) {
        scanWallLine(planner, x, y, NavLeft, NavDown);
        scanWallLine(planner, x, y, NavUp, NavRight);
      }
    }
  }
}

void clearSideEntries(PushPlanner& planner, int x, int y) {
  if (!onBoard(x, y)) return;
  for (const int s : kSides) sideEntry(planner, x, y, s) = SideEntry{};
}

bool isOpenCell(const PushPlanner& planner, int x, int y) {
  if (!onBoard(x, y)) return false;
  const std::uint8_t code = cellAt(planner.boardCopy, x, y);
  return isFreeCell(code) || isBoxCell(code);
}

}  // namespace kratovan
