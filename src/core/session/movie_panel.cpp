// The movie panel: switching panels, loading the stored movie of the level shown
// and replaying it, continuous play on the movie timer's beat (see
// movie_timer.h), and a solver's solution played after the moves made.
#include "session/movie_panel.h"

#include "game/rules.h"
#include "session/board_presses.h"
#include "session/movie_timer.h"
#include "session/play_history.h"
#include "session/play_mode.h"
#include "session/player_work.h"
#include "session/session_report.h"
#include "session/solver_assistance.h"

namespace kratovan {

MoviePanel::MoviePanel(GameState& state, SessionView& view, PlayerWork& work, PlayHistory& history,
                       SolverAssistance& solver, BoardPresses& board, KeyHandling& keys, MovieHost& host)
    : state_(state),
      view_(view),
      work_(work),
      history_(history),
      solver_(solver),
      board_(board),
      keys_(keys),
      host_(host),
      beat_{false, kMovieTimerStart},
      solutionStart_(kMovieTimerStart) {}

// The movie takes the history: the attempt is kept before. Back at the level's
// start the kept attempt is ready for redo again; back in the middle of the
// movie, redo goes on with the movie. A solution of the solver is the player's
// game: back from it, anywhere in it, the game stands where S was pressed with
// the solution ready for redo.
void MoviePanel::switchPanel(Panel to) {
  if (state_.autopilotBusy) return;
  solver_.cancel();
  if (to == Panel::Movie) {
    history_.keepAttempt();
    setPlayMode(state_, PlayMode::GameActive, false);
  } else {
    setPlayMode(state_, PlayMode::MoviePlaying, false);
    if (state_.movieMode) {
      if (const std::optional<ShownSolution> solution = work_.takeShownSolution()) {
        history_.takeOverSolution(*solution);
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
    history_.restoreAttempt();
  } else if (state_.gameActive) {
    history_.followMovie();
  }
}

// A movie that cannot be read after it was opened leaves the buttons enabled and
// the level not restarted; a named pipe or a device in the movie's place is no
// movie, so its buttons stay off.
Status MoviePanel::loadShownMovie() {
  setPlayMode(state_, PlayMode::MoviePlaying, false);
  work_.shownSolutionGone();
  view_.clearNotice();
  const auto loaded = store_.load(state_, std::to_string(host_.shownLevel()));
  const bool found = loaded.isOk() ? loaded.value() == MovieLoad::Loaded
                                   : loaded.code() != StatusCode::kNotRegularFile;
  view_.enableMovieButtons(found);
  if (!loaded.isOk()) return loaded.status();
  return host_.startShownLevel();
}

void MoviePanel::pressButton(MovieButton button) {
  Status status = Status::ok();
  switch (button) {
    case MovieButton::Play: play(kMovieTimerStart); break;
    case MovieButton::Stop:
      setPlayMode(state_, PlayMode::MoviePlaying, false);
      stop();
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

void MoviePanel::tick() {
  if (state_.moviePlaying) {
    report(view_, stepForward());
  } else {
    stop();
  }
}

Status MoviePanel::stepForward() {
  if (state_.moviePos + 1 > state_.movieLength) return Status::ok();
  state_.moviePos += 1;
  // An entry that is no move code gives key 0, which moves nothing.
  const int key = keyOfMoveCode(state_.moveHistory.at(state_.moviePos));
  setPlayMode(state_, PlayMode::GameActive, true);
  const Status status = keys_.synthesizedKey(key);
  setPlayMode(state_, PlayMode::GameActive, false);
  return status;
}

void MoviePanel::stepBack() {
  if (state_.stepCount != 0) state_.moviePos -= 1;
  setPlayMode(state_, PlayMode::GameActive, true);
  history_.undo();
  setPlayMode(state_, PlayMode::GameActive, false);
}

// The movie stays loaded, so that it can be played again from its start.
Status MoviePanel::backToStart() {
  state_.moviePos = 0;
  state_.stepCount = 0;
  state_.pushCount = 0;
  if (Status status = host_.startShownLevel(); !status.isOk()) return status;
  setPlayMode(state_, PlayMode::MoviePlaying, false);
  return Status::ok();
}

void MoviePanel::play(int startInterval) {
  if (beat_.running && beat_.interval > kMovieTimerSpeedUp) {
    beat_.interval -= kMovieTimerSpeedUp;
    view_.startMovieTimer(beat_.interval);
  }
  if (!beat_.running) {
    beat_ = Beat{true, startInterval};
    view_.startMovieTimer(beat_.interval);
  }
  setPlayMode(state_, PlayMode::MoviePlaying, true);
}

void MoviePanel::stop() {
  beat_.running = false;
  view_.stopMovieTimer();
}

// Only the intervals continuous play steps through on repeated presses are
// taken, so that the speed-up from there is the play button's.
void MoviePanel::setSolutionPlayInterval(int intervalMs) {
  if (intervalMs > 0 && intervalMs <= kMovieTimerStart && (kMovieTimerStart - intervalMs) % kMovieTimerSpeedUp == 0) {
    solutionStart_ = intervalMs;
  }
}

// The solution follows the moves made so far in the history, so the movie panel
// steps it like any movie: forward through the solution, back through the
// player's own moves, and back to the start replays both. The stored movie file
// is not touched; the attempt is kept first, as opening the movie panel keeps it.
// Back on the game panel the solution is the player's to redo (switchPanel).
void MoviePanel::playSolution(const std::vector<std::uint16_t>& moves) {
  const int made = state_.stepCount;
  const int length = made + static_cast<int>(moves.size());
  const int capacity = historyCapacity(state_.board);
  if (length > capacity) {
    view_.showSolverMessage("The solver found a solution of " + std::to_string(moves.size()) +
                            " moves, but after the " + std::to_string(made) +
                            " moves made it does not fit into the game's history of " +
                            std::to_string(capacity) + " moves.");
    return;
  }
  history_.keepAttempt();
  int pushes = 0;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    state_.moveHistory.set(made + 1 + static_cast<int>(i), moves[i]);
    pushes += isPushCode(moves[i]) ? 1 : 0;
  }
  work_.solutionShown(ShownSolution{made + 1, length});
  state_.movieLength = length;
  state_.moviePos = made;
  setPlayMode(state_, PlayMode::GameActive, false);
  setPlayMode(state_, PlayMode::MovieMode, true);
  board_.clearSelection();
  host_.showRunningLevel();
  view_.switchPanels(true);
  view_.enableMovieButtons(true);
  view_.showNotice("Solution: " + std::to_string(moves.size()) + " moves, " + std::to_string(pushes) +
                       " pushes \u2014 Ctrl+Y plays it in the game",
                   NoticeLength::UntilCleared);
  play(solutionStart_);
}

}  // namespace kratovan
