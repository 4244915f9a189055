// Reference navigation for tests and benchmarks: a plain, step-by-step rendering
// of the walk map, the push planner and the push trace, with no shortcut at all.
// The core's fast versions must give exactly its results, on boards of every
// size. It trusts its callers to stay on the board where the description checks
// nothing.
#pragma once

#include <array>
#include <cstdint>

#include "game/game_state.h"
#include "navigation/push_planner.h"
#include "navigation/push_trace.h"

namespace kratovan::reference {

// Per-cell arrays are indexed (x - 1) * height + (y - 1) for the board copied.
struct RefWalkMap {
  Board boardCopy{};
  std::array<std::int32_t, kMaxCellCount> arrivalDir{};
  std::array<std::array<std::int32_t, 2>, kMaxCellCount> newLayer{};
  std::array<std::array<std::int32_t, 2>, kMaxCellCount> curLayer{};
  std::int32_t newLayerCount = 0;
  std::int32_t curLayerCount = 0;
};

void buildWalkMap(RefWalkMap& map, const Board& board, int sx, int sy);
bool isReachable(const RefWalkMap& map, int x, int y);
int walkDistance(const RefWalkMap& map, int x, int y);
int stepToward(const RefWalkMap& map, int x, int y);

struct RefPlanner {
  Board boardCopy{};
  std::array<SideEntry, kMaxCellCount * 4> sideEntries{};
  std::int32_t currentPass = 0;
  std::uint8_t savedCell = 0;
  bool changed = false;
  bool boxSelected = false;
  RefWalkMap keeperMap;
};

SideEntry& entryAt(RefPlanner& planner, int x, int y, int s);
const SideEntry& entryAt(const RefPlanner& planner, int x, int y, int s);

void planPushes(RefPlanner& planner, const Board& board, int bx, int by, int kx, int ky);
void expandCell(RefPlanner& planner, int x, int y);
void pruneCorners(RefPlanner& planner);
void pruneWallLines(RefPlanner& planner);
void clearSideEntries(RefPlanner& planner, int x, int y);
bool isOpenCell(const RefPlanner& planner, int x, int y);
bool isPushTarget(const RefPlanner& planner, int x, int y);

PushStep tracePush(const RefPlanner& planner, int tx, int ty, int n);

}  // namespace kratovan::reference
