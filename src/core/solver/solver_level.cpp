/*
 * Lays a puzzle into a flat grid with a wall border and works out the fewest pushes from each cell
 * to each goal. analyseLevel places the cells first, as the keys and tables are sized by
 * cellCount, then calls computeDistances. That labels the keeper's sides once for the given walls,
 * pulls a box back from each goal in turn, and marks open cells that reach no goal as dead. Other
 * boxes are ignored unless the walls include them, so the distances are lower bounds.
 */
#include "solver/solver_level.h"

#include <algorithm>

#include "game/game_state.h"

namespace kratovan {
namespace {

// Lies outside the labels 0 to 3 and stays on sides that are walls.
constexpr std::uint8_t kNoSide = 0xFF;

std::uint64_t splitMix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// Lays the puzzle into the walled grid and keeps only what the keeper can reach.
void placeCells(SolverLevel& level, const Puzzle& puzzle) {
  level.width = puzzle.width;
  level.height = puzzle.height;
  level.stride = puzzle.width + 2;
  level.cellCount = level.stride * (puzzle.height + 2);
  level.offset[0] = -level.stride;
  level.offset[1] = level.stride;
  level.offset[2] = 1;
  level.offset[3] = -1;
  const int n = level.cellCount;
  // Cells start as wall, which gives the border; neighbour lookups from inside the grid then need
  // no range check.
  std::vector<std::uint8_t> code(n, CellWall);
  for (int y = 0; y < puzzle.height; ++y) {
    for (int x = 0; x < puzzle.width; ++x) {
      const std::uint8_t c = puzzle.at(x, y);
      const bool known = c == CellFloor || c == CellGoal || c == CellBox || c == CellBoxOnGoal;
      code[level.cellOf(x, y)] = known ? c : static_cast<std::uint8_t>(CellWall);
    }
  }
  level.keeper = level.cellOf(puzzle.keeperColumn, puzzle.keeperRow);
  std::vector<std::uint8_t> inArea(n, 0);
  std::vector<int> stack{level.keeper};
  inArea[level.keeper] = 1;
  while (!stack.empty()) {
    const int c = stack.back();
    stack.pop_back();
    for (int d = 0; d < kDirections; ++d) {
      const int m = c + level.offset[d];
      // Only walls stop the flood. Boxes are passed through, since they may be pushed away later.
      if (!inArea[m] && code[m] != CellWall) {
        inArea[m] = 1;
        stack.push_back(m);
      }
    }
  }
  level.wall.assign(n, 1);
  level.goal.assign(n, 0);
  for (int c = 0; c < n; ++c) {
    if (!inArea[c]) {
      if (code[c] == CellGoal) level.hopeless = true;  // an empty goal out of reach
      continue;
    }
    level.wall[c] = 0;
    if (code[c] == CellGoal || code[c] == CellBoxOnGoal) {
      level.goal[c] = 1;
      level.goals.push_back(static_cast<std::uint16_t>(c));
    }
    if (code[c] == CellBox || code[c] == CellBoxOnGoal) level.boxes.push_back(static_cast<std::uint16_t>(c));
  }
  level.surplus = static_cast<int>(level.boxes.size()) - static_cast<int>(level.goals.size());
  if (level.surplus < 0) level.hopeless = true;
}

// For every cell, which of its four neighbours the keeper can walk between while a
// box stands on the cell: sides with the same label are connected.
std::vector<std::uint8_t> sideLabels(const SolverLevel& level, const std::vector<std::uint8_t>& wall) {
  const int n = level.cellCount;
  std::vector<std::uint8_t> label(static_cast<std::size_t>(n) * kDirections, kNoSide);
  // seen holds the stamp of the last flood to visit a cell, so it needs no clearing between
  // floods.
  std::vector<int> seen(n, -1), queue;
  queue.reserve(n);
  int stamp = 0;
  for (int c = 0; c < n; ++c) {
    if (wall[c]) continue;
    std::uint8_t* mine = &label[static_cast<std::size_t>(c) * kDirections];
    int open = 0;
    for (int d = 0; d < kDirections; ++d) open += !wall[c + level.offset[d]];
    for (int d = 0; d < kDirections; ++d) {
      const int start = c + level.offset[d];
      if (wall[start] || mine[d] != kNoSide) continue;
      mine[d] = static_cast<std::uint8_t>(d);
      int found = 1;
      // Counts this side and those labelled by earlier floods, which this one can't reach; once
      // found equals open the flood can stop.
      for (int e = 0; e < kDirections; ++e) found += e != d && mine[e] != kNoSide;
      ++stamp;
      // Marking the cell itself as seen stands for the box: the flood has to go round it. In a
      // corridor running left to right, the right side gets label 2, and the left side gets 2 as
      // well if a way round exists, otherwise 3.
      seen[c] = stamp;
      seen[start] = stamp;
      queue.assign(1, start);
      for (std::size_t head = 0; head < queue.size() && found < open; ++head) {
        const int at = queue[head];
        for (int e = 0; e < kDirections; ++e) {
          const int m = at + level.offset[e];
          if (wall[m] || seen[m] == stamp) continue;
          seen[m] = stamp;
          queue.push_back(m);
          for (int s = 0; s < kDirections; ++s) {
            if (m == c + level.offset[s] && mine[s] == kNoSide) {
              mine[s] = static_cast<std::uint8_t>(d);
              ++found;
            }
          }
        }
      }
    }
  }
  return label;
}

// Pulls a box back from one goal: the fewest pushes from each cell, over the sides
// the keeper may push from.
void pullDistances(const SolverLevel& level, const std::vector<std::uint8_t>& wall,
                   const std::vector<std::uint8_t>& label, int goalCell,
                   std::vector<std::uint16_t>& stateDistance, std::vector<int>& queue,
                   std::uint16_t* out) {
  std::fill(stateDistance.begin(), stateDistance.end(), kNoDistance);
  queue.clear();
  // A state is a box cell and the keeper's side of it. Walking costs no pushes, so sides with the
  // same label get the same value, and the first value stays because the queue runs in order of
  // distance.
  auto settle = [&](int cell, int side, std::uint16_t value) {
    const std::uint8_t* sides = &label[static_cast<std::size_t>(cell) * kDirections];
    for (int d = 0; d < kDirections; ++d) {
      const int state = cell * kDirections + d;
      if (sides[d] == sides[side] && stateDistance[state] == kNoDistance) {
        stateDistance[state] = value;
        queue.push_back(state);
      }
    }
  };
  // A goal that is a wall in this grid seeds nothing, and its row stays at kNoDistance.
  for (int d = 0; d < kDirections && !wall[goalCell]; ++d) {
    if (!wall[goalCell + level.offset[d]]) settle(goalCell, d, 0);
  }
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int state = queue[head];
    const int cell = state / kDirections, d = state % kDirections;
    const int keeperCell = cell + level.offset[d];
    const int behind = keeperCell + level.offset[d];
    const std::uint16_t value = stateDistance[state];
    // Undoes one push: the keeper steps back to behind and the box follows to keeperCell. With the
    // box at 30 and the keeper on its right, the box comes to 31 and the keeper to 32, one push
    // more; a wall at 32 rules the pull out. Values stay below kNoDistance, which marks unreached
    // states.
    if (!wall[behind] && value + 1 < kNoDistance) settle(keeperCell, d, static_cast<std::uint16_t>(value + 1));
  }
  for (int c = 0; c < level.cellCount; ++c) {
    std::uint16_t best = kNoDistance;
    // The table doesn't record the keeper's side, so the best of the four counts.
    for (int d = 0; d < kDirections; ++d) best = std::min(best, stateDistance[c * kDirections + d]);
    out[c] = best;
  }
}

}  // namespace

