// The session's side of the player's work (PlayerWork): the running level's
// records key, made here only from the board as loaded at the level's start,
// its best solutions for the side panel, solutions recorded, the last attempt
// kept (with the move the player was at) and put back for redo, the last level played and where a collection
// resumes. Every records failure is shown once and play goes on.
#include <algorithm>

#include "game/rules.h"
#include "levels/lurd.h"
#include "session/game_session.h"
#include "session/session_report.h"

namespace kratovan {
namespace {

// The move codes 1..count of the history, up to the first that is no move.
std::vector<std::uint16_t> attemptMoves(const MoveHistory& history, int count) {
  std::vector<std::uint16_t> moves = historyMoves(history, count);
  const auto noMove = std::find_if(moves.begin(), moves.end(), [](std::uint16_t code) { return keyOfMoveCode(code) == 0; });
  moves.erase(noMove, moves.end());
  return moves;
}

// Writes the moves of a LURD text into the history of a level with the given
// capacity from entry 1; the number of entries written.
int writeLurdIntoHistory(const std::string& lurd, MoveHistory& history, int capacity) {
  const auto moves = parseLurd(lurd, capacity);
  if (!moves.isOk()) return 0;
  int count = 0;
  for (const LurdMove& move : moves.value()) {
    const Direction* direction = directionOfKey(move.key);
    if (!direction || count + 1 > capacity) break;
    history.set(++count, static_cast<std::uint16_t>(direction->walkCode + (move.upper ? 4 : 0)));
  }
  return count;
}

}  // namespace

void GameSession::levelLoaded() {
  loadedLevel_.board = state_.board;
  loadedLevel_.keeperX = state_.playerX;
  loadedLevel_.keeperY = state_.playerY;
  work_->levelLoaded(levelKeyOf(collection_.recordsName(), levelShown_, loadedLevel_));
  showBestSolution();
  if (state_.movieMode) return;  // the history holds the movie
  restoreAttempt();
  // A paste is no file to come back to.
  if (!collection_.pasted()) report(view_, work_->notePlayed(collection_.recordsName(), levelShown_));
}

void GameSession::noteNewMove() {
  if (state_.movieMode) return;
  historyEnd_ = state_.stepCount;
  work_->movesReplacedFrom(state_.stepCount);
  work_->attemptChanged();
}

void GameSession::keepAttempt() {
  report(view_, work_->keepAttempt(attemptMoves(state_.moveHistory, historyEnd_), state_.stepCount));
}

void GameSession::restoreAttempt() {
  historyEnd_ = 0;
  const auto kept = work_->keptAttempt();
  report(view_, kept.status());
  if (!kept.isOk() || !kept.value()) return;
  historyEnd_ = writeLurdIntoHistory(kept.value()->lurd, state_.moveHistory, historyCapacity(state_.board));
}

void GameSession::showBestSolution() {
  Status failure = Status::ok();
  const std::optional<BestCounts> best = work_->best(&loadedLevel_, failure);
  report(view_, failure);
  view_.showBestSolution(best);
}

}  // namespace kratovan
