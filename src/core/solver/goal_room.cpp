#include "solver/goal_room.h"

#include <algorithm>

namespace kratovan {
namespace {

// Door candidates lie this close to a goal (steps over floor).
constexpr int kDoorReach = 4;
// The cells the search for a room may flood in all (a few milliseconds): a large level
// with many candidates gets no room rather than a slow start.
constexpr std::uint64_t kRoomWork = std::uint64_t{1} << 22;

// The cells reached from `from` over cells that are not walls, not blocked and
// neither of the `without` cells (per cell, 1 when reached).
std::vector<std::uint8_t> floodAvoiding(const SolverLevel& level, const std::vector<std::uint8_t>& blocked, int from,
                                        int without, int without2 = -1, std::uint64_t* work = nullptr) {
  std::vector<std::uint8_t> seen(level.cellCount, 0);
  if (work) *work += static_cast<std::uint64_t>(level.cellCount) / 8;  // the clearing
  if (level.wall[from] || blocked[from] || from == without || from == without2) return seen;
  std::vector<int> queue{from};
  seen[from] = 1;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    for (int d = 0; d < kDirections; ++d) {
      const int next = queue[head] + level.offset[d];
      if (seen[next] || level.wall[next] || blocked[next] || next == without || next == without2) continue;
      seen[next] = 1;
      queue.push_back(next);
    }
  }
  if (work) *work += queue.size();
  return seen;
}

// The fill order of the room's goals, or none: each step takes the goal farthest
// from the door (by pushes) whose filling leaves every other unfilled goal
// reachable from the door, the filled ones standing as walls.
std::vector<std::uint16_t> fillOrder(const SolverLevel& level, const GoalRoom& room) {
  // Each door with the cells outside it that the keeper may push from.
  std::vector<std::pair<int, int>> entries;
  for (int door : room.doors) {
    for (int d = 0; d < kDirections; ++d) {
      const int next = door + level.offset[d];
      if (!level.wall[next] && !room.inRoom[next]) entries.push_back({door, next});
    }
  }
  std::vector<std::uint8_t> filled(level.cellCount, 0);
  // Where a box entering at the door can be pushed to, and in how many pushes
  // (breadth-first depth), from any outside cell the keeper may push from.
  auto reach = [&](std::vector<int>* depth) {
    std::vector<std::uint8_t> any(level.cellCount, 0);
    for (const auto& [door, keeper] : entries) {
      const auto r = boxReach(level, filled, room.inRoom, door, keeper);
      for (int c = 0; c < level.cellCount; ++c) any[c] |= r[c];
    }
    if (depth) {
      // A plain breadth-first depth over the reached cells, for "farthest".
      depth->assign(level.cellCount, -1);
      std::vector<int> queue(room.doors.begin(), room.doors.end());
      for (int door : room.doors) (*depth)[door] = 0;
      for (std::size_t head = 0; head < queue.size(); ++head) {
        for (int d = 0; d < kDirections; ++d) {
          const int next = queue[head] + level.offset[d];
          if (!any[next] || (*depth)[next] >= 0) continue;
          (*depth)[next] = (*depth)[queue[head]] + 1;
          queue.push_back(next);
        }
      }
    }
    return any;
  };
  std::vector<std::uint16_t> order;
  std::vector<std::uint16_t> left(level.goals.begin(), level.goals.end());
  while (!left.empty()) {
    std::vector<int> depth;
    const auto now = reach(&depth);
    std::vector<std::uint16_t> candidates;
    for (std::uint16_t g : left) {
      if (now[g]) candidates.push_back(g);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](std::uint16_t a, std::uint16_t b) { return depth[a] > depth[b]; });
    bool placed = false;
    for (std::uint16_t g : candidates) {
      filled[g] = 1;
      const auto after = reach(nullptr);
      const bool rest = std::all_of(left.begin(), left.end(), [&](std::uint16_t o) { return o == g || after[o]; });
      if (rest) {
        order.push_back(g);
        left.erase(std::find(left.begin(), left.end(), g));
        placed = true;
        break;
      }
      filled[g] = 0;
    }
    if (!placed) return {};
  }
  return order;
}

}  // namespace

