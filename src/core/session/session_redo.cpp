// Redo and the keys to other levels. Redo replays the history entry above
// stepCount through the rules, as the player's own key would make that move;
// entries up to historyEnd_ can be replayed (a new move ends them there). N, Page
// Down and the main keyboard's plus go to the next level and start it, P, Page
// Up and minus to the one before, Home and End to the first and the last; on
// the movie panel they load that level's movie instead.
#include <algorithm>

#include "game/rules.h"
#include "session/game_session.h"
#include "session/solver_assistance.h"

namespace kratovan {

void GameSession::redoMove() {
  if (!state_.gameActive || state_.stepCount >= historyEnd_) return;
  const int next = state_.stepCount + 1;
  const std::uint16_t code = state_.moveHistory.at(next);
  const bool lostBefore = solver_->lost(loadedLevel_, state_);
  const MoveResult result = moveKeeper(state_, keyOfMoveCode(code), view_);
  work_->attemptChanged();  // the position has changed
  // A move the rules refuse, or one that came out as another move, ends what
  // can be replayed: it is a new move.
  afterMove(result, lostBefore, !isAccepted(result.outcome) || state_.moveHistory.at(next) != code);
}

// A target beyond the pack stops at its first or last level; the level running
// already is not started again. A text collection's levels that cannot be
// played are passed over in the direction of the key.
Status GameSession::goToLevel(int target) {
  if (state_.levelCount < 1) return Status::ok();
  const int before = levelShown_;
  target = std::clamp(target, 1, state_.levelCount);
  const bool down = target == state_.levelCount || (target < levelShown_ && target != 1);
  target = collection_.playableLevel(target, down ? -1 : 1);
  stepLevelNumber(target - levelShown_);
  if (levelShown_ == before && state_.levelNumber == std::to_string(levelShown_)) return Status::ok();
  return state_.movieMode ? loadShownMovie() : startShownLevel();
}

}  // namespace kratovan
