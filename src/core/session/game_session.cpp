// The session's construction and what the front end reads of it.
#include "session/game_session.h"

#include "navigation/push_planner.h"
#include "navigation/walk_map.h"
#include "session/movie_timer.h"

namespace kratovan {

GameSession::GameSession(SessionView& view)
    : view_(view),
      walkMap_(std::make_unique<WalkMap>()),
      pushPlanner_(std::make_unique<PushPlanner>()),
      movieTimerInterval_(kMovieTimerStart) {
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

void GameSession::windowClosing() {
  closing_ = true;
  state_.autopilotBusy = false;
  stopMovieTimer();
}

void GameSession::report(const Status& status) {
  if (!status.isOk()) view_.showError(status.message());
}

}  // namespace kratovan