std::vector<std::uint8_t> boxReach(const SolverLevel& level, const std::vector<std::uint8_t>& blocked,
                                   const std::vector<std::uint8_t>& allowed, int start, int keeper) {
  std::vector<std::uint8_t> reached(level.cellCount, 0);
  // States: the box's cell and the direction of the push that brought it there
  // (the keeper stands behind it); the start's keeper cell is given.
  std::vector<std::uint8_t> seen(static_cast<std::size_t>(level.cellCount) * kDirections, 0);
  std::vector<std::pair<int, int>> queue{{start, keeper}};
  reached[start] = 1;
  std::vector<std::uint8_t> walls = blocked;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const auto [box, at] = queue[head];
    walls[box] = 1;
    const auto walk = floodAvoiding(level, walls, at, -1);
    walls[box] = blocked[box];
    for (int d = 0; d < kDirections; ++d) {
      const int side = box - level.offset[d], target = box + level.offset[d];
      if (!walk[side] || level.wall[target] || blocked[target] || !allowed[target]) continue;
      std::uint8_t& state = seen[static_cast<std::size_t>(target) * kDirections + d];
      if (state) continue;
      state = 1;
      reached[target] = 1;
      queue.push_back({target, box});
    }
  }
  return reached;
}

GoalRoom findGoalRoom(const SolverLevel& level) {
  GoalRoom best;
  if (level.goals.empty() || level.surplus != 0) return best;
  const std::vector<std::uint8_t> none(level.cellCount, 0);
  // The cells near a goal that are neither walls nor goals: the door candidates.
  std::vector<int> near;
  {
    std::vector<int> steps(level.cellCount, -1);
    std::vector<int> queue(level.goals.begin(), level.goals.end());
    for (int g : level.goals) steps[g] = 0;
    for (std::size_t head = 0; head < queue.size(); ++head) {
      const int cell = queue[head];
      if (!level.goal[cell]) near.push_back(cell);
      if (steps[cell] >= kDoorReach) continue;
      for (int d = 0; d < kDirections; ++d) {
        const int next = cell + level.offset[d];
        if (level.wall[next] || steps[next] >= 0) continue;
        steps[next] = steps[cell] + 1;
        queue.push_back(next);
      }
    }
    std::sort(near.begin(), near.end());
  }
  std::size_t bestSize = 0;
  std::uint64_t work = 0;
  // The area of the goals without the doors: a room when it holds every goal but
  // not the keeper, no box, and touches every door.
  auto consider = [&](int a, int b) {
    const auto area = floodAvoiding(level, none, level.goals[0], a, b, &work);
    if (area[level.keeper]) return;
    if (!std::all_of(level.goals.begin(), level.goals.end(), [&](std::uint16_t g) { return area[g] != 0; })) return;
    if (std::any_of(level.boxes.begin(), level.boxes.end(), [&](std::uint16_t x) { return area[x] != 0; })) return;
    const std::size_t size = static_cast<std::size_t>(std::count(area.begin(), area.end(), 1));
    if (best.found() && size >= bestSize) return;
    for (int door : {a, b}) {
      if (door < 0) continue;
      bool adjacent = false;
      for (int d = 0; d < kDirections; ++d) adjacent = adjacent || area[door + level.offset[d]];
      if (!adjacent) return;
    }
    best.doors = b < 0 ? std::vector<int>{a} : std::vector<int>{a, b};
    best.inRoom = area;
    bestSize = size;
  };
  for (std::size_t i = 0; i < near.size() && work < kRoomWork; ++i) consider(near[i], -1);
  if (!best.found()) {
    for (std::size_t i = 0; i < near.size() && work < kRoomWork; ++i) {
      for (std::size_t j = i + 1; j < near.size() && work < kRoomWork; ++j) consider(near[i], near[j]);
    }
  }
  if (!best.found() || work >= kRoomWork) return GoalRoom{};
  best.isDoor.assign(level.cellCount, 0);
  for (int door : best.doors) best.isDoor[door] = 1;
  best.order = fillOrder(level, best);
  if (best.order.empty()) return GoalRoom{};
  return best;
}

}  // namespace kratovan
