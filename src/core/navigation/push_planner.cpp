#include "navigation/push_planner.h"

#include <algorithm>
#include <bit>

namespace kratovan {
namespace {

using CellSet = PlannerScratch::CellSet;
constexpr int kSides[] = {NavUp, NavDown, NavLeft, NavRight};

int paddedIndex(const PlannerScratch& scratch, int x, int y) { return x * scratch.paddedHeight + y; }

void addCell(CellSet& set, int index) { set[index / 64] |= std::uint64_t{1} << (index % 64); }

// Lays out the padded grid of a width x height board: up, down, left, right.
void sizeScratch(PlannerScratch& scratch, const Board& board) {
  scratch.paddedHeight = board.height() + 2;
  scratch.paddedCount = (board.width() + 2) * scratch.paddedHeight;
  scratch.offsets = {-1, 1, -scratch.paddedHeight, scratch.paddedHeight};
  scratch.setWords = (board.cellCount() + 63) / 64;
}

// Numbers the free cells depth first (iteratively, no recursion) and records for
// each the low point and the end of its subtree.
void numberFreeCells(PlannerScratch& scratch) {
  std::fill_n(scratch.order.begin(), scratch.paddedCount, std::uint16_t{0});
  // Both written before they are read: a cell's entries when it is discovered.
  std::array<std::uint16_t, PlannerScratch::kMaxPaddedCount> stack;
  std::array<std::uint8_t, PlannerScratch::kMaxPaddedCount> nextOffset;
  const std::array<std::int32_t, 4> offsets = scratch.offsets;
  int counter = 0;
  for (int root = 0; root < scratch.paddedCount; ++root) {
    if (!scratch.walkable[root] || scratch.order[root] != 0) continue;
    int top = 0;
    stack[0] = static_cast<std::uint16_t>(root);
    scratch.parent[root] = PlannerScratch::kNoParent;
    scratch.order[root] = scratch.low[root] = static_cast<std::uint16_t>(++counter);
    nextOffset[root] = 0;
    while (top >= 0) {
      const int v = stack[top];
      if (nextOffset[v] < 4) {
        const int n = v + offsets[nextOffset[v]++];
        if (!scratch.walkable[n]) continue;
        if (scratch.order[n] == 0) {
          scratch.parent[n] = static_cast<std::uint16_t>(v);
          scratch.order[n] = scratch.low[n] = static_cast<std::uint16_t>(++counter);
          nextOffset[n] = 0;
          stack[++top] = static_cast<std::uint16_t>(n);
        } else if (n != scratch.parent[v] && scratch.order[n] < scratch.low[v]) {
          scratch.low[v] = scratch.order[n];
        }
        continue;
      }
      scratch.subtreeEnd[v] = static_cast<std::uint16_t>(counter + 1);
      --top;
      const int up = scratch.parent[v];
      if (up != PlannerScratch::kNoParent && scratch.low[v] < scratch.low[up]) {
        scratch.low[up] = scratch.low[v];
      }
    }
  }
}

// Which part of the free cells the free neighbour u of the free cell v belongs to
// once v is blocked: the child of v whose subtree then hangs on v alone, or -1
// for the part that keeps v's parent. Two neighbours of v stay joined exactly
// when they belong to the same part.
int partBeyond(const PlannerScratch& scratch, int v, int u) {
  const bool below = scratch.order[u] > scratch.order[v] && scratch.order[u] < scratch.subtreeEnd[v];
  if (!below) return -1;
  for (const int offset : scratch.offsets) {
    const int c = v + offset;
    if (!scratch.walkable[c] || scratch.parent[c] != v) continue;
    if (scratch.order[c] <= scratch.order[u] && scratch.order[u] < scratch.subtreeEnd[c]) {
      return scratch.low[c] >= scratch.order[v] ? c : -1;
    }
  }
  return -1;
}

// Side distances are computed lazily for the board copy as it stands now.
void prepareScratch(PushPlanner& planner) {
  PlannerScratch& scratch = planner.scratch;
  const Board& board = planner.boardCopy;
  sizeScratch(scratch, board);
  std::fill_n(scratch.walkable.begin(), scratch.paddedCount, std::uint8_t{0});
  for (int x = 1; x <= board.width(); ++x) {
    for (int y = 1; y <= board.height(); ++y) {
      scratch.walkable[paddedIndex(scratch, x, y)] = isFreeCell(cellAt(board, x, y)) ? 1 : 0;
    }
  }
  for (int i = 0; i < scratch.paddedCount; ++i) scratch.closed[i] = scratch.walkable[i] ? 0 : 1;
  numberFreeCells(scratch);
  std::fill_n(scratch.knownPairs.begin(), board.cellCount(), std::uint16_t{0});
  scratch.prepared = true;
}

bool walkableAt(const PlannerScratch& scratch, int x, int y) {
  return scratch.walkable[paddedIndex(scratch, x, y)] != 0;  // the padding ring reads as blocked
}

// The walk between two sides of (x, y) when it is as short as a blocked (x, y)
// allows: 2 around the corner the sides share, 4 around either flank for opposite
// sides. Any other walk between them is longer. 0 when neither fits.
int shortWalk(const PlannerScratch& scratch, int x, int y, int s, int t) {
  const int sx = navColumnStep(s), sy = navRowStep(s);
  const int tx = navColumnStep(t), ty = navRowStep(t);
  if (sx + tx != 0 || sy + ty != 0) {
    return walkableAt(scratch, x + sx + tx, y + sy + ty) ? 2 : 0;
  }
  // Opposite sides: the flanks lie across the axis of s.
  for (const int flank : {-1, 1}) {
    const int fx = sy != 0 ? flank : 0;
    const int fy = sx != 0 ? flank : 0;
    if (walkableAt(scratch, x + sx + fx, y + sy + fy) && walkableAt(scratch, x + fx, y + fy) &&
        walkableAt(scratch, x + tx + fx, y + ty + fy)) {
      return 4;
    }
  }
  return 0;
}

constexpr std::uint16_t pairBit(int s, int t) {
  return static_cast<std::uint16_t>(1u << ((s - 1) * 4 + (t - 1)));
}

// Records the walk from side s to side t of cell; the same walk leads back when
// the cell on side s is free, as t's always is.
void setSideDistance(PlannerScratch& scratch, int cell, int s, int t, int distance, bool both) {
  scratch.sideDistance[cell * 4 + (s - 1)][t - 1] = distance;
  scratch.knownPairs[cell] |= pairBit(s, t);
  if (!both) return;
  scratch.sideDistance[cell * 4 + (t - 1)][s - 1] = distance;
  scratch.knownPairs[cell] |= pairBit(t, s);
}

// Fills in the walk distances from the cell on side s of (x, y) to the cells on
// its other sides while (x, y) is blocked, kNoWalk where there is no walk. The
// short walks around the box settle most pairs and the numbering tells which
// sides a blocked (x, y) cuts off; a search finds the rest and stops as soon as
// it has found them. (The keeper's first cell may be a wall or a box: from there
// the numbering tells nothing and nothing is known about the way back.)
void searchSideDistances(PushPlanner& planner, int x, int y, int s) {
  PlannerScratch& scratch = planner.scratch;
  const Board& board = planner.boardCopy;
  const int cell = board.index(x, y);
  const int box = paddedIndex(scratch, x, y);
  const int sx = x + navColumnStep(s);
  const int sy = y + navRowStep(s);
  const bool startOnBoard = onBoard(board, sx, sy);
  const bool startFree = startOnBoard && walkableAt(scratch, sx, sy);
  int startPart = -2;  // found when first needed
  std::array<int, 4> goals{};
  int wanted = 0;
  for (const int t : kSides) {
    if (t == s || (scratch.knownPairs[cell] & pairBit(s, t))) continue;
    setSideDistance(scratch, cell, s, t, kNoWalk, false);
    const int tx = x + navColumnStep(t);
    const int ty = y + navRowStep(t);
    if (!startOnBoard || !onBoard(board, tx, ty) || !walkableAt(scratch, tx, ty)) continue;
    if (const int walk = shortWalk(scratch, x, y, s, t)) {
      setSideDistance(scratch, cell, s, t, walk, startFree);
      continue;
    }
    if (startFree && startPart == -2) startPart = partBeyond(scratch, box, paddedIndex(scratch, sx, sy));
    if (startFree && partBeyond(scratch, box, paddedIndex(scratch, tx, ty)) != startPart) {
      setSideDistance(scratch, cell, s, t, kNoWalk, true);
    } else {
      goals[wanted++] = t;
    }
  }
  if (wanted == 0) return;

  // Per cell of the search: 0 open, 1 closed (blocked or seen), 2 + t - 1 the
  // cell of side t, still to be found.
  // Only the padded grid of this board is copied and read.
  std::array<std::uint8_t, PlannerScratch::kMaxPaddedCount> state;
  std::copy_n(scratch.closed.begin(), scratch.paddedCount, state.begin());
  std::array<std::uint16_t, PlannerScratch::kMaxPaddedCount> queue;
  for (int k = 0; k < wanted; ++k) {
    const int t = goals[k];
    state[paddedIndex(scratch, x + navColumnStep(t), y + navRowStep(t))] = static_cast<std::uint8_t>(t + 1);
  }
  const int start = paddedIndex(scratch, sx, sy);
  const std::array<std::int32_t, 4> offsets = scratch.offsets;
  state[box] = 1;  // the box stands there
  state[start] = 1;
  queue[0] = static_cast<std::uint16_t>(start);
  int head = 0;
  int tail = 1;
  int layerEnd = 1;
  int distance = 0;  // of the cell being expanded
  while (head < tail) {
    if (head == layerEnd) {
      ++distance;
      layerEnd = tail;
    }
    const int from = queue[head++];
    for (const int offset : offsets) {
      const int next = from + offset;
      const std::uint8_t seen = state[next];
      if (seen == 1) continue;
      state[next] = 1;
      queue[tail++] = static_cast<std::uint16_t>(next);
      if (seen == 0) continue;
      setSideDistance(scratch, cell, s, seen - 1, distance + 1, startFree);
      if (--wanted == 0) return;
    }
  }
}

const std::array<std::int32_t, 4>& sideDistances(PushPlanner& planner, int x, int y, int s) {
  PlannerScratch& scratch = planner.scratch;
  const int cell = planner.boardCopy.index(x, y);
  const std::uint16_t wanted =
      static_cast<std::uint16_t>((0xFu & ~(1u << (s - 1))) << ((s - 1) * 4));
  if ((scratch.knownPairs[cell] & wanted) != wanted) searchSideDistances(planner, x, y, s);
  return scratch.sideDistance[cell * 4 + (s - 1)];
}

// The relaxation: sweeps in pass order, each expanding the cells that hold
// entries of its pass, in the order column by column, row by row, until a sweep
// changes nothing. Cells without an entry of the pass would change nothing.
void relaxEntries(PushPlanner& planner, int boxX, int boxY) {
  PlannerScratch& scratch = planner.scratch;
  const int words = scratch.setWords;
  const int height = planner.boardCopy.height();
  std::fill_n(scratch.dueNow.begin(), words, std::uint64_t{0});
  addCell(scratch.dueNow, planner.boardCopy.index(boxX, boxY));
  do {
    planner.changed = false;
    std::fill_n(scratch.dueNext.begin(), words, std::uint64_t{0});
    // The cells come in rising index order: the column follows without a division.
    int x = 1;
    int columnStart = 0;
    for (int word = 0; word < words; ++word) {
      for (std::uint64_t bits = scratch.dueNow[word]; bits != 0; bits &= bits - 1) {
        const int index = word * 64 + std::countr_zero(bits);
        while (index >= columnStart + height) {
          columnStart += height;
          ++x;
        }
        expandCell(planner, x, index - columnStart + 1);
      }
    }
    ++planner.currentPass;
    std::copy_n(scratch.dueNext.begin(), words, scratch.dueNow.begin());
  } while (planner.changed);
}

bool isGoalAt(const PushPlanner& planner, int x, int y) {
  return cellAt(planner.boardCopy, x, y) == CellGoal;
}

// One scan of pruneWallLines from (x, y) in direction d with the wall on side w.
void scanWallLine(PushPlanner& planner, int x, int y, int d, int w) {
  const int dx = navColumnStep(d);
  const int dy = navRowStep(d);
  const int width = planner.boardCopy.width();
  const int height = planner.boardCopy.height();
  const auto shortOfEdge = [&](int kx, int ky) {
    if (dx > 0) return kx < width;
    if (dx < 0) return kx > 1;
    if (dy > 0) return ky < height;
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
  if (!onBoard(board, bx, by)) return;
  planner.boardCopy = board;
  planner.scratch.prepared = false;
  planner.savedCell = cellAt(planner.boardCopy, bx, by);
  if (!isBoxCell(planner.savedCell)) return;

  const int entries = board.cellCount() * 4;
  for (int i = 0; i < entries; ++i) planner.sideEntries[i].pass = 0;
  planner.boxSelected = true;
  planner.currentPass = 1;

  buildWalkMap(planner.keeperMap, planner.boardCopy, kx, ky);
  // A build from a start off the board leaves the map of an earlier build: such a
  // keeper reaches nothing.
  const bool keeperOnBoard = onBoard(board, kx, ky);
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
  const Board& board = planner.boardCopy;
  if (!onBoard(board, x, y) || !isFreeCell(cellAt(board, x, y))) return;
  if (!planner.scratch.prepared) prepareScratch(planner);
  const std::int32_t pass = planner.currentPass;
  const SideEntry* entries = &planner.sideEntries[static_cast<std::size_t>(board.index(x, y)) * 4];

  std::array<bool, 4> active{};
  std::array<std::int64_t, 4> via{};
  for (int s = 0; s < 4; ++s) {
    const SideEntry& entry = entries[s];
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
    if (!onBoard(board, tx, ty)) continue;
    const int target = board.index(tx, ty);
    if (!isFreeCell(board[target])) continue;
    SideEntry& entry = planner.sideEntries[static_cast<std::size_t>(target) * 4 + s];
    if (entry.pass != 0 && entry.cost <= via[s]) continue;  // an equal cost keeps the first way
    entry.pass = pass + 1;
    entry.cost = static_cast<std::int32_t>(via[s]);
    planner.changed = true;
    addCell(planner.scratch.dueNext, target);
  }
}

bool isPushTarget(const PushPlanner& planner, int x, int y) {
  if (!planner.boxSelected || !onBoard(planner.boardCopy, x, y)) return false;
  for (const int s : kSides) {
    if (sideEntry(planner, x, y, s).pass > 0) return true;
  }
  return false;
}

void pruneCorners(PushPlanner& planner) {
  for (int x = 2; x <= planner.boardCopy.width() - 1; ++x) {
    for (int y = 2; y <= planner.boardCopy.height() - 1; ++y) {
      if (isGoalAt(planner, x, y)) continue;
      const bool vertical = isOpenCell(planner, x, y - 1) && isOpenCell(planner, x, y + 1);
      const bool horizontal = isOpenCell(planner, x - 1, y) && isOpenCell(planner, x + 1, y);
      if (!vertical && !horizontal) clearSideEntries(planner, x, y);
    }
  }
}

void pruneWallLines(PushPlanner& planner) {
  for (int x = 2; x <= planner.boardCopy.width() - 1; ++x) {
    for (int y = 2; y <= planner.boardCopy.height() - 1; ++y) {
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
  if (!onBoard(planner.boardCopy, x, y)) return;
  for (const int s : kSides) sideEntry(planner, x, y, s) = SideEntry{};
}

bool isOpenCell(const PushPlanner& planner, int x, int y) {
  if (!onBoard(planner.boardCopy, x, y)) return false;
  const std::uint8_t code = cellAt(planner.boardCopy, x, y);
  return isFreeCell(code) || isBoxCell(code);
}

}  // namespace kratovan
