#include "solver/push_search.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "solver/box_matching.h"
#include "solver/corral_pruning.h"
#include "solver/deadlock_patterns.h"
#include "solver/feature_space.h"
#include "solver/freeze_check.h"
#include "solver/frozen_tables.h"
#include "solver/goal_room.h"
#include "solver/node_store.h"
#include "solver/open_list.h"
#include "solver/position_board.h"
#include "solver/push_bound.h"

namespace kratovan {
namespace {

constexpr std::uint32_t kMaxKeyValue = 0xFFFF;
// Exploration starts after this many expansions (the levels most searches
// solve need fewer), and the type buckets are booked this many entries at a time.
constexpr std::uint64_t kExploreAfter = 200000;
constexpr std::size_t kTypeChunk = 1 << 16;
// One expansion in this many is an exploration.
constexpr std::uint64_t kExplorePeriod = 2;
// Deadlock patterns are learned once the search has made this many expansions:
// a level solved sooner does not repay the sub-searches.
constexpr std::uint64_t kLearnAfter = 4000;
// Bytes per cell of one search's boards, marks and corral areas.
constexpr std::size_t kBytesPerCell = 64;

}  // namespace

class Searcher {
 public:
  Searcher(const SolverLevel& level, const SearchSettings& settings, SearchControl& control, MemoryBudget& budget,
           DeadlockPatterns* patterns)
      : level_(level),
        settings_(settings),
        control_(control),
        budget_(budget),
        boxes_(static_cast<int>(level.boxes.size())),
        store_(boxes_, budget),
        open_(budget),
        tables_(level, budget),
        parentBound_(level, tables_),
        childBound_(level, tables_),
        board_(level),
        freeze_(level),
        corrals_(level),
        parentReach_(level.cellCount, 0),
        parentSteps_(level.cellCount, 0),
        rowOfCell_(level.cellCount, 0),
        current_(boxes_ + 1),
        child_(boxes_ + 1),
        patterns_(patterns) {
    if (settings.goalMacros) {
      room_ = findGoalRoom(level);
      orderIndex_.assign(level.cellCount, -1);
      for (std::size_t i = 0; i < room_.order.size(); ++i) orderIndex_[room_.order[i]] = static_cast<int>(i);
    }
    if (settings.featureGuided) {
      meter_ = std::make_unique<FeatureMeter>(level, room_, settings.boundBuckets, settings.areaCap);
      space_ = std::make_unique<FeatureSpace>(budget, settings.olderFirst);
    }
    // The boards, marks and matchings of this search, beside its nodes.
    const std::size_t n = static_cast<std::size_t>(boxes_) + 1;
    fixedBytes_ = static_cast<std::size_t>(level.cellCount) *
                      (kBytesPerCell + (settings.goalMacros ? 8 : 0) + (settings.featureGuided ? 12 : 0)) +
                  n * n * 8 * 3 +
                  (kRemembered + 4) * n * 64;
    if (!budget_.reserve(fixedBytes_)) {
      fixedBytes_ = 0;
      outOfMemory_ = true;
    }
  }
  ~Searcher() { budget_.release(fixedBytes_ + typeBytes_); }
  Searcher(const Searcher&) = delete;
  Searcher& operator=(const Searcher&) = delete;

  // Sets up the root; Running, or the search's end already.
  SearchEnd start();
  SearchEnd resume(std::uint64_t expansions);
  // resume for the feature-guided search: the feature space picks each node.
  SearchEnd resumeInSpace(std::uint64_t expansions);
  const SearchResult& result() const { return result_; }

