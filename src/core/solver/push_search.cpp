#include "solver/push_search.h"

#include <algorithm>

#include "solver/box_matching.h"
#include "solver/corral_pruning.h"
#include "solver/freeze_check.h"
#include "solver/node_store.h"
#include "solver/open_list.h"
#include "solver/position_board.h"

namespace kratovan {
namespace {

// Up to this many boxes the bound is the Hungarian matching; beyond, the sum of
// each box's distance to its nearest goal.
constexpr int kMatchedBoxLimit = 160;
constexpr std::uint32_t kMaxKeyValue = 0xFFFF;

class Searcher {
 public:
  Searcher(const SolverLevel& level, const SearchSettings& settings, SearchControl& control, MemoryBudget& budget)
      : level_(level),
        settings_(settings),
        control_(control),
        budget_(budget),
        boxes_(static_cast<int>(level.boxes.size())),
        matched_(boxes_ <= kMatchedBoxLimit),
        store_(boxes_, budget),
        open_(budget),
        board_(level),
        freeze_(level),
        corrals_(level),
        rowOfCell_(level.cellCount, 0),
        parentReach_(level.cellCount, 0),
        current_(boxes_ + 1),
        child_(boxes_ + 1) {}

  SearchResult run();

 private:
  void fillRow(int row, int cell);
  // The bound for the boxes of current_ (matching solved afresh); -1 when lost.
  std::int64_t estimateCurrent();
  bool pushOpen(std::uint32_t id);
  // Expands a node; false when the search must stop (memory). solvedId_ is set
  // when a solved child was found and the weight allows taking it at once.
  bool expand(std::uint32_t id);
  // Tries one push of the box in `row`; false when the search must stop.
  bool tryPush(int row, int direction, std::uint64_t boxHash, const NodeInfo& parent, std::uint32_t parentId);
  bool tryChild(int row, int from, int to, int direction, std::uint64_t boxHash, const NodeInfo& parent,
                std::uint32_t parentId);
  void buildChild(int row, int to);
  // The child's normalised keeper cell after pushing the box from `from` to `to`.
  int childKeeper(int from, int to);
  bool inParentReach(int cell) const { return parentReach_[cell] == reachStamp_; }
  std::vector<Push> pushesTo(std::uint32_t id) const;
  SearchResult finish(SearchEnd end, std::uint32_t id = kNoNode);

