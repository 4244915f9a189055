// The movie panel: loading the stored movie of the selected level and replaying
// it on the board. Every forward step is an arrow key handed to the key handler,
// every backward step one undo, so replayed moves are made, counted, drawn and
// tested for completion like the player's own.
#include <QFrame>

#include "cool_button.h"
#include "image_button.h"
#include "speed_button.h"
#include "game/rules.h"
#include "movies/movie_file.h"
#include "ui/read_error.h"
#include "ui/tsokoban.h"

namespace kratovan {
namespace {

constexpr int kMovieStartInterval = 200;
constexpr int kMovieSpeedUp = 30;

}  // namespace

void Tsokoban::MovieClick(QObject* sender) {
  if (state.autopilotBusy) return;
  if (sender == movie) {
    state.gameActive = false;
  } else {
    state.moviePlaying = false;
    state.gameActive = !(state.moviePos >= 1 && state.moviePos >= state.movieLength);
  }
  state.movieMode = !state.movieMode;
  titel2->move(layout.sidePictureLeft[state.movieMode ? 1 : 0], titel2->y());
  if (focusset.isActive()) focusset.stop();
  else focusset.start();
  setMovieButtonsEnabled(false);
  moviefeld->setVisible(!moviefeld->isVisible());
  gamefeld->setVisible(!gamefeld->isVisible());
  controller->setFocus();
  if (sender == movie) LoadClick(sender);
}

void Tsokoban::LoadClick(QObject*) {
  state.moviePlaying = false;
  const auto loaded = loadMovie(state, levelnummer->text().toStdString());
  // A read error after the file was opened leaves the buttons on, as the file
  // was there; a named pipe or a device in the movie's place is no movie.
  const bool found = loaded.isOk() ? loaded.value() == MovieLoad::Loaded : loaded.code() != StatusCode::kNotRegularFile;
  setMovieButtonsEnabled(found);
  if (!loaded.isOk()) throw ReadError(loaded.message());
  StartClick();
}

void Tsokoban::mforward2Click(QObject* sender) {
  if (state.moviePos + 1 > state.movieLength) return;
  state.moviePos += 1;
  // An entry that is no move code gives key 0, which moves nothing.
  quint16 key = static_cast<quint16>(keyOfMoveCode(state.moveHistory.at(state.moviePos)));
  state.gameActive = true;
  FormKeyDown(sender, key);
  state.gameActive = false;
}

void Tsokoban::mback2Click(QObject*) {
  if (stepsview->text() != "0") state.moviePos -= 1;
  state.gameActive = true;
  undoMove();
  state.gameActive = false;
}

void Tsokoban::m10forward2Click(QObject* sender) {
  for (int i = 0; i < 10; ++i) mforward2Click(sender);
}

void Tsokoban::m10back2Click(QObject* sender) {
  for (int i = 0; i < 10; ++i) mback2Click(sender);
}

void Tsokoban::mbacktostart2Click(QObject*) {
  state.moviePos = 0;
  state.stepCount = 0;
  state.pushCount = 0;
  StartClick();
  state.moviePlaying = false;
}

void Tsokoban::mplay2Click(QObject*) {
  if (movietimer.isActive() && movietimer.interval() > kMovieSpeedUp) {
    movietimer.setInterval(movietimer.interval() - kMovieSpeedUp);
  }
  if (!movietimer.isActive()) movietimer.start(kMovieStartInterval);
  state.moviePlaying = true;
}

void Tsokoban::mstop2Click(QObject*) {
  state.moviePlaying = false;
  movietimer.stop();
}

void Tsokoban::movietimerTimer() {
  if (state.moviePlaying) mforward2Click(&movietimer);
  else movietimer.stop();
}

}  // namespace kratovan