 private:
  bool pushOpen(std::uint32_t id);
  bool byMoves() const { return settings_.cost == SearchCost::Moves; }
  // The open list's order: cost so far plus the weighted bound, then the bound,
  // then the other count (moves when the cost is pushes, pushes when it is moves).
  std::uint32_t priorityOf(const NodeInfo& info) const {
    const std::uint32_t cost = byMoves() ? info.moves : info.pushes;
    return std::min<std::uint32_t>(cost + settings_.weight * info.estimate, kMaxKeyValue);
  }
  std::uint32_t tieOf(const NodeInfo& info) const { return byMoves() ? info.pushes : info.moves; }
  // Whether a path of pushes and moves is better than the one a node holds.
  bool cheaper(std::uint32_t pushes, std::uint32_t moves, const NodeInfo& info, bool expanded) const {
    const std::uint32_t cost = byMoves() ? moves : pushes, known = byMoves() ? info.moves : info.pushes;
    const std::uint32_t tie = byMoves() ? pushes : moves, knownTie = tieOf(info);
    return cost < known || (cost == known && tie < knownTie && !expanded);
  }
  // Expands a node; false when the search must stop (memory). solvedId_ is set
  // when a solved child was found and the weight allows taking it at once.
  bool expand(std::uint32_t id);
  // Tries one push of the box in `row`; false when the search must stop.
  bool tryPush(int row, int direction);
  // A macro child (more pushes than one) gives its keeper cell and its pushes.
  bool addChild(int row, int from, int to, int direction, int table, int walk, int keeper = -1,
                const std::vector<Push>* macro = nullptr);
  // A box just pushed onto the goal room's door (the board shows it there) and
  // on to the room's next goal: nothing when that is not possible now, else
  // whether the search may go on.
  std::optional<bool> tryGoalMacro(int row, int from, int direction);
  // A box pushed into a tunnel (a corridor one cell wide, the keeper in it too)
  // and on through it as one step, when it goes further than one push.
  bool inTunnel(int cell, int direction) const;
  std::optional<bool> tryTunnelMacro(int row, int box, int direction, int walk);
  void buildChild(int row, int to);
  // The child's normalised keeper cell after pushing the box from `from` to `to`.
  int childKeeper(int from, int to);
  bool inParentReach(int cell) const { return parentReach_[cell] == reachStamp_; }
  // The table for the frozen boxes of a new position; -1 when one is off a goal.
  int tableAfterFreeze(int table, int cell);
  std::vector<Push> pushesTo(std::uint32_t id) const;
  // Keeps a new node's matching (rows in the parent's order when reordered) for its expansion.
  void remember(std::uint32_t id, const BoxMatching& matching, int row, int to, bool reordered);
  SearchEnd finish(SearchEnd end, std::uint32_t id = kNoNode);

