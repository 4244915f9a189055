// The session's construction and what the front end reads of it.
#include "session/game_session.h"

#include "levels/playable_collection.h"
#include "navigation/push_planner.h"
#include "navigation/walk_map.h"
#include "records/records_location.h"
#include "session/movie_timer.h"
#include "session/session_solver.h"

namespace kratovan {

GameSession::GameSession(SessionView& view, RecordsOptions records)
    : view_(view),
      walkMap_(std::make_unique<WalkMap>()),
      pushPlanner_(std::make_unique<PushPlanner>()),
      movieTimerInterval_(kMovieTimerStart),
      records_(kRecordsFileName, records),
      solver_(std::make_unique<SessionSolver>()) {
  state_.titleShown = true;
  state_.facing = 3;
  state_.movieMode = false;
  state_.stepCount = 0;
  state_.autopilotBusy = false;
  // The window's layout leaves a running game and no movie playing.
  state_.gameActive = true;
  state_.moviePlaying = false;
}

GameSession::~GameSession() = default;

bool GameSession::isPushTarget(int x, int y) const { return kratovan::isPushTarget(*pushPlanner_, x, y); }

// The attempt is kept once the window is closing, so that a failure to keep it
// is no news the player could act on.
void GameSession::windowClosing() {
  cancelSearch();
  const bool first = !closing_;
  closing_ = true;
  if (first) keepAttempt();
  state_.autopilotBusy = false;
  stopMovieTimer();
}

void GameSession::report(const Status& status) {
  if (!status.isOk()) view_.showError(status.message());
}

}  // namespace kratovan
