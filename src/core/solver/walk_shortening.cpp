/*
 * Shortens the walking in a solution by moving whole runs of pushes about, keeping a new order
 * only when it can be played and takes fewer moves. shortenWalks tries the orders,
 * movesOfPushSequence plays each from the level's start to count its moves, and stopWhenSolved
 * trims the list on each way out. pushes and best change together, so a stop between tries still
 * returns the shortest order found so far.
 */
#include "solver/walk_shortening.h"

#include <algorithm>

#include "solver/position_board.h"

namespace kratovan {
namespace {

constexpr int kMaxRounds = 8;

// A run: consecutive pushes of one box, [begin, end) in the push list.
struct Run {
  std::size_t begin = 0, end = 0;
};

// Splits pushes into runs of one box each.
std::vector<Run> runsOf(const SolverLevel& level, const std::vector<Push>& pushes) {
  std::vector<Run> runs;
  for (std::size_t i = 0; i < pushes.size(); ++i) {
    // The push continues the run if its box stands where the last push left one: box 30 pushed
    // right lands on 31, so a push of 31 joins the run and a push of 45 starts a new one.
    const bool sameBox = i > 0 && pushes[i].box == pushes[i - 1].box + level.offset[pushes[i - 1].direction];
    if (sameBox) {
      runs.back().end = i + 1;
    } else {
      runs.push_back(Run{i, i + 1});
    }
  }
  return runs;
}

// The pushes with runs in a new order.
std::vector<Push> reordered(const std::vector<Push>& pushes, const std::vector<Run>& runs,
                            const std::vector<std::size_t>& order) {
  std::vector<Push> out;
  out.reserve(pushes.size());
  for (std::size_t r : order) out.insert(out.end(), pushes.begin() + runs[r].begin, pushes.begin() + runs[r].end);
  return out;
}

// The index of the next run after `from` that pushes the box the run `from` leaves.
std::size_t nextRunOfSameBox(const SolverLevel& level, const std::vector<Push>& pushes, const std::vector<Run>& runs,
                             std::size_t from) {
  const Push& last = pushes[runs[from].end - 1];
  const int cell = last.box + level.offset[last.direction];
  for (std::size_t r = from + 1; r < runs.size(); ++r) {
    if (pushes[runs[r].begin].box == cell) return r;
    // Another box pushed onto the cell means it is no longer this box.
    for (std::size_t i = runs[r].begin; i < runs[r].end; ++i) {
      if (pushes[i].box + level.offset[pushes[i].direction] == cell) return runs.size();
    }
  }
  return runs.size();
}

}  // namespace

long long movesOfPushSequence(const SolverLevel& level, const std::vector<Push>& pushes) {
  PositionBoard board(level);
  board.place(level.boxes.data(), static_cast<int>(level.boxes.size()));
  int keeper = level.keeper;
  long long moves = 0;
  for (const Push& push : pushes) {
    const int step = level.offset[push.direction];
    const int side = push.box - step, target = push.box + step;
    if (!board.hasBox(push.box) || !board.isFree(target) || !board.isFree(side)) return -1;
    board.flood(keeper);
    if (!board.reached(side)) return -1;
    // The walk to the side plus the push itself: 5 steps make 6 moves.
    moves += board.steps(side) + 1;
    board.moveBox(push.box, target);
    // The keeper ends where the box stood, and the next walk is measured from there.
    keeper = push.box;
  }
  return moves;
}

std::vector<Push> stopWhenSolved(const SolverLevel& level, std::vector<Push> pushes) {
  std::vector<std::uint8_t> box(level.cellCount, 0);
  int covered = 0;
  for (std::uint16_t cell : level.boxes) {
    box[cell] = 1;
    covered += level.goal[cell];
  }
  const int goals = static_cast<int>(level.goals.size());
  for (std::size_t i = 0; i < pushes.size(); ++i) {
    // Tested before each push, so a start with no empty goal gives an empty list.
    if (covered == goals) {
      pushes.resize(i);
      break;
    }
    const int from = pushes[i].box, to = from + level.offset[pushes[i].direction];
    box[from] = 0;
    box[to] = 1;
    // Adds 1, 0 or -1; a box going from goal to goal changes nothing.
    covered += level.goal[to] - level.goal[from];
  }
  return pushes;
}

std::vector<Push> shortenWalks(const SolverLevel& level, std::vector<Push> pushes,
                               const std::function<bool()>& shouldStop) {
  long long best = movesOfPushSequence(level, pushes);
  // A list that can't be played has no length to compare with, so it is not reordered.
  if (best < 0) return stopWhenSolved(level, std::move(pushes));
  auto tryOrder = [&](const std::vector<Run>& runs, const std::vector<std::size_t>& order) {
    std::vector<Push> candidate = reordered(pushes, runs, order);
    const long long moves = movesOfPushSequence(level, candidate);
    if (moves < 0 || moves >= best) return false;
    best = moves;
    pushes = std::move(candidate);
    return true;
  };
  for (int round = 0; round < kMaxRounds; ++round) {
    bool improved = false;
    for (std::size_t r = 0;; ++r) {
      // Rebuilt each time, as an accepted order moves runs and may join two into one.
      const std::vector<Run> runs = runsOf(level, pushes);
      if (r + 1 >= runs.size()) break;
      if (shouldStop && shouldStop()) return stopWhenSolved(level, std::move(pushes));
      std::vector<std::size_t> order(runs.size());
      for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
      const std::size_t next = nextRunOfSameBox(level, pushes, runs, r);
      if (next < runs.size()) {
        // Bring the box's next run forward to follow this one ...
        std::vector<std::size_t> forward = order;
        forward.erase(forward.begin() + static_cast<std::ptrdiff_t>(next));
        // With five runs, r = 1 and next = 3, this gives 0 1 3 2 4.
        forward.insert(forward.begin() + static_cast<std::ptrdiff_t>(r + 1), next);
        if (tryOrder(runs, forward)) {
          improved = true;
          continue;
        }
        // ... or hold this run back until just before it.
        std::vector<std::size_t> back = order;
        back.erase(back.begin() + static_cast<std::ptrdiff_t>(r));
        // Taking out r moved the next run down by one, hence next - 1: the same case gives 0 2 1 3
        // 4.
        back.insert(back.begin() + static_cast<std::ptrdiff_t>(next - 1), r);
        if (tryOrder(runs, back)) {
          improved = true;
          continue;
        }
      }
      std::swap(order[r], order[r + 1]);
      // tryOrder stands first so that it runs even when improved is already true.
      improved = tryOrder(runs, order) || improved;
    }
    // A round without a gain would only try the same orders again.
    if (!improved) break;
  }
  return stopWhenSolved(level, std::move(pushes));
}

}  // namespace kratovan