std::size_t SolverLevel::bytes() const {
  return wall.size() + goal.size() + dead.size() + 2 * (goals.size() + boxes.size() + distance.size()) +
         8 * (boxKey.size() + keeperKey.size());
}

SolverLevel analyseLevel(const Puzzle& puzzle, const std::function<bool()>& shouldStop) {
  SolverLevel level;
  placeCells(level, puzzle);
  const int n = level.cellCount;
  std::uint64_t seed = 0x4B5241544F56414EULL;  // fixed: the same keys every run
  level.boxKey.resize(n);
  level.keeperKey.resize(n);
  for (int c = 0; c < n; ++c) level.boxKey[c] = splitMix(seed);
  for (int c = 0; c < n; ++c) level.keeperKey[c] = splitMix(seed);
  // The answer is dropped here; a caller that passes shouldStop has to check for a stop itself, as
  // solve() does through control.reason().
  computeDistances(level, level.wall, level.distance, level.dead, shouldStop);
  return level;
}

// Takes the walls from the argument and only the goals, offsets and cell count from level, because
// analyseLevel passes level's own tables as the outputs.
bool computeDistances(const SolverLevel& level, const std::vector<std::uint8_t>& wall,
                      std::vector<std::uint16_t>& distance, std::vector<std::uint8_t>& dead,
                      const std::function<bool()>& shouldStop) {
  const int n = level.cellCount;
  const auto label = sideLabels(level, wall);
  distance.assign(level.goals.size() * static_cast<std::size_t>(n), kNoDistance);
  std::vector<std::uint16_t> stateDistance(static_cast<std::size_t>(n) * kDirections);
  std::vector<int> queue;
  for (std::size_t g = 0; g < level.goals.size(); ++g) {
    if (shouldStop && shouldStop()) return false;
    pullDistances(level, wall, label, level.goals[g], stateDistance, queue, &distance[g * n]);
  }
  dead.assign(n, 0);
  for (int c = 0; c < n; ++c) {
    if (wall[c]) continue;
    bool reachesGoal = false;
    for (std::size_t g = 0; g < level.goals.size() && !reachesGoal; ++g) {
      reachesGoal = distance[g * n + c] != kNoDistance;
    }
    // One reachable goal is enough to keep a cell alive. Wall cells stay 0, and with no goals
    // every open cell is dead.
    dead[c] = !reachesGoal;
  }
  return true;
}

}  // namespace kratovan