  const SolverLevel& level_;
  SearchSettings settings_;
  SearchControl& control_;
  MemoryBudget& budget_;
  int boxes_;
  NodeStore store_;
  OpenList open_;
  FrozenTables tables_;
  PushBound parentBound_, childBound_;
  BoxMatching scratch_;
  PositionBoard board_;
  FreezeCheck freeze_;
  CorralPruning corrals_;
  std::vector<std::uint32_t> parentReach_;
  std::vector<std::uint16_t> parentSteps_;  // walk lengths from the keeper's cell
  std::uint32_t reachStamp_ = 0;
  std::vector<int> rowOfCell_;
  std::vector<std::uint16_t> current_, child_;
  // The node being expanded.
  std::uint32_t parentId_ = kNoNode;
  NodeInfo parent_;
  std::uint64_t boxHash_ = 0;
  std::uint32_t solvedId_ = kNoNode;
  std::uint64_t generated_ = 0;
  std::uint64_t expansions_ = 0;
  bool outOfMemory_ = false;
  // The matchings of recently made nodes, by node id: most nodes expanded next
  // were made shortly before, and so skip solving their matching afresh.
  struct Remembered {
    std::uint32_t id = kNoNode;
    BoxMatching matching;
  };
  static constexpr std::size_t kRemembered = 256;
  std::vector<Remembered> remembered_ = std::vector<Remembered>(kRemembered);
  std::vector<int> newRowOf_;
  GoalRoom room_;
  std::vector<int> orderIndex_;  // per cell: its place in the room's fill order, or -1
  // The pushes of the macro steps, by node: the last entry of a node counts.
  struct MacroPath {
    std::uint32_t id = kNoNode;
    std::vector<Push> pushes;
  };
  std::vector<MacroPath> macroPaths_;
  // Type-based exploration: the positions put on the open list, by type.
  std::vector<std::vector<std::uint32_t>> types_;
  std::unordered_map<std::uint32_t, std::uint32_t> typeOf_;  // type key -> index in types_
  std::size_t typeEntries_ = 0, typeBytes_ = 0;
  std::uint64_t random_ = 0x9E3779B97F4A7C15ULL;  // fixed: the same choices every run
  bool noteType(std::uint32_t id);
  // A random position of a random type not expanded yet, or kNoNode.
  std::uint32_t exploreNext();
  // The feature-guided search's space, and the features of the node being expanded.
  std::unique_ptr<FeatureMeter> meter_;
  std::unique_ptr<FeatureSpace> space_;
  PositionFeatures parentFeatures_;
  bool addToSpace(std::uint32_t id);
  bool macrosOnly_ = false;  // tryPush makes goal macros only
  bool macroMade_ = false;   // a goal macro was made from the node being expanded
  DeadlockPatterns* patterns_;
  std::size_t fixedBytes_ = 0;
  SearchResult result_;
};

bool Searcher::pushOpen(std::uint32_t id) {
  if (space_) return addToSpace(id);
  const NodeInfo& info = store_.info(id);
  OpenEntry entry;
  entry.key = (static_cast<std::uint64_t>(priorityOf(info)) << 48) |
              (static_cast<std::uint64_t>(info.estimate) << 32) | tieOf(info);
  entry.node = id;
  if (settings_.explore && !noteType(id)) return false;
  if (open_.push(entry)) return true;
  outOfMemory_ = true;
  return false;
}

bool Searcher::addToSpace(std::uint32_t id) {
  // The board shows the node's position. Within its cell a push that packs a
  // box comes first, then one that joins the keeper's areas, then the bound.
  const NodeInfo& info = store_.info(id);
  const PositionFeatures features = meter_->measure(board_, store_.state(id), boxes_, info.estimate);
  const bool root = info.parent == kNoNode;
  const bool advised = settings_.featureAdvice && !root;
  const std::uint32_t packs = !advised || features.packed > parentFeatures_.packed ? 0 : 1;
  const std::uint32_t joins = !advised || features.areas < parentFeatures_.areas ? 0 : 1;
  const std::uint32_t advice = (packs << 31) | (joins << 30) |
                               (static_cast<std::uint32_t>(std::min<int>(info.estimate, 0x3FFF)) << 16) | info.pushes;
  if (space_->add(features, advice, id)) return true;
  outOfMemory_ = true;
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
    int start = 0;
    while (start < 8 && open[start]) ++start;
    if (start == 8) return std::min(parentKeeper, from);
    int edgeRuns = 0;
    bool edgeInRun = false;
    for (int k = 1; k <= 8; ++k) {
      const int i = (start + k) % 8;
      if (open[i]) {
        if (i % 2 == 0) edgeInRun = true;
      } else if (open[(i + 7) % 8]) {
        edgeRuns += edgeInRun;
        edgeInRun = false;
      }
    }
    if (edgeRuns > 1) {
      // The area may be cut in two: the keeper's part keeps the smallest cell
      // when it still reaches it.
      int smallest = 0;
      return board_.floodReaches(from, parentKeeper, &smallest) ? std::min(parentKeeper, from) : smallest;
    }
  }
  return std::min(parentKeeper, from);
}

int Searcher::tableAfterFreeze(int table, int cell) {
  if (!freeze_.isFrozen(board_, cell)) return table;
  if (level_.surplus != 0) return table;
  for (int box : freeze_.frozenBoxes()) {
    if (!level_.goal[box]) return -1;
  }
  return tables_.extend(table, freeze_.frozenBoxes());
}