  const SolverLevel& level_;
  SearchSettings settings_;
  SearchControl& control_;
  MemoryBudget& budget_;
  int boxes_;
  bool matched_;
  NodeStore store_;
  OpenList open_;
  PositionBoard board_;
  FreezeCheck freeze_;
  CorralPruning corrals_;
  std::vector<int> rowOfCell_;
  std::vector<std::uint32_t> parentReach_;
  std::uint32_t reachStamp_ = 0;
  std::vector<std::uint16_t> current_, child_;
  std::vector<std::int64_t> cost_;
  BoxMatching parentMatch_, childMatch_;
  std::uint32_t solvedId_ = kNoNode;
  std::uint64_t generated_ = 0;
};

void Searcher::fillRow(int row, int cell) {
  std::int64_t* out = &cost_[static_cast<std::size_t>(row) * boxes_];
  const int goals = static_cast<int>(level_.goals.size());
  for (int g = 0; g < goals; ++g) {
    const std::uint16_t d = level_.distanceTo(g, cell);
    out[g] = d == kNoDistance ? BoxMatching::kUnreachable : d;
  }
  for (int g = goals; g < boxes_; ++g) out[g] = 0;
}

std::int64_t Searcher::estimateCurrent() {
  if (matched_) {
    cost_.resize(static_cast<std::size_t>(boxes_) * boxes_);
    for (int i = 0; i < boxes_; ++i) fillRow(i, current_[i]);
    return parentMatch_.solve(cost_, boxes_);
  }
  std::int64_t sum = 0;
  for (int i = 0; i < boxes_; ++i) {
    std::uint16_t best = kNoDistance;
    for (std::size_t g = 0; g < level_.goals.size(); ++g) best = std::min(best, level_.distanceTo(static_cast<int>(g), current_[i]));
    if (best == kNoDistance) {
      if (level_.surplus == 0) return -1;
      continue;
    }
    sum += best;
  }
  return level_.surplus == 0 ? sum : 0;
}

bool Searcher::pushOpen(std::uint32_t id) {
  const NodeInfo& info = store_.info(id);
  const std::uint32_t f = std::min<std::uint32_t>(info.pushes + settings_.weight * info.estimate, kMaxKeyValue);
  const std::uint64_t key = (static_cast<std::uint64_t>(f) << 48) | (static_cast<std::uint64_t>(info.estimate) << 32) |
                            (0xFFFFFFFFu - id);
  if (open_.push(key)) return true;
  control_.stop(StopReason::Memory);
  return false;
}

void Searcher::buildChild(int row, int to) {
  // current_ without box `row`, with `to` put in its sorted place.
  int out = 0;
  bool placed = false;
  for (int i = 0; i < boxes_; ++i) {
    if (i == row) continue;
    if (!placed && to < current_[i]) {
      child_[out++] = static_cast<std::uint16_t>(to);
      placed = true;
    }
    child_[out++] = current_[i];
  }
  if (!placed) child_[out++] = static_cast<std::uint16_t>(to);
}

int Searcher::childKeeper(int from, int to) {
  // Most pushes only move the keeper's area by a cell: the box's old cell joins
  // it, the new one leaves it. A flood is needed only when the old cell opens onto
  // another area, when the new cell may cut the area in two, or when the new cell
  // was the area's smallest.
  const int stride = level_.stride;
  const int parentKeeper = current_[boxes_];
  for (int d = 0; d < kDirections; ++d) {
    const int next = from + level_.offset[d];
    if (next != to && board_.isFree(next) && !inParentReach(next)) return board_.flood(from);
  }
  if (inParentReach(to)) {
    if (to == parentKeeper) return board_.flood(from);
    const int ring[8] = {to - stride, to - stride + 1, to + 1, to + stride + 1,
                         to + stride, to + stride - 1, to - 1, to - stride - 1};
    bool open[8];
    for (int i = 0; i < 8; ++i) open[i] = ring[i] == from || inParentReach(ring[i]);
    // The open edge neighbours (even ring places) must lie on one run of open cells.
    int runs = 0;
    int edgeRuns = 0;
    bool edgeInRun = false;
    int start = 0;
    while (start < 8 && open[start]) ++start;
    if (start == 8) return std::min(parentKeeper, from);
    for (int k = 1; k <= 8; ++k) {
      const int i = (start + k) % 8;
      if (open[i]) {
        if (i % 2 == 0) edgeInRun = true;
      } else if (open[(i + 7) % 8]) {
        ++runs;
        edgeRuns += edgeInRun;
        edgeInRun = false;
      }
    }
    (void)runs;
    if (edgeRuns > 1) return board_.flood(from);
  }
  return std::min(parentKeeper, from);
}

bool Searcher::tryChild(int row, int from, int to, int direction, std::uint64_t boxHash, const NodeInfo& parent,
                        std::uint32_t parentId) {
  const int keeper = childKeeper(from, to);
  buildChild(row, to);
  child_[boxes_] = static_cast<std::uint16_t>(keeper);
  const std::uint64_t hash = boxHash ^ level_.boxKey[from] ^ level_.boxKey[to] ^ level_.keeperKey[keeper];
  const std::uint16_t pushes = static_cast<std::uint16_t>(parent.pushes + 1);
  const std::uint32_t known = store_.find(hash, child_.data());
  if (known != kNoNode) {
    NodeInfo& info = store_.info(known);
    if (pushes < info.pushes) {
      const bool expanded = info.flags != 0;
      info.pushes = pushes;
      info.parent = parentId;
      info.boxFrom = static_cast<std::uint16_t>(from);
      info.direction = static_cast<std::uint8_t>(direction);
      if (settings_.weight == 1 || !expanded) return pushOpen(known);
    }
    return true;
  }
  std::int64_t estimate;
  if (matched_) {
    childMatch_ = parentMatch_;
    fillRow(row, to);
    estimate = childMatch_.resolveRow(cost_, row);
    fillRow(row, from);
  } else {
    std::swap(current_, child_);
    estimate = estimateCurrent();
    std::swap(current_, child_);
  }
  if (estimate < 0) return true;
  NodeInfo info;
  info.parent = parentId;
  info.pushes = pushes;
  info.estimate = static_cast<std::uint16_t>(std::min<std::int64_t>(estimate, kMaxKeyValue));
  info.boxFrom = static_cast<std::uint16_t>(from);
  info.direction = static_cast<std::uint8_t>(direction);
  const std::uint32_t id = store_.add(hash, child_.data(), info);
  if (id == kNoNode) {
    control_.stop(StopReason::Memory);
    return false;
  }
  ++generated_;
  if (estimate == 0 && settings_.weight > 1) solvedId_ = id;
  return pushOpen(id);
}

bool Searcher::tryPush(int row, int direction, std::uint64_t boxHash, const NodeInfo& parent,
                       std::uint32_t parentId) {
  const int box = current_[row];
  const int side = box - level_.offset[direction];
  const int target = box + level_.offset[direction];
  if (parentReach_[side] != reachStamp_ || !board_.isFree(target)) return true;
  if (level_.surplus == 0 && level_.dead[target]) return true;
  board_.moveBox(box, target);
  bool ok = true;
  if (!freeze_.losesLevel(board_, target)) ok = tryChild(row, box, target, direction, boxHash, parent, parentId);
  board_.moveBox(target, box);
  return ok;
}

bool Searcher::expand(std::uint32_t id) {
  NodeInfo& stored = store_.info(id);
  stored.flags = 1;
  const NodeInfo info = stored;
  std::copy(store_.state(id), store_.state(id) + boxes_ + 1, current_.begin());
  board_.place(current_.data(), boxes_);
  board_.flood(current_[boxes_]);
  if (++reachStamp_ == 0) {
    std::fill(parentReach_.begin(), parentReach_.end(), 0);
    reachStamp_ = 1;
  }
  for (int cell : board_.reachedCells()) parentReach_[cell] = reachStamp_;
  std::uint64_t boxHash = 0;
  for (int i = 0; i < boxes_; ++i) boxHash ^= level_.boxKey[current_[i]];
  if (matched_) estimateCurrent();
  bool ok = true;
  const CorralPruning::Verdict verdict =
      settings_.corrals ? corrals_.analyse(board_) : CorralPruning::Verdict::AllPushes;
  if (verdict == CorralPruning::Verdict::CorralPushes) {
    for (int i = 0; i < boxes_; ++i) rowOfCell_[current_[i]] = i;
    for (const CorralPush& push : corrals_.pushes()) {
      if (!ok || solvedId_ != kNoNode) break;
      ok = tryPush(rowOfCell_[push.box], push.direction, boxHash, info, id);
    }
  } else if (verdict == CorralPruning::Verdict::AllPushes) {
    for (int i = 0; i < boxes_ && ok && solvedId_ == kNoNode; ++i) {
      for (int d = 0; d < kDirections && ok && solvedId_ == kNoNode; ++d) ok = tryPush(i, d, boxHash, info, id);
    }
  }
  board_.clear();
  return ok;
}

std::vector<Push> Searcher::pushesTo(std::uint32_t id) const {
  std::vector<Push> pushes;
  for (std::uint32_t at = id; store_.info(at).parent != kNoNode; at = store_.info(at).parent) {
    pushes.push_back(Push{store_.info(at).boxFrom, store_.info(at).direction});
  }
  std::reverse(pushes.begin(), pushes.end());
  return pushes;
}

SearchResult Searcher::finish(SearchEnd end, std::uint32_t id) {
  SearchResult result;
  result.end = end;
  if (end == SearchEnd::Solved) result.pushes = pushesTo(id);
  result.expansions = control_.expansions();
  result.generated = generated_;
  return result;
}

SearchResult Searcher::run() {
  if (level_.hopeless) return finish(SearchEnd::Exhausted);
  std::copy(level_.boxes.begin(), level_.boxes.end(), current_.begin());
  board_.place(current_.data(), boxes_);
  current_[boxes_] = static_cast<std::uint16_t>(board_.flood(level_.keeper));
  for (int i = 0; i < boxes_; ++i) {
    if (freeze_.losesLevel(board_, current_[i])) return finish(SearchEnd::Exhausted);
  }
  board_.clear();
  const std::int64_t estimate = estimateCurrent();
  if (estimate < 0) return finish(SearchEnd::Exhausted);
  std::uint64_t hash = level_.keeperKey[current_[boxes_]];
  for (int i = 0; i < boxes_; ++i) hash ^= level_.boxKey[current_[i]];
  NodeInfo root;
  root.estimate = static_cast<std::uint16_t>(std::min<std::int64_t>(estimate, kMaxKeyValue));
  const std::uint32_t rootId = store_.add(hash, current_.data(), root);
  if (rootId == kNoNode) {
    control_.stop(StopReason::Memory);
    return finish(SearchEnd::Stopped);
  }
  if (estimate == 0) return finish(SearchEnd::Solved, rootId);
  if (!pushOpen(rootId)) return finish(SearchEnd::Stopped);
  std::uint64_t expansions = 0;
  while (!open_.empty()) {
    const std::uint64_t key = open_.pop();
    const std::uint32_t id = 0xFFFFFFFFu - static_cast<std::uint32_t>(key);
    const NodeInfo& info = store_.info(id);
    const std::uint32_t f = std::min<std::uint32_t>(info.pushes + settings_.weight * info.estimate, kMaxKeyValue);
    if ((key >> 48) != f) continue;  // a stale entry: the node was reached by fewer pushes since
    if (info.estimate == 0) return finish(SearchEnd::Solved, id);
    if (control_.poll(budget_.used()) != StopReason::None) return finish(SearchEnd::Stopped);
    if (++expansions > settings_.maxExpansions) return finish(SearchEnd::Capped);
    if (!expand(id)) return finish(SearchEnd::Stopped);
    if (solvedId_ != kNoNode) return finish(SearchEnd::Solved, solvedId_);
  }
  return finish(SearchEnd::Exhausted);
}

}  // namespace

SearchResult searchPushes(const SolverLevel& level, const SearchSettings& settings, SearchControl& control,
                          MemoryBudget& budget) {
  Searcher searcher(level, settings, control, budget);
  return searcher.run();
}

}  // namespace kratovan
