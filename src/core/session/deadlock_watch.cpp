/*
 * Keeps two things between calls: a detector built from the level's starting position, and the
 * answer for the position last asked about. A new level replaces the detector and drops the
 * answer; a moved box or keeper only renews the answer. Callers get a reference to the stored
 * list, so a later call can change what they hold.
 */
#include "session/deadlock_watch.h"

#include "session/game_puzzle.h"

namespace kratovan {

DeadlockWatch::DeadlockWatch() = default;
DeadlockWatch::~DeadlockWatch() = default;

void DeadlockWatch::analyse(const PackLevel& level) {
  analysed_ = true;
  levelBoard_ = level.board;
  levelKeeperX_ = level.keeperX;
  levelKeeperY_ = level.keeperY;
  // The stored answer came from the previous level's detector, so it must not be reused even if
  // the position is equal.
  known_ = false;
  detector_.reset();
  const Puzzle start = puzzleOfPosition(level.board, level.keeperX, level.keeperY);
  // A level that checkPuzzle refuses gets no detector, and its list of dead boxes stays empty.
  if (checkPuzzle(start).isOk()) detector_ = std::make_unique<DeadlockDetector>(start);
}

const std::vector<DeadBox>& DeadlockWatch::deadBoxes(const PackLevel& level, const GameState& state) {
  if (!analysed_ || level.board != levelBoard_ || level.keeperX != levelKeeperX_ ||
      level.keeperY != levelKeeperY_) {
    analyse(level);
  }
  if (known_ && state.board == board_ && state.playerX == keeperX_ && state.playerY == keeperY_) return dead_;
  known_ = true;
  board_ = state.board;
  keeperX_ = state.playerX;
  keeperY_ = state.playerY;
  dead_.clear();
  if (detector_) dead_ = detector_->deadBoxes(puzzleOfPosition(state.board, state.playerX, state.playerY));
  return dead_;
}

}  // namespace kratovan