std::optional<bool> Searcher::tryGoalMacro(int row, int box, int direction) {
  const int from = box;
  // The room holds exactly the first goals of the order; the box goes to the next.
  int filled = 0;
  for (int i = 0; i < boxes_; ++i) {
    if (i == row || !room_.inRoom[current_[i]]) continue;
    if (orderIndex_[current_[i]] < 0) return std::nullopt;
    ++filled;
  }
  for (int i = 0; i < boxes_; ++i) {
    if (i != row && room_.inRoom[current_[i]] && orderIndex_[current_[i]] >= filled) return std::nullopt;
  }
  if (filled >= static_cast<int>(room_.order.size())) return std::nullopt;
  const int goal = room_.order[filled];
  const int door = box + level_.offset[direction];
  // Breadth-first over the box's cell and the push that brought it there, in
  // the room, with the keeper's reach on the board at each step.
  struct Step {
    int cell, direction, previous;
  };
  std::vector<Step> steps{{door, direction, -1}};
  std::vector<std::uint8_t> seen(static_cast<std::size_t>(level_.cellCount) * kDirections, 0);
  int boxAt = door, found = -1;
  for (std::size_t head = 0; head < steps.size() && found < 0; ++head) {
    const Step step = steps[head];
    board_.moveBox(boxAt, step.cell);
    boxAt = step.cell;
    board_.flood(step.cell - level_.offset[step.direction]);
    for (int d = 0; d < kDirections; ++d) {
      const int side = step.cell - level_.offset[d], target = step.cell + level_.offset[d];
      if (!board_.reached(side) || !board_.isFree(target) || !room_.inRoom[target]) continue;
      std::uint8_t& state = seen[static_cast<std::size_t>(target) * kDirections + d];
      if (state) continue;
      state = 1;
      steps.push_back({target, d, static_cast<int>(head)});
      if (target == goal) {
        found = static_cast<int>(steps.size()) - 1;
        break;
      }
    }
  }
  if (found < 0) {
    board_.moveBox(boxAt, door);
    return std::nullopt;
  }
  std::vector<Push> path;
  for (int at = found; at > 0; at = steps[at].previous) {
    const Step& step = steps[at];
    path.push_back(Push{static_cast<std::uint16_t>(step.cell - level_.offset[step.direction]),
                        static_cast<std::uint8_t>(step.direction)});
  }
  path.push_back(Push{static_cast<std::uint16_t>(from), static_cast<std::uint8_t>(direction)});
  std::reverse(path.begin(), path.end());
  board_.moveBox(boxAt, goal);
  const int keeper = board_.flood(goal - level_.offset[steps[found].direction]);
  bool ok = true;
  const int table = tableAfterFreeze(parent_.table, goal);
  if (table >= 0) {
    ok = addChild(row, from, goal, direction, table, parentSteps_[from - level_.offset[direction]], keeper, &path);
  }
  board_.moveBox(goal, door);
  return ok;
}

bool Searcher::tryPush(int row, int direction) {
  const int box = current_[row];
  const int side = box - level_.offset[direction];
  const int target = box + level_.offset[direction];
  if (!inParentReach(side) || !board_.isFree(target)) return true;
  if (level_.surplus == 0 && tables_.dead(parent_.table)[target]) return true;
  const bool atDoor = room_.found() && room_.isDoor[target] && !room_.inRoom[box];
  if (macrosOnly_ && !atDoor) return true;
  board_.moveBox(box, target);
  if (atDoor) {
    const std::optional<bool> macro = tryGoalMacro(row, box, direction);
    if (macro) {
      macroMade_ = true;
      board_.moveBox(target, box);
      return *macro;
    }
    if (macrosOnly_) {
      board_.moveBox(target, box);
      return true;
    }
  }
  if (settings_.goalMacros && inTunnel(box, direction) && inTunnel(target, direction)) {
    const std::optional<bool> macro = tryTunnelMacro(row, box, direction, parentSteps_[side]);
    if (macro) {
      board_.moveBox(target, box);
      return *macro;
    }
  }
  bool ok = true;
  const int table = tableAfterFreeze(parent_.table, target);
  if (table >= 0) ok = addChild(row, box, target, direction, table, parentSteps_[side]);
  board_.moveBox(target, box);
  return ok;
}

bool Searcher::inTunnel(int cell, int direction) const {
  // The two cells beside, across the direction, are walls.
  const int across = direction < 2 ? 2 : 0;
  return level_.wall[cell + level_.offset[across]] && level_.wall[cell + level_.offset[across + 1]];
}

