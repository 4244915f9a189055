// Completing a level: on the movie panel only the replay ends; during play the
// done sound, the save question with the stored movie's length, the save on a
// yes, and the level stopped with its clock.
#include "movies/movie_file.h"
#include "session/game_session.h"

namespace kratovan {

void GameSession::completeLevel() {
  if (state_.movieMode) {
    state_.gameActive = false;
    state_.moviePlaying = false;
    stopMovieTimer();
    return;
  }
  // The lock is cleared around the question, so that a push sequence whose push
  // solved the level ends here.
  state_.autopilotBusy = false;
  view_.playDoneSound();
  const std::string stored = StoredMovieSize(state_);
  const bool save = view_.askToSaveMovie(state_.levelNumber, std::to_string(state_.stepCount), stored);
  state_.autopilotBusy = false;
  if (save) saveMovie();
  state_.autopilotBusy = false;
  view_.stopClock();
  state_.stepCount = 0;
  state_.pushCount = 0;
  state_.gameActive = false;
  state_.autopilotBusy = false;
}

// A movie that cannot be written is skipped without a message.
void GameSession::saveMovie() {
  stopMovieTimer();
  SaveMovie(state_);
}

}  // namespace kratovan
