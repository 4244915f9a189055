// The movie panel: switching panels, loading the stored movie of the level shown
// and replaying it. Every forward step is the arrow key of the next movie entry,
// handed to the key handling as a synthesized key, every backward step one undo,
// so replayed moves are made, counted, drawn and tested for completion like the
// player's own.
#include "game/rules.h"
#include "session/solver_assistance.h"
#include "session/game_session.h"
#include "session/play_history.h"
#include "session/session_report.h"
#include "session/play_mode.h"
#include "session/movie_timer.h"

namespace kratovan {

// The movie takes the history: the attempt is kept before. Back at the level's
// start the kept attempt is ready for redo again; back in the middle of the
// movie, redo goes on with the movie. A solution of the solver is the player's
// game: back from it, anywhere in it, the game stands where S was pressed with
// the solution ready for redo.
void GameSession::switchPanel(Panel to) {
  if (state_.autopilotBusy) return;
  cancelSearch();
  if (to == Panel::Movie) {
    history_->keepAttempt();
    setPlayMode(state_, PlayMode::GameActive, false);
  } else {
    setPlayMode(state_, PlayMode::MoviePlaying, false);
    if (state_.movieMode) {
      if (const std::optional<ShownSolution> solution = work_->takeShownSolution()) {
        history_->takeOverSolution(*solution);
        return;
      }
    }
    // Back in the middle of a movie the player goes on from there; after its end
    // the game stays stopped.
    setPlayMode(state_, PlayMode::GameActive, !(state_.moviePos >= 1 && state_.moviePos >= state_.movieLength));
  }
  setPlayMode(state_, PlayMode::MovieMode, !state_.movieMode);
  view_.switchPanels(state_.movieMode);
  if (to == Panel::Movie) {
    report(view_, loadShownMovie());
  } else if (state_.gameActive && state_.moviePos == 0) {
    history_->restoreAttempt();
  } else if (state_.gameActive) {
    history_->followMovie();
  }
}

void GameSession::reloadMovie() { report(view_, loadShownMovie()); }

// A movie that cannot be read after it was opened leaves the buttons enabled and
// the level not restarted; a named pipe or a device in the movie's place is no
// movie, so its buttons stay off.
Status GameSession::loadShownMovie() {
  setPlayMode(state_, PlayMode::MoviePlaying, false);
  work_->shownSolutionGone();
  view_.clearNotice();
  const auto loaded = movies_.load(state_, std::to_string(levelShown_));
  const bool found = loaded.isOk() ? loaded.value() == MovieLoad::Loaded
                                   : loaded.code() != StatusCode::kNotRegularFile;
  view_.enableMovieButtons(found);
  if (!loaded.isOk()) return loaded.status();
  return startShownLevel();
}

void GameSession::pressMovieButton(MovieButton button) {
  Status status = Status::ok();
  switch (button) {
    case MovieButton::Play: play(kMovieTimerStart); break;
    case MovieButton::Stop:
      setPlayMode(state_, PlayMode::MoviePlaying, false);
      stopMovieTimer();
      break;
    case MovieButton::Forward: status = stepForward(); break;
    case MovieButton::Back: stepBack(); break;
    case MovieButton::TenForward:
      for (int i = 0; i < 10 && status.isOk(); ++i) status = stepForward();
      break;
    case MovieButton::TenBack:
      for (int i = 0; i < 10; ++i) stepBack();
      break;
    case MovieButton::BackToStart: status = backToStart(); break;
  }
  report(view_, status);
}

void GameSession::tickMovie() {
  if (state_.moviePlaying) {
    report(view_, stepForward());
  } else {
    stopMovieTimer();
  }
}

Status GameSession::stepForward() {
  if (state_.moviePos + 1 > state_.movieLength) return Status::ok();
  state_.moviePos += 1;
  // An entry that is no move code gives key 0, which moves nothing.
  const int key = keyOfMoveCode(state_.moveHistory.at(state_.moviePos));
  setPlayMode(state_, PlayMode::GameActive, true);
  const Status status = handleKey(key, KeySource::Synthesized);
  setPlayMode(state_, PlayMode::GameActive, false);
  return status;
}

void GameSession::stepBack() {
  if (state_.stepCount != 0) state_.moviePos -= 1;
  setPlayMode(state_, PlayMode::GameActive, true);
  history_->undo();
  setPlayMode(state_, PlayMode::GameActive, false);
}

// The movie stays loaded, so that it can be played again from its start.
Status GameSession::backToStart() {
  state_.moviePos = 0;
  state_.stepCount = 0;
  state_.pushCount = 0;
  if (Status status = startShownLevel(); !status.isOk()) return status;
  setPlayMode(state_, PlayMode::MoviePlaying, false);
  return Status::ok();
}

void GameSession::play(int startInterval) {
  if (movieBeat_.running && movieBeat_.interval > kMovieTimerSpeedUp) {
    movieBeat_.interval -= kMovieTimerSpeedUp;
    view_.startMovieTimer(movieBeat_.interval);
  }
  if (!movieBeat_.running) {
    movieBeat_ = MovieBeat{true, startInterval};
    view_.startMovieTimer(movieBeat_.interval);
  }
  setPlayMode(state_, PlayMode::MoviePlaying, true);
}

void GameSession::stopMovieTimer() {
  movieBeat_.running = false;
  view_.stopMovieTimer();
}

}  // namespace kratovan