std::optional<bool> Searcher::tryTunnelMacro(int row, int box, int direction, int walk) {
  // The box goes on along the tunnel while it is off a goal and the next cell is
  // free and alive; the board shows it one push on, and is left so.
  const int step = level_.offset[direction];
  std::vector<Push> path{Push{static_cast<std::uint16_t>(box), static_cast<std::uint8_t>(direction)}};
  int at = box + step;
  // It stops short of a goal room's door: the push onto the door is the goal macro's.
  while (!level_.goal[at] && inTunnel(at, direction) && board_.isFree(at + step) &&
         !(room_.found() && room_.isDoor[at + step]) &&
         !(level_.surplus == 0 && tables_.dead(parent_.table)[at + step])) {
    board_.moveBox(at, at + step);
    path.push_back(Push{static_cast<std::uint16_t>(at), static_cast<std::uint8_t>(direction)});
    at += step;
  }
  if (path.size() == 1) return std::nullopt;
  bool ok = true;
  const int table = tableAfterFreeze(parent_.table, at);
  if (table >= 0) ok = addChild(row, box, at, direction, table, walk, board_.flood(at - step), &path);
  board_.moveBox(at, box + step);
  return ok;
}

bool Searcher::addChild(int row, int from, int to, int direction, int table, int walk, int macroKeeper,
                        const std::vector<Push>* macro) {
  // Counting moves, the keeper stands where the box was; counting pushes, any
  // cell of its area stands for it.
  const int keeper = macroKeeper >= 0 ? macroKeeper : byMoves() ? from : childKeeper(from, to);
  const int steps = macro ? static_cast<int>(macro->size()) : 1;
  buildChild(row, to);
  child_[boxes_] = static_cast<std::uint16_t>(keeper);
  const std::uint64_t hash = boxHash_ ^ level_.boxKey[from] ^ level_.boxKey[to] ^ level_.keeperKey[keeper];
  const std::uint16_t pushes = static_cast<std::uint16_t>(parent_.pushes + steps);
  const std::uint32_t moves = parent_.moves + static_cast<std::uint32_t>(walk + steps);
  const std::uint8_t macroFlag = macro ? 2 : 0;
  const std::uint32_t cost = byMoves() ? moves : pushes;
  const auto beyondBound = [&](std::int64_t estimate) {
    return settings_.costBound >= 0 && static_cast<std::int64_t>(cost) + estimate > settings_.costBound;
  };
  const std::uint32_t known = store_.find(hash, child_.data());
  if (known != kNoNode && beyondBound(store_.info(known).estimate)) return true;
  if (known != kNoNode) {
    NodeInfo& info = store_.info(known);
    const bool expanded = (info.flags & 1) != 0;
    if (cheaper(pushes, moves, info, expanded)) {
      info.pushes = pushes;
      info.moves = moves;
      info.parent = parentId_;
      info.boxFrom = static_cast<std::uint16_t>(from);
      info.direction = static_cast<std::uint8_t>(direction);
      info.flags = static_cast<std::uint8_t>((info.flags & 1) | macroFlag);
      if (macro) macroPaths_.push_back({known, *macro});
      // The feature space keeps a node where it was put first.
      if (!space_ && (settings_.weight == 1 || !expanded)) return pushOpen(known);
    }
    return true;
  }
  const bool sameTable = table == parent_.table;
  const std::int64_t estimate = sameTable ? parentBound_.moved(current_.data(), row, to, scratch_)
                                          : childBound_.solve(child_.data(), table);
  if (estimate < 0 || beyondBound(estimate)) return true;
  // The board shows the child position; the pushed box stands on `to`.
  if (patterns_ && estimate > 0 && patterns_->matches(board_, to, keeper)) return true;
  NodeInfo info;
  info.parent = parentId_;
  info.pushes = pushes;
  info.moves = moves;
  info.estimate = static_cast<std::uint16_t>(std::min<std::int64_t>(estimate, kMaxKeyValue));
  info.boxFrom = static_cast<std::uint16_t>(from);
  info.direction = static_cast<std::uint8_t>(direction);
  info.table = static_cast<std::uint16_t>(table);
  info.flags = macroFlag;
  const std::uint32_t id = store_.add(hash, child_.data(), info);
  if (id == kNoNode) {
    outOfMemory_ = true;
    return false;
  }
  if (macro) macroPaths_.push_back({id, *macro});
  ++generated_;
  if (parentBound_.matched()) remember(id, sameTable ? scratch_ : childBound_.matching(), row, to, sameTable);
  if (estimate == 0 && (settings_.weight > 1 || space_)) solvedId_ = id;
  return pushOpen(id);
}

