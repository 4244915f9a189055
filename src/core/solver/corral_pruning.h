// PI-corral pruning: an area the keeper cannot reach, fenced by boxes that can only
// be pushed into it and all of whose inward pushes the keeper can make now. Some
// push into such an unfinished area comes first in some solution, so the search
// may try only those; an unfinished area with no push at all is a deadlock.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/position_board.h"

namespace kratovan {

struct CorralPush {
  int box = 0;        // the box's cell
  int direction = 0;  // 0..3
};

class CorralPruning {
 public:
  enum class Verdict { AllPushes, CorralPushes, Deadlock };

  explicit CorralPruning(const SolverLevel& level);

  // Looks at the position on board (its boxes given too), whose last flood was the
  // keeper's reach. With CorralPushes, pushes() holds the fewest pushes of any such area.
  Verdict analyse(const PositionBoard& board, const std::uint16_t* boxes, int count);
  const std::vector<CorralPush>& pushes() const { return best_; }
  // After Deadlock: the boxes fencing the area.
  const std::vector<int>& fence() const { return fenceOfSet_; }

 private:
  struct Region {
    std::vector<int> cells;
    std::vector<int> fence;  // boxes next to the region
  };
  enum class Check { Pi, Merge, Fails };

  void findRegions(const PositionBoard& board);
  Check check(const PositionBoard& board, std::vector<int>& merges);
  bool inSet(int cell) const;

  const SolverLevel& level_;
  std::vector<int> boxes_, seeds_;
  std::vector<int> regionOf_;            // region index + 1 for this position, 0 for none
  std::vector<std::uint32_t> regionMark_;
  std::vector<std::uint32_t> fenceMark_;
  std::uint32_t stamp_ = 0;
  std::uint32_t fenceStamp_ = 0;
  std::vector<Region> regions_;
  int regionCount_ = 0;
  std::vector<char> chosen_;             // regions in the set under test
  std::vector<int> fenceOfSet_;
  std::vector<CorralPush> pushes_, best_;
};

}  // namespace kratovan
