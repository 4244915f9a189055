// PushPlanner: every cell the clicked box can be pushed to while the other boxes
// stay put, each with the cheapest way in keeper moves, kept per box cell and
// keeper side; targets in dead corners and on hopeless wall lines are taken away.
// Works on its own board copy, never on the live board, of any size up to
// kMaxBoardSide on each side; fixed size, no allocation, and a run touches only
// the storage of the cells its board has.
#pragma once

#include <array>
#include <cstdint>

#include "game/game_state.h"
#include "navigation/walk_map.h"

namespace kratovan {

// The cost that stands for "no way": every running minimum over costs starts
// here, in the planner and in the trace, so a way this dear is never preferred.
// It lies above any cost a board can produce: a cheapest way passes each of the
// at most 4 x 4096 states once, each step costing less than 4096 keeper moves.
constexpr std::int32_t kNoWayCost = 1 << 30;

// One state (box cell, keeper side). pass 0: no way known; otherwise the pass in
// which the entry last got its cost. cost: keeper moves of the way plus 1.
struct SideEntry {
  std::int32_t pass = 0;
  std::int32_t cost = 0;

  friend bool operator==(const SideEntry&, const SideEntry&) = default;
};

// Working storage of a planning run, kept in the record so that a run allocates
// nothing. For the board copy the run prepared it holds the free cells, a
// depth-first numbering of them that tells which neighbours of a cell stay
// joined when a box stands on that cell, the walk distances between the sides of
// each cell with a box on it (computed the first time they are needed), and the
// cells holding entries of the current and of the next pass. The padded grid is
// the board with a ring of blocked cells around it, column by column: cell
// (x, y), 0..width + 1 and 0..height + 1, at x * paddedHeight + y.
struct PlannerScratch {
  static constexpr int kMaxPaddedSide = kMaxBoardSide + 2;
  static constexpr int kMaxPaddedCount = kMaxPaddedSide * kMaxPaddedSide;
  using CellSet = std::array<std::uint64_t, (kMaxCellCount + 63) / 64>;

  bool prepared = false;
  // The padded grid of the board prepared: its column length, its cell count,
  // the index steps up, down, left and right, and the words of a CellSet in use.
  std::int32_t paddedHeight = 0;
  std::int32_t paddedCount = 0;
  std::array<std::int32_t, 4> offsets{};
  std::int32_t setWords = 0;
  std::array<std::uint8_t, kMaxPaddedCount> walkable{};  // free cells, in a ring of blocked ones
  std::array<std::uint8_t, kMaxPaddedCount> closed{};    // the opposite: where no walk goes
  // Depth-first search over the free cells: order of discovery (0 = not free),
  // lowest order reachable through one back edge of the subtree, one past the
  // last order of the subtree, and the tree parent (kNoParent at a root).
  static constexpr std::uint16_t kNoParent = 0xFFFF;
  std::array<std::uint16_t, kMaxPaddedCount> order{};
  std::array<std::uint16_t, kMaxPaddedCount> low{};
  std::array<std::uint16_t, kMaxPaddedCount> subtreeEnd{};
  std::array<std::uint16_t, kMaxPaddedCount> parent{};
  // Per cell and ordered pair of sides (s, t): the walk from side s to side t
  // while a box stands on the cell (kNoWalk: none), at cell * 4 + s - 1 and t - 1
  // (cell: the board's index); bit (s - 1) * 4 + t - 1 of knownPairs tells
  // whether it is known yet.
  std::array<std::uint16_t, kMaxCellCount> knownPairs{};
  std::array<std::array<std::int32_t, 4>, kMaxCellCount * 4> sideDistance{};
  CellSet dueNow{};
  CellSet dueNext{};
};

struct PushPlanner {
  Board boardCopy{};
  // At the board copy's index of the cell times 4, plus the side: see
  // sideEntry(). Only the first boardCopy.cellCount() * 4 entries belong to the
  // board of the last selection.
  std::array<SideEntry, kMaxCellCount * 4> sideEntries{};
  std::int32_t currentPass = 0;
  std::uint8_t savedCell = 0;
  bool changed = false;
  bool boxSelected = false;
  // The keeper's walk map on the board of the selection, the box in place.
  WalkMap keeperMap;
  PlannerScratch scratch;
};

// Entry of cell (x, y) of the board copy and side 1..4; the caller guarantees
// both are in range.
inline SideEntry& sideEntry(PushPlanner& planner, int x, int y, int side) {
  return planner.sideEntries[planner.boardCopy.index(x, y) * 4 + (side - 1)];
}
inline const SideEntry& sideEntry(const PushPlanner& planner, int x, int y, int side) {
  return planner.sideEntries[planner.boardCopy.index(x, y) * 4 + (side - 1)];
}

// Selects the box on (boxX, boxY) of board and plans its pushes with the keeper on
// (keeperX, keeperY). A cell off the board or without a box clears boxSelected and
// keeps the old entries. A keeper off the board reaches no side of the box.
void planPushes(PushPlanner& planner, const Board& board, int boxX, int boxY, int keeperX,
                int keeperY);

// True when a box is selected and some side of (x, y) has a way; false off the board.
bool isPushTarget(const PushPlanner& planner, int x, int y);

// Steps of planPushes, public for tests. They work on the board copy as it stands
// and, for expandCell, on the side distances of the current run.
void expandCell(PushPlanner& planner, int x, int y);
void pruneCorners(PushPlanner& planner);
void pruneWallLines(PushPlanner& planner);
// Sets pass and cost of the four sides of (x, y) to 0; nothing off the board.
void clearSideEntries(PushPlanner& planner, int x, int y);
// Floor, goal, box or box on goal in the board copy: a cell a box may yet use.
bool isOpenCell(const PushPlanner& planner, int x, int y);

}  // namespace kratovan