void Searcher::remember(std::uint32_t id, const BoxMatching& matching, int row, int to, bool reordered) {
  Remembered& slot = remembered_[id % kRemembered];
  slot.id = id;
  slot.matching = matching;
  if (!reordered) return;
  // child_ is current_ without `row`, with `to` in its sorted place.
  int place = 0;
  for (int i = 0; i < boxes_; ++i) place += i != row && current_[i] < to;
  newRowOf_.resize(boxes_);
  for (int i = 0; i < boxes_; ++i) {
    const int without = i - (i > row ? 1 : 0);
    newRowOf_[i] = i == row ? place : without + (without >= place ? 1 : 0);
  }
  slot.matching.reorderRows(newRowOf_);
}

bool Searcher::expand(std::uint32_t id) {
  NodeInfo& stored = store_.info(id);
  stored.flags |= 1;
  parent_ = stored;
  parentId_ = id;
  std::copy(store_.state(id), store_.state(id) + boxes_ + 1, current_.begin());
  board_.place(current_.data(), boxes_);
  if (space_) parentFeatures_ = meter_->measure(board_, current_.data(), boxes_, parent_.estimate);
  // The keeper stands where the box was before the last push; after a macro
  // step, somewhere in the area of the stored cell.
  const bool afterMacro = (parent_.flags & 2) != 0;
  board_.flood(parent_.parent == kNoNode ? level_.keeper : afterMacro ? current_[boxes_] : parent_.boxFrom);
  if (++reachStamp_ == 0) {
    std::fill(parentReach_.begin(), parentReach_.end(), 0);
    reachStamp_ = 1;
  }
  for (int cell : board_.reachedCells()) {
    parentReach_[cell] = reachStamp_;
    parentSteps_[cell] = board_.steps(cell);
  }
  boxHash_ = 0;
  for (int i = 0; i < boxes_; ++i) boxHash_ ^= level_.boxKey[current_[i]];
  if (Remembered& known = remembered_[id % kRemembered]; known.id == id) {
    parentBound_.adopt(current_.data(), parent_.table, known.matching);
    known.id = kNoNode;
  } else {
    parentBound_.solve(current_.data(), parent_.table);
  }
  // The sub-search of the deadlock patterns runs on positions taken for
  // expansion, far fewer than those made: a lost one has no children, and the
  // pattern learned prunes the positions made from now on that contain it.
  if (patterns_ && settings_.learnPatterns && expansions_ >= kLearnAfter && parent_.parent != kNoNode && !afterMacro) {
    const int pushed = parent_.boxFrom + level_.offset[parent_.direction];
    if (patterns_->matches(board_, pushed, current_[boxes_]) || patterns_->learn(board_, pushed, current_[boxes_])) {
      board_.clear();
      return true;
    }
  }
  bool ok = true;
  CorralPruning::Verdict verdict = corrals_.analyse(board_, current_.data(), boxes_);
  if (settings_.keepBest && verdict == CorralPruning::Verdict::CorralPushes) {
    verdict = CorralPruning::Verdict::AllPushes;
  }
  if (verdict == CorralPruning::Verdict::CorralPushes) {
    for (int i = 0; i < boxes_; ++i) rowOfCell_[current_[i]] = i;
  }
  auto pushes = [&] {
    if (verdict == CorralPruning::Verdict::CorralPushes) {
      for (const CorralPush& push : corrals_.pushes()) {
        if (!ok || solvedId_ != kNoNode) break;
        ok = tryPush(rowOfCell_[push.box], push.direction);
      }
    } else if (verdict == CorralPruning::Verdict::AllPushes) {
      for (int i = 0; i < boxes_ && ok && solvedId_ == kNoNode; ++i) {
        for (int d = 0; d < kDirections && ok && solvedId_ == kNoNode; ++d) ok = tryPush(i, d);
      }
    }
  };
  // A goal cut: when a box can be taken through a door to its goal, that is
  // the only step tried from here.
  macroMade_ = false;
  if (room_.found()) {
    macrosOnly_ = true;
    pushes();
    macrosOnly_ = false;
  }
  if (!macroMade_) pushes();
  board_.clear();
  return ok;
}

