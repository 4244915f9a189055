// PushPlanner: every cell the clicked box can be pushed to while the other boxes
// stay put, each with the cheapest way in keeper moves, kept per box cell and
// keeper side; targets in dead corners and on hopeless wall lines are taken away.
// Works on its own board copy, never on the live board; fixed size, no allocation.
#pragma once

#include <array>
#include <cstdint>

#include "game/game_state.h"
#include "navigation/walk_map.h"

namespace kratovan {

// The cost that stands for "no way": every running minimum over costs starts
// here, in the planner and in the trace, so a way this dear is never preferred.
// It lies above any cost a 15 x 15 board can produce.
constexpr std::int32_t kNoWayCost = 1000000;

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
// cells holding entries of the current and of the next pass.
struct PlannerScratch {
  static constexpr int kPaddedSide = kBoardSide + 2;
  static constexpr int kPaddedCount = kPaddedSide * kPaddedSide;
  using CellSet = std::array<std::uint64_t, (kCellCount + 63) / 64>;

  bool prepared = false;
  std::array<std::uint8_t, kPaddedCount> walkable{};  // free cells, in a ring of blocked ones
  std::array<std::uint8_t, kPaddedCount> closed{};    // the opposite: where no walk goes
  // Depth-first search over the free cells: order of discovery (0 = not free),
  // lowest order reachable through one back edge of the subtree, one past the
  // last order of the subtree, and the tree parent (kNoParent at a root).
  static constexpr std::uint16_t kNoParent = 0xFFFF;
  std::array<std::uint16_t, kPaddedCount> order{};
  std::array<std::uint16_t, kPaddedCount> low{};
  std::array<std::uint16_t, kPaddedCount> subtreeEnd{};
  std::array<std::uint16_t, kPaddedCount> parent{};
  // Per cell and ordered pair of sides (s, t): the walk from side s to side t
  // while a box stands on the cell (kNoWalk: none), at cell * 4 + s - 1 and t - 1;
  // bit (s - 1) * 4 + t - 1 of knownPairs tells whether it is known yet.
  std::array<std::uint16_t, kCellCount> knownPairs{};
  std::array<std::array<std::int32_t, 4>, kCellCount * 4> sideDistance{};
  CellSet dueNow{};
  CellSet dueNext{};
};

struct PushPlanner {
  Board boardCopy{};
  // Column outermost, then row, side innermost: see sideEntry().
  std::array<SideEntry, kCellCount * 4> sideEntries{};
  std::int32_t currentPass = 0;
  std::uint8_t savedCell = 0;
  bool changed = false;
  bool boxSelected = false;
  // The keeper's walk map on the board of the selection, the box in place.
  WalkMap keeperMap;
  PlannerScratch scratch;
};

// Entry of cell (x, y) and side 1..4; the caller guarantees both are in range.
inline SideEntry& sideEntry(PushPlanner& planner, int x, int y, int side) {
  return planner.sideEntries[cellIndex(x, y) * 4 + (side - 1)];
}
inline const SideEntry& sideEntry(const PushPlanner& planner, int x, int y, int side) {
  return planner.sideEntries[cellIndex(x, y) * 4 + (side - 1)];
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
