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

// The walk before each push of the current order, so that a reordered candidate
// is measured only where it differs: the pushes before its first moved run are
// the same, and after its last moved run the boxes stand as before, so only the
// walk to the first push after it can change.
class WalkCosts {
 public:
  explicit WalkCosts(const SolverLevel& level) : level_(level), board_(level) {}

  // Measures a whole sequence as the current one; false when a push is not possible.
  bool measure(const std::vector<Push>& pushes) {
    cost_.assign(pushes.size(), 0);
    startAt(pushes, 0);
    for (std::size_t i = 0; i < pushes.size(); ++i) {
      const int walk = walkAndPush(pushes[i]);
      if (walk < 0) return false;
      cost_[i] = walk;
    }
    sumUp();
    return true;
  }

  // True, and the candidate's walks kept as the current ones, when the candidate
  // (the current pushes with their runs in `order`) is possible and walks less.
  bool tryCandidate(const std::vector<Push>& candidate, const std::vector<Run>& runs,
                    const std::vector<std::size_t>& order) {
    std::size_t low = 0, high = order.size();
    while (low < order.size() && order[low] == low) ++low;
    while (high > low && order[high - 1] == high - 1) --high;
    if (low == high) return false;
    const std::size_t first = runs[low].begin;
    const std::size_t last = std::min(runs[high - 1].end + 1, candidate.size());  // one past the changed walks
    work_ += candidate.size();
    startAt(candidate, first);
    const long long kept = prefix_[first] + (total() - prefix_[last]);
    long long moves = kept;
    changed_.clear();
    for (std::size_t i = first; i < last; ++i) {
      const int walk = walkAndPush(candidate[i]);
      if (walk < 0) return false;
      moves += walk;
      // Every push left costs one move at least.
      if (moves + static_cast<long long>(last - 1 - i) >= total()) return false;
      changed_.push_back(walk);
    }
    std::copy(changed_.begin(), changed_.end(), cost_.begin() + static_cast<std::ptrdiff_t>(first));
    sumUp();
    return true;
  }

  long long total() const { return prefix_.back(); }
  std::uint64_t work() const { return work_; }

 private:
  // The board and keeper as they stand before push `index` of the pushes.
  void startAt(const std::vector<Push>& pushes, std::size_t index) {
    board_.place(level_.boxes.data(), static_cast<int>(level_.boxes.size()));
    for (std::size_t i = 0; i < index; ++i) {
      board_.moveBox(pushes[i].box, pushes[i].box + level_.offset[pushes[i].direction]);
    }
    keeper_ = index == 0 ? level_.keeper : pushes[index - 1].box;
    work_ += index;
  }

  // Walks to the push and makes it: its moves, or -1 when it is not possible.
  int walkAndPush(const Push& push) {
    const int step = level_.offset[push.direction];
    const int side = push.box - step, target = push.box + step;
    if (!board_.hasBox(push.box) || !board_.isFree(target) || !board_.isFree(side)) return -1;
    int smallest = 0;
    const bool reached = board_.floodReaches(keeper_, side, &smallest);
    work_ += board_.reachedCells().size();
    if (!reached) return -1;
    const int walk = board_.steps(side) + 1;
    board_.moveBox(push.box, target);
    keeper_ = push.box;
    return walk;
  }

  void sumUp() {
    prefix_.assign(cost_.size() + 1, 0);
    for (std::size_t i = 0; i < cost_.size(); ++i) prefix_[i + 1] = prefix_[i] + cost_[i];
  }

  const SolverLevel& level_;
  PositionBoard board_;
  int keeper_ = 0;
  std::vector<int> cost_;           // moves of each push's walk and the push
  std::vector<long long> prefix_;   // prefix_[i]: the moves before push i
  std::vector<int> changed_;
  std::uint64_t work_ = 0;
};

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

ShortenedWalks shortenWalks(const SolverLevel& level, std::vector<Push> pushes, std::uint64_t workLimit,
                            const std::function<bool()>& cancelled) {
  ShortenedWalks result;
  WalkCosts costs(level);
  if (!costs.measure(pushes)) {
    result.work = costs.work();
    result.pushes = stopWhenSolved(level, std::move(pushes));
    return result;
  }
  auto finish = [&] {
    result.work = costs.work();
    result.pushes = stopWhenSolved(level, std::move(pushes));
    return std::move(result);
  };
  std::vector<Run> runs = runsOf(level, pushes);
  auto tryOrder = [&](const std::vector<std::size_t>& order) {
    std::vector<Push> candidate = reordered(pushes, runs, order);
    if (!costs.tryCandidate(candidate, runs, order)) return false;
    pushes = std::move(candidate);
    runs = runsOf(level, pushes);
    return true;
  };
  for (int round = 0; round < kMaxRounds; ++round) {
    bool improved = false;
    for (std::size_t r = 0; r + 1 < runs.size(); ++r) {
      if (cancelled && cancelled()) {
        result.cancelled = true;
        return finish();
      }
      if (costs.work() >= workLimit) {
        result.workSpent = true;
        return finish();
      }
      std::vector<std::size_t> order(runs.size());
      for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
      const std::size_t next = nextRunOfSameBox(level, pushes, runs, r);
      if (next < runs.size()) {
        // Bring the box's next run forward to follow this one ...
        std::vector<std::size_t> forward = order;
        forward.erase(forward.begin() + static_cast<std::ptrdiff_t>(next));
        forward.insert(forward.begin() + static_cast<std::ptrdiff_t>(r + 1), next);
        if (tryOrder(forward)) {
          improved = true;
          continue;
        }
        // ... or hold this run back until just before it.
        std::vector<std::size_t> back = order;
        back.erase(back.begin() + static_cast<std::ptrdiff_t>(r));
        back.insert(back.begin() + static_cast<std::ptrdiff_t>(next - 1), r);
        if (tryOrder(back)) {
          improved = true;
          continue;
        }
      }
      std::swap(order[r], order[r + 1]);
      improved = tryOrder(order) || improved;
    }
    if (!improved) break;
  }
  return finish();
}

}  // namespace kratovan
