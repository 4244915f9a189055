// DeadlockWatch: the quick deadlock check of the position on the board, as the
// game session asks it after every push and the board's marks show it. The
// level's walls and goals are analysed once per level (from the level as loaded
// at its start); the answer is kept until the board or the keeper changes.
#pragma once

#include <memory>
#include <vector>

#include "game/game_state.h"
#include "levels/pack_contents.h"
#include "solver/deadlock_check.h"

namespace kratovan {

class DeadlockWatch {
 public:
  DeadlockWatch();
  ~DeadlockWatch();
  DeadlockWatch(const DeadlockWatch&) = delete;
  DeadlockWatch& operator=(const DeadlockWatch&) = delete;

  // The boxes that make the position of state (its board and keeper) lost, on
  // the level that started as level; 0-based cells. Empty when the checks find
  // nothing, and for a level whose keeper is not on its board.
  const std::vector<DeadBox>& deadBoxes(const PackLevel& level, const GameState& state);

 private:
  void analyse(const PackLevel& level);

  std::unique_ptr<DeadlockDetector> detector_;
  bool analysed_ = false;
  Board levelBoard_{};
  int levelKeeperX_ = 0;
  int levelKeeperY_ = 0;

  bool known_ = false;
  Board board_{};
  int keeperX_ = 0;
  int keeperY_ = 0;
  std::vector<DeadBox> dead_;
};

}  // namespace kratovan
