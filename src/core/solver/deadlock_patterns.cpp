#include "solver/deadlock_patterns.h"

#include <algorithm>
#include <functional>

namespace kratovan {
namespace {

// The boxes taken for one sub-search.
constexpr std::size_t kMaxBoxes = 5;
constexpr std::size_t kSlots = 8192;  // a power of two, at least twice the states
constexpr std::size_t kFirstTried = 1 << 12;
// Pattern storage is booked this many bytes at a time.
constexpr std::size_t kPatternChunk = 1 << 16;

std::uint64_t mixed(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  return h;
}

}  // namespace

DeadlockPatterns::DeadlockPatterns(const SolverLevel& level, MemoryBudget& budget, std::size_t maxStates)
    : level_(level),
      budget_(budget),
      maxStates_(std::clamp<std::size_t>(maxStates, 1, kSlots / 2)),
      sub_(level),
      freeze_(level),
      nearest_(level.cellCount, kNoDistance),
      words_(static_cast<std::size_t>(level.cellCount + 63) / 64),
      byCell_(level.cellCount) {
  for (std::size_t g = 0; g < level.goals.size(); ++g) {
    for (int cell = 0; cell < level.cellCount; ++cell) {
      nearest_[cell] = std::min(nearest_[cell], level.distanceTo(static_cast<int>(g), cell));
    }
  }
  // The boards, tables and open list of the sub-search, and the first table of sets tried.
  const std::size_t fixed = static_cast<std::size_t>(level.cellCount) * 96 + maxStates_ * (kMaxBoxes + 1) * 2 +
                            kSlots * 8 + maxStates_ * 8 + kFirstTried * 8;
  if (budget_.reserve(fixed)) {
    booked_ = fixed;
    used_ = fixed;
    tried_.assign(kFirstTried, 0);
    slots_.assign(kSlots, -1);
    slotStamp_.assign(kSlots, 0);
  } else {
    full_ = true;
  }
}

DeadlockPatterns::~DeadlockPatterns() { budget_.release(booked_); }

bool DeadlockPatterns::matches(const PositionBoard& board, int cell, int keeper) const {
  for (std::uint32_t index : byCell_[cell]) {
    const Pattern& p = patterns_[index];
    if ((areas_[p.area + (keeper >> 6)] >> (keeper & 63) & 1) == 0) continue;
    bool all = true;
    for (int i = 0; i < p.count && all; ++i) all = board.hasBox(cells_[p.cells + i]);
    if (all) return true;
  }
  return false;
}

std::uint64_t DeadlockPatterns::keyOf(const std::vector<std::uint16_t>& boxes, int keeper) const {
  std::uint64_t key = level_.keeperKey[keeper] ^ mixed(boxes.size());
  for (std::uint16_t box : boxes) key ^= level_.boxKey[box];
  return key == 0 ? 1 : key;
}

bool DeadlockPatterns::seenBefore(std::uint64_t key) {
  if (tried_.empty()) return true;
  if ((triedCount_ + 1) * 2 > tried_.size()) {
    // Twice the table, when the budget has room; else no more sub-searches.
    const std::size_t bytes = tried_.size() * 2 * sizeof(std::uint64_t);
    if (!budget_.reserve(bytes)) {
      full_ = true;
      return true;
    }
    booked_ += bytes;
    std::vector<std::uint64_t> old(tried_.size() * 2, 0);
    old.swap(tried_);
    budget_.release(old.size() * sizeof(std::uint64_t));
    booked_ -= old.size() * sizeof(std::uint64_t);
    for (std::uint64_t k : old) {
      if (k == 0) continue;
      std::size_t at = mixed(k) & (tried_.size() - 1);
      while (tried_[at] != 0) at = (at + 1) & (tried_.size() - 1);
      tried_[at] = k;
    }
  }
  std::size_t at = mixed(key) & (tried_.size() - 1);
  while (tried_[at] != 0) {
    if (tried_[at] == key) return true;
    at = (at + 1) & (tried_.size() - 1);
  }
  tried_[at] = key;
  ++triedCount_;
  return false;
}

bool DeadlockPatterns::addState(const std::uint16_t* state, std::uint32_t priority, bool open) {
  const int n = count_ + 1;
  std::uint64_t h = 0;
  for (int i = 0; i < n; ++i) h = mixed(h ^ state[i]) + i;
  std::size_t at = h & (kSlots - 1);
  while (slotStamp_[at] == stamp_) {
    const std::uint16_t* known = states_.data() + static_cast<std::size_t>(slots_[at]) * n;
    if (std::equal(state, state + n, known)) return false;
    at = (at + 1) & (kSlots - 1);
  }
  const std::size_t index = states_.size() / n;
  slotStamp_[at] = stamp_;
  slots_[at] = static_cast<std::int32_t>(index);
  states_.insert(states_.end(), state, state + n);
  if (open) {
    open_.push_back(static_cast<std::uint64_t>(priority) << 32 | index);
    std::push_heap(open_.begin(), open_.end(), std::greater<>());
  }
  return true;
}

DeadlockPatterns::Sub DeadlockPatterns::search(int keeper) {
  ++searches_;
  count_ = static_cast<int>(boxes_.size());
  const int n = count_ + 1;
  if (++stamp_ == 0) {
    std::fill(slotStamp_.begin(), slotStamp_.end(), 0);
    stamp_ = 1;
  }
  states_.clear();
  open_.clear();
  sub_.place(boxes_.data(), count_);
  child_.assign(boxes_.begin(), boxes_.end());
  child_.push_back(static_cast<std::uint16_t>(sub_.flood(keeper)));
  rootArea_.assign(words_, 0);
  for (int c : sub_.reachedCells()) rootArea_[c >> 6] |= 1ULL << (c & 63);
  const auto offGoal = [&](const std::uint16_t* state) {
    int off = 0;
    for (int i = 0; i < count_; ++i) off += !level_.goal[state[i]];
    return off;
  };
  const auto priority = [&](const std::uint16_t* state) {
    std::uint32_t sum = 0;
    for (int i = 0; i < count_; ++i) sum += nearest_[state[i]];
    return sum;
  };
  Sub verdict = Sub::Lost;
  if (offGoal(child_.data()) <= level_.surplus) verdict = Sub::NotLost;
  if (verdict == Sub::Lost) addState(child_.data(), priority(child_.data()));
  std::vector<std::uint16_t> current(n);
  std::vector<std::pair<int, int>> moves;
  while (verdict == Sub::Lost && !open_.empty()) {
    std::pop_heap(open_.begin(), open_.end(), std::greater<>());
    const std::size_t index = open_.back() & 0xFFFFFFFFu;
    open_.pop_back();
    std::copy(states_.begin() + static_cast<std::ptrdiff_t>(index * n),
              states_.begin() + static_cast<std::ptrdiff_t>(index * n + n), current.begin());
    sub_.place(current.data(), count_);
    // A state holds the keeper's cell after its push, standing for its whole
    // area: the area's smallest cell is entered too, and an area entered before
    // is not expanded again.
    const int smallest = sub_.flood(current[count_]);
    if (smallest != current[count_]) {
      child_.assign(current.begin(), current.end());
      child_[count_] = static_cast<std::uint16_t>(smallest);
      if (!addState(child_.data(), 0, false)) continue;
    }
    moves.clear();
    for (int i = 0; i < count_; ++i) {
      for (int d = 0; d < kDirections; ++d) {
        const int side = current[i] - level_.offset[d], target = current[i] + level_.offset[d];
        if (!sub_.reached(side) || !sub_.isFree(target)) continue;
        if (level_.surplus == 0 && level_.dead[target]) continue;
        moves.emplace_back(i, d);
      }
    }
    for (const auto& [i, d] : moves) {
      const int from = current[i], target = from + level_.offset[d];
      sub_.moveBox(from, target);
      if (!freeze_.losesLevel(sub_, target)) {
        // The child: the boxes with `target` in the sorted place of `from`.
        child_.clear();
        for (int j = 0; j < count_; ++j) {
          if (j != i) child_.push_back(current[j]);
        }
        child_.insert(std::upper_bound(child_.begin(), child_.end(), static_cast<std::uint16_t>(target)),
                      static_cast<std::uint16_t>(target));
        child_.push_back(static_cast<std::uint16_t>(from));
        if (offGoal(child_.data()) <= level_.surplus || states_.size() / n >= maxStates_) {
          verdict = Sub::NotLost;  // a way onto goals, or too large to finish
        } else {
          addState(child_.data(), priority(child_.data()));
        }
      }
      sub_.moveBox(target, from);
      if (verdict == Sub::NotLost) break;
    }
  }
  sub_.clear();
  return verdict;
}

void DeadlockPatterns::store() {
  const std::size_t bytes = boxes_.size() * 6 + words_ * 8 + sizeof(Pattern);
  if (used_ + bytes > booked_) {
    if (full_ || !budget_.reserve(kPatternChunk)) {
      full_ = true;
      return;
    }
    booked_ += kPatternChunk;
  }
  used_ += bytes;
  Pattern p;
  p.cells = static_cast<std::uint32_t>(cells_.size());
  p.area = static_cast<std::uint32_t>(areas_.size());
  p.count = static_cast<std::uint8_t>(boxes_.size());
  cells_.insert(cells_.end(), boxes_.begin(), boxes_.end());
  areas_.insert(areas_.end(), rootArea_.begin(), rootArea_.end());
  const auto index = static_cast<std::uint32_t>(patterns_.size());
  patterns_.push_back(p);
  for (std::uint16_t box : boxes_) byCell_[box].push_back(index);
}

bool DeadlockPatterns::learn(const PositionBoard& board, int cell, int keeper) {
  if (tried_.empty()) return false;
  // The box on `cell` and the boxes touching it, then those touching them.
  boxes_.assign(1, static_cast<std::uint16_t>(cell));
  const int stride = level_.stride;
  const int around[8] = {-stride - 1, -stride, -stride + 1, -1, 1, stride - 1, stride, stride + 1};
  for (std::size_t head = 0; head < boxes_.size() && boxes_.size() < kMaxBoxes; ++head) {
    for (int step : around) {
      const int next = boxes_[head] + step;
      if (boxes_.size() < kMaxBoxes && board.hasBox(next) &&
          std::find(boxes_.begin(), boxes_.end(), next) == boxes_.end()) {
        boxes_.push_back(static_cast<std::uint16_t>(next));
      }
    }
  }
  if (boxes_.size() < 2 || static_cast<int>(boxes_.size()) <= level_.surplus) return false;
  std::sort(boxes_.begin(), boxes_.end());
  // Remembered by the keeper's cell as given (the caller's normalised cell), not
  // by its area among these boxes alone: asking again then costs no flood.
  if (seenBefore(keyOf(boxes_, keeper))) return false;
  if (search(keeper) == Sub::NotLost) return false;
  // Fewer boxes make a pattern that holds in more positions: drop each box whose
  // removal leaves the rest lost.
  const std::vector<std::uint16_t> all = boxes_;
  std::vector<std::uint16_t> kept = all;
  for (std::uint16_t box : all) {
    if (kept.size() <= 1) break;
    boxes_.clear();
    for (std::uint16_t b : kept) {
      if (b != box) boxes_.push_back(b);
    }
    if (search(keeper) == Sub::Lost) kept = boxes_;
  }
  boxes_ = kept;
  // The keeper's area on the board of the kept boxes alone.
  sub_.place(boxes_.data(), static_cast<int>(boxes_.size()));
  sub_.flood(keeper);
  rootArea_.assign(words_, 0);
  for (int c : sub_.reachedCells()) rootArea_[c >> 6] |= 1ULL << (c & 63);
  sub_.clear();
  store();
  return true;
}

}  // namespace kratovan