std::vector<Push> Searcher::pushesTo(std::uint32_t id) const {
  std::vector<Push> pushes;
  for (std::uint32_t at = id; store_.info(at).parent != kNoNode; at = store_.info(at).parent) {
    if (store_.info(at).flags & 2) {
      const auto path = std::find_if(macroPaths_.rbegin(), macroPaths_.rend(),
                                     [at](const MacroPath& m) { return m.id == at; });
      pushes.insert(pushes.end(), path->pushes.rbegin(), path->pushes.rend());
      continue;
    }
    pushes.push_back(Push{store_.info(at).boxFrom, store_.info(at).direction});
  }
  std::reverse(pushes.begin(), pushes.end());
  return pushes;
}

SearchEnd Searcher::finish(SearchEnd end, std::uint32_t id) {
  result_.end = end;
  if (end == SearchEnd::Solved) result_.pushes = pushesTo(id);
  result_.expansions = expansions_;
  result_.generated = generated_;
  result_.outOfMemory = outOfMemory_;
  return end;
}

SearchEnd Searcher::start() {
  if (outOfMemory_) return finish(SearchEnd::Stopped);
  if (level_.hopeless) return finish(SearchEnd::Exhausted);
  std::copy(level_.boxes.begin(), level_.boxes.end(), current_.begin());
  board_.place(current_.data(), boxes_);
  const int normalised = board_.flood(level_.keeper);
  current_[boxes_] = static_cast<std::uint16_t>(byMoves() ? level_.keeper : normalised);
  // Boxes frozen at the start: every frozen group at once, one table for all.
  std::vector<int> frozen;
  for (int i = 0; i < boxes_; ++i) {
    const int cell = current_[i];
    if (std::find(frozen.begin(), frozen.end(), cell) != frozen.end() || !freeze_.isFrozen(board_, cell)) continue;
    for (int box : freeze_.frozenBoxes()) {
      if (level_.surplus == 0 && !level_.goal[box]) return finish(SearchEnd::Exhausted);
      frozen.push_back(box);
    }
  }
  board_.clear();
  const int table = level_.surplus == 0 ? tables_.extend(0, frozen) : 0;
  const std::int64_t estimate = parentBound_.solve(current_.data(), table);
  if (estimate < 0) return finish(SearchEnd::Exhausted);
  std::uint64_t hash = level_.keeperKey[current_[boxes_]];
  for (int i = 0; i < boxes_; ++i) hash ^= level_.boxKey[current_[i]];
  NodeInfo root;
  root.estimate = static_cast<std::uint16_t>(std::min<std::int64_t>(estimate, kMaxKeyValue));
  root.table = static_cast<std::uint16_t>(table);
  const std::uint32_t rootId = store_.add(hash, current_.data(), root);
  if (rootId == kNoNode) {
    outOfMemory_ = true;
    return finish(SearchEnd::Stopped);
  }
  if (estimate == 0) return finish(SearchEnd::Solved, rootId);
  if (space_) {
    meter_->setStartBound(static_cast<int>(estimate));
    board_.place(current_.data(), boxes_);
  }
  const bool opened = pushOpen(rootId);
  board_.clear();
  if (!opened) return finish(SearchEnd::Stopped);
  return finish(SearchEnd::Running);
}

