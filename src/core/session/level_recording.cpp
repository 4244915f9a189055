// The level's records key, its bests and its kept attempt at its start, and
// its completion: on the movie panel only the replay ends; during play the done
// sound, the solution recorded (and a stored movie that solves the level, so
// that a better one is never lost when the player replaces it), the save
// question with both solutions' steps and pushes, the save on a yes (a movie
// that cannot be written is told), and the level stopped with its clock. Every
// records failure is shown once and play goes on.
#include "session/level_recording.h"

#include <charconv>

#include "records/iso_date.h"
#include "session/collection_door.h"
#include "session/movie_panel.h"
#include "session/play_history.h"
#include "session/play_mode.h"
#include "session/player_work.h"
#include "session/session_report.h"

namespace kratovan {
namespace {

// Whether steps exceeds the stored movie's size (decimal text, "0" for none).
bool moreStepsThan(int steps, const std::string& stored) {
  unsigned long long size = 0;
  const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), size);
  return error == std::errc() && size > 0 && static_cast<unsigned long long>(steps) > size;
}

}  // namespace

LevelRecording::LevelRecording(GameState& state, SessionView& view, PlayerWork& work, PlayHistory& history,
                               MoviePanel& movie, const CollectionDoor& door)
    : state_(state), view_(view), work_(work), history_(history), movie_(movie), door_(door) {}

void LevelRecording::levelLoaded() {
  const OpenCollection& collection = door_.collection();
  work_.levelLoaded(levelKeyOf(collection.recordsName(), door_.levelShown(), history_.level()));
  showBestSolution();
  if (state_.movieMode) return;  // the history holds the movie
  history_.restoreAttempt();
  // A paste is no file to come back to.
  if (!collection.pasted()) report(view_, work_.notePlayed(collection.recordsName(), door_.levelShown()));
}

void LevelRecording::showBestSolution() {
  Status failure = Status::ok();
  const std::optional<BestCounts> best = work_.best(&history_.level(), failure);
  report(view_, failure);
  view_.showBestSolution(best);
}

void LevelRecording::completeLevel() {
  if (state_.movieMode) {
    setPlayMode(state_, PlayMode::GameActive, false);
    setPlayMode(state_, PlayMode::MoviePlaying, false);
    movie_.stop();
    return;
  }
  // The lock is cleared around the question, so that a push sequence whose push
  // solved the level ends here.
  setPlayMode(state_, PlayMode::AutopilotBusy, false);
  view_.playDoneSound();
  const std::string stored = movie_.store().storedSize(state_);
  const StoredMovieReplay movie = movie_.store().replay(state_, history_.level());
  // The older solution first: of two equal ones it keeps its date.
  if (!movie.solution.empty()) report(view_, work_.recordSolution(movie.solution, movie.pushes, movie.date));
  report(view_, work_.recordSolution(historyMoves(state_.moveHistory, state_.stepCount), state_.pushCount,
                                     currentIsoUtcDate(), work_.helped(state_.stepCount)));
  view_.clearNotice();
  showBestSolution();
  const SaveQuestion question{state_.levelNumber,          std::to_string(state_.stepCount),
                              std::to_string(state_.pushCount), stored,
                              std::to_string(movie.pushes),    moreStepsThan(state_.stepCount, stored)};
  const bool save = view_.askToSaveMovie(question);
  setPlayMode(state_, PlayMode::AutopilotBusy, false);
  // The solution is in the records already, whatever happens to its movie.
  if (save) {
    movie_.stop();
    if (Status saved = movie_.store().save(state_); !saved.isOk()) {
      view_.showError("The solution was kept in the records, but its movie could not be saved: " + saved.message());
    }
  }
  setPlayMode(state_, PlayMode::AutopilotBusy, false);
  view_.stopClock();
  state_.stepCount = 0;
  state_.pushCount = 0;
  setPlayMode(state_, PlayMode::GameActive, false);
  setPlayMode(state_, PlayMode::AutopilotBusy, false);
}

}  // namespace kratovan
