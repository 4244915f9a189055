// Completing a level: in the movie panel only the replay ends; during play the
// done sound, the save-solution dialog with the stored movie's length, the save
// on request, and the level stopped with its clock.
#include "movies/movie_file.h"
#include "movies/save_solution_dialog.h"
#include "ui/tsokoban.h"

namespace kratovan {

void Tsokoban::CompleteLevel() {
  if (state.movieMode) {
    state.gameActive = false;
    state.moviePlaying = false;
    movietimer.stop();
    return;
  }
  state.autopilotBusy = false;
  PlayDoneSound();
  const QString old = QString::fromStdString(StoredMovieSize(state));
  moviesafe->Dialog(QString::fromStdString(state.levelNumber), QString::number(state.stepCount), old);
  state.autopilotBusy = false;
  if (state.saveAnswer == 1) SaveMovie();
  state.autopilotBusy = false;
  zeittime.stop();
  state.stepCount = 0;
  state.pushCount = 0;
  state.gameActive = false;
  state.autopilotBusy = false;
}

void Tsokoban::SaveMovie() {
  movietimer.stop();
  kratovan::SaveMovie(state);
}

}  // namespace kratovan