bool Searcher::noteType(std::uint32_t id) {
  if (typeEntries_ % kTypeChunk == 0) {
    const std::size_t bytes = kTypeChunk * sizeof(std::uint32_t) * 2;
    if (!budget_.reserve(bytes)) {
      outOfMemory_ = true;
      return false;
    }
    typeBytes_ += bytes;
  }
  ++typeEntries_;
  const NodeInfo& info = store_.info(id);
  const std::uint32_t key = (static_cast<std::uint32_t>(info.pushes) << 16) | info.estimate;
  const auto [at, added] = typeOf_.try_emplace(key, static_cast<std::uint32_t>(types_.size()));
  if (added) types_.emplace_back();
  types_[at->second].push_back(id);
  return true;
}

std::uint32_t Searcher::exploreNext() {
  // A few tries: buckets whose positions were all expanded are emptied on the way.
  for (int tries = 0; tries < 8 && !types_.empty(); ++tries) {
    random_ ^= random_ << 13;
    random_ ^= random_ >> 7;
    random_ ^= random_ << 17;
    std::vector<std::uint32_t>& bucket = types_[random_ % types_.size()];
    while (!bucket.empty()) {
      const std::size_t pick = static_cast<std::size_t>((random_ >> 20) % bucket.size());
      const std::uint32_t id = bucket[pick];
      bucket[pick] = bucket.back();
      bucket.pop_back();
      if ((store_.info(id).flags & 1) == 0) return id;
    }
  }
  return kNoNode;
}

SearchEnd Searcher::resume(std::uint64_t expansions) {
  if (result_.end != SearchEnd::Running) return result_.end;
  if (space_) return resumeInSpace(expansions);
  for (std::uint64_t done = 0; done < expansions; ++done) {
    if (open_.empty()) return finish(SearchEnd::Exhausted);
    std::uint32_t explored = kNoNode;
    if (settings_.explore && expansions_ >= kExploreAfter && expansions_ % kExplorePeriod == 1) {
      explored = exploreNext();
    }
    const OpenEntry entry = explored != kNoNode ? OpenEntry{} : open_.pop();
    const std::uint32_t id = explored != kNoNode ? explored : entry.node;
    const NodeInfo& info = store_.info(id);
    // A stale entry: the node was reached by fewer pushes or moves since, or (a
    // search that reopens nothing) expanded already by the exploration.
    if (explored == kNoNode) {
      if ((entry.key >> 48) != priorityOf(info) || static_cast<std::uint32_t>(entry.key) != tieOf(info)) continue;
      if (settings_.explore && (info.flags & 1) != 0) continue;
    }
    if (info.estimate == 0) return finish(SearchEnd::Solved, id);
    if (control_.poll(budget_.used()) != StopReason::None) return finish(SearchEnd::Stopped);
    ++expansions_;
    if (!expand(id)) return finish(SearchEnd::Stopped);
    if (solvedId_ != kNoNode) return finish(SearchEnd::Solved, solvedId_);
  }
  return finish(open_.empty() ? SearchEnd::Exhausted : SearchEnd::Running);
}

SearchEnd Searcher::resumeInSpace(std::uint64_t expansions) {
  for (std::uint64_t done = 0; done < expansions; ++done) {
    if (space_->empty()) return finish(SearchEnd::Exhausted);
    const std::uint32_t id = space_->next();
    const NodeInfo& info = store_.info(id);
    if ((info.flags & 1) != 0) continue;
    if (info.estimate == 0) return finish(SearchEnd::Solved, id);
    if (control_.poll(budget_.used()) != StopReason::None) return finish(SearchEnd::Stopped);
    ++expansions_;
    if (!expand(id)) return finish(SearchEnd::Stopped);
    if (solvedId_ != kNoNode) return finish(SearchEnd::Solved, solvedId_);
  }
  return finish(space_->empty() ? SearchEnd::Exhausted : SearchEnd::Running);
}

PushSearch::PushSearch(const SolverLevel& level, const SearchSettings& settings, SearchControl& control,
                       MemoryBudget& budget, DeadlockPatterns* patterns)
    : searcher_(std::make_unique<Searcher>(level, settings, control, budget, patterns)) {
  searcher_->start();
}

PushSearch::~PushSearch() = default;

SearchEnd PushSearch::run(std::uint64_t expansions) { return searcher_->resume(expansions); }

SearchResult PushSearch::result() const { return searcher_->result(); }

}  // namespace kratovan
