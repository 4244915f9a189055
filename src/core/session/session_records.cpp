// The session's side of the player's work (PlayerWork): the running level's
// records key, made here only from the board as loaded at the level's start,
// its best solutions for the side panel, solutions recorded, the last attempt
// kept (with the move the player was at) and put back for redo, the last level played and where a collection
// resumes. Every records failure is shown once and play goes on.
#include "session/game_session.h"
#include "session/play_history.h"
#include "session/session_report.h"

namespace kratovan {
void GameSession::levelLoaded() {
  const OpenCollection& collection = door_->collection();
  work_->levelLoaded(levelKeyOf(collection.recordsName(), door_->levelShown(), history_->level()));
  showBestSolution();
  if (state_.movieMode) return;  // the history holds the movie
  history_->restoreAttempt();
  // A paste is no file to come back to.
  if (!collection.pasted()) report(view_, work_->notePlayed(collection.recordsName(), door_->levelShown()));
}

void GameSession::showBestSolution() {
  Status failure = Status::ok();
  const std::optional<BestCounts> best = work_->best(&history_->level(), failure);
  report(view_, failure);
  view_.showBestSolution(best);
}

}  // namespace kratovan
