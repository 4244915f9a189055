/*
 * Looks for a group of closed-off areas whose fence boxes can only be pushed inward, each by a
 * keeper who can already stand behind the box. The search may then try those pushes alone, or give
 * the position up if there are none. analyse() has findRegions() flood the areas, then starts from
 * each area in turn and lets check() name neighbours to join until the group qualifies or fails.
 * The marks, areas and chosen_ flags are shared between these steps and hold for one position
 * only.
 */
#include "solver/corral_pruning.h"

#include <algorithm>

namespace kratovan {
namespace {

constexpr int kMaxMerges = 8;     // rounds of joining neighbouring areas per area
constexpr int kMaxRegions = 64;   // areas looked at per position

}  // namespace

CorralPruning::CorralPruning(const SolverLevel& level)
    : level_(level), regionOf_(level.cellCount, 0), regionMark_(level.cellCount, 0), fenceMark_(level.cellCount, 0) {}

void CorralPruning::findRegions(const PositionBoard& board) {
  // A new stamp voids all old marks without clearing them; on wrap to 0 the array is cleared,
  // since old marks could match again.
  if (++stamp_ == 0) {
    std::fill(regionMark_.begin(), regionMark_.end(), 0);
    stamp_ = 1;
  }
  regionCount_ = 0;
  // Every area the keeper cannot reach borders a box: the level's cells outside
  // the keeper's reach were made walls.
  seeds_.clear();
  for (int box : boxes_) {
    for (int d = 0; d < kDirections; ++d) seeds_.push_back(box + level_.offset[d]);
  }
  for (int start : seeds_) {
    if (regionCount_ >= kMaxRegions) break;
    if (regionMark_[start] == stamp_ || board.reached(start) || !board.isFree(start)) continue;
    if (regionCount_ == static_cast<int>(regions_.size())) regions_.emplace_back();
    Region& region = regions_[regionCount_++];
    // The fence has a stamp per area because one box may border several areas.
    if (++fenceStamp_ == 0) {
      std::fill(fenceMark_.begin(), fenceMark_.end(), 0);
      fenceStamp_ = 1;
    }
    region.cells.assign(1, start);
    region.fence.clear();
    regionMark_[start] = stamp_;
    // The count is already raised, so the stored number is 1-based and readers subtract 1.
    regionOf_[start] = regionCount_;
    // The cell list doubles as the flood's queue; an index survives the reallocations of
    // push_back.
    for (std::size_t head = 0; head < region.cells.size(); ++head) {
      const int at = region.cells[head];
      for (int d = 0; d < kDirections; ++d) {
        const int next = at + level_.offset[d];
        if (board.hasBox(next)) {
          if (fenceMark_[next] != fenceStamp_) {
            fenceMark_[next] = fenceStamp_;
            region.fence.push_back(next);
          }
        } else if (board.isFree(next) && regionMark_[next] != stamp_) {
          regionMark_[next] = stamp_;
          regionOf_[next] = regionCount_;
          region.cells.push_back(next);
        }
      }
    }
  }
}

bool CorralPruning::inSet(int cell) const {
  return regionMark_[cell] == stamp_ && chosen_[regionOf_[cell] - 1];
}

CorralPruning::Check CorralPruning::check(const PositionBoard& board, std::vector<int>& merges) {
  merges.clear();
  fenceOfSet_.clear();
  bool finished = true;
  for (int r = 0; r < regionCount_; ++r) {
    if (!chosen_[r]) continue;
    for (int cell : regions_[r].cells) finished = finished && !level_.goal[cell];
    for (int box : regions_[r].fence) {
      if (std::find(fenceOfSet_.begin(), fenceOfSet_.end(), box) == fenceOfSet_.end()) fenceOfSet_.push_back(box);
    }
  }
  for (int box : fenceOfSet_) finished = finished && level_.goal[box];
  // With no goal inside and each fence box on a goal, the group needs no push, so it can neither
  // limit the moves nor prove a deadlock.
  if (finished) return Check::Fails;
  auto isFence = [&](int cell) {
    return board.hasBox(cell) && std::find(fenceOfSet_.begin(), fenceOfSet_.end(), cell) != fenceOfSet_.end();
  };
  auto addMerge = [&](int cell) {
    if (regionMark_[cell] != stamp_) return false;
    const int r = regionOf_[cell] - 1;
    if (std::find(merges.begin(), merges.end(), r) == merges.end()) merges.push_back(r);
    return true;
  };
  pushes_.clear();
  for (int box : fenceOfSet_) {
    for (int d = 0; d < kDirections; ++d) {
      const int side = box - level_.offset[d], target = box + level_.offset[d];
      // A side inside the group or under a fence box is out of the keeper's reach until some fence
      // box has moved, so this push cannot come first.
      if (level_.wall[side] || inSet(side) || isFence(side)) continue;
      if (level_.wall[target] || isFence(target)) continue;
      // Without surplus boxes each box is needed on a goal, so a push to a dead cell is no real
      // choice.
      if (level_.surplus == 0 && level_.dead[target]) continue;
      if (!inSet(target)) {
        if (!addMerge(target)) return Check::Fails;  // a push out into the keeper's side
        continue;
      }
      // The push goes inward; if the keeper cannot get behind the box yet, the area holding that
      // cell has to join.
      if (board.reached(side)) {
        pushes_.push_back(CorralPush{box, d});
      } else if (!addMerge(side)) {
        return Check::Fails;  // the pusher's cell is held by a box outside
      }
    }
  }
  return merges.empty() ? Check::Pi : Check::Merge;
}

CorralPruning::Verdict CorralPruning::analyse(const PositionBoard& board, const std::uint16_t* boxes, int count) {
  boxes_.assign(boxes, boxes + count);
  findRegions(board);
  if (regionCount_ == 0) return Verdict::AllPushes;
  bool found = false;
  std::vector<int> merges;
  for (int r = 0; r < regionCount_; ++r) {
    chosen_.assign(regionCount_, 0);
    chosen_[r] = 1;
    // Round 0 checks the single area, so the last check sees up to eight rounds of joining; a
    // group still growing then yields nothing.
    for (int round = 0; round <= kMaxMerges; ++round) {
      const Check result = check(board, merges);
      if (result == Check::Fails) break;
      if (result == Check::Pi) {
        // The group is unfinished and no fence box can make the first push, so the position is
        // lost.
        if (pushes_.empty()) return Verdict::Deadlock;
        // Of several groups the one with the fewest pushes wins, as it leaves the search the
        // fewest branches.
        if (!found || pushes_.size() < best_.size()) best_ = pushes_;
        found = true;
        break;
      }
      for (int m : merges) chosen_[m] = 1;
    }
  }
  return found ? Verdict::CorralPushes : Verdict::AllPushes;
}

}  // namespace kratovan
