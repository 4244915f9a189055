// Completing a level: on the movie panel only the replay ends; during play the
// done sound, the solution recorded (and a stored movie that solves the level,
// so that a better one is never lost when the player replaces it), the save
// question with both solutions' steps and pushes, the save on a yes, and the
// level stopped with its clock.
#include <charconv>
#include <memory>

#include <sys/stat.h>

#include "game/rules.h"
#include "movies/movie_file.h"
#include "records/iso_date.h"
#include "session/game_session.h"

namespace kratovan {
namespace {

// The stored movie of a level, replayed on the level as it was loaded.
struct StoredMovieReplay {
  int pushes = 0;
  std::vector<std::uint16_t> solution;  // the moves up to the solve; empty when it does not solve
  std::string date;                     // when the movie file was written
};

// load fills a state with the stored movie, as loadMovie does.
template <typename Load>
StoredMovieReplay replayStoredMovie(const GameState& state, const PackLevel& start, bool inMemory, Load load) {
  StoredMovieReplay replay;
  auto copy = std::make_unique<GameState>();
  copy->packName = state.packName;
  copy->board = start.board;
  copy->playerX = start.keeperX;
  copy->playerY = start.keeperY;
  const auto loaded = load(*copy, state.levelNumber);
  if (!loaded.isOk() || loaded.value() != MovieLoad::Loaded) return replay;
  std::vector<std::uint16_t> movie;
  for (int k = 1; k <= copy->movieLength; ++k) movie.push_back(copy->moveHistory.at(k));
  copy->gameActive = true;
  SilentView silent;
  bool solved = false;
  for (std::uint16_t code : movie) {
    if ((solved = moveKeeper(*copy, keyOfMoveCode(code), silent).solved)) break;
  }
  replay.pushes = copy->pushCount;
  if (solved) {
    for (int k = 1; k <= copy->stepCount; ++k) replay.solution.push_back(copy->moveHistory.at(k));
  }
  struct stat info {};
  const std::string path = MovieFileName(state.packName, state.levelNumber);
  replay.date = !inMemory && ::stat(path.c_str(), &info) == 0 ? isoUtcDate(info.st_mtime) : currentIsoUtcDate();
  return replay;
}

// Whether steps exceeds the stored movie's size (decimal text, "0" for none).
bool moreStepsThan(int steps, const std::string& stored) {
  unsigned long long size = 0;
  const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), size);
  return error == std::errc() && size > 0 && static_cast<unsigned long long>(steps) > size;
}

}  // namespace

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
  const std::string stored = storedMovieSize();
  const StoredMovieReplay movie =
      replayStoredMovie(state_, loadedLevel_, moviesInMemory_,
                        [this](GameState& into, const std::string& level) { return loadStoredMovie(into, level); });
  // The older solution first: of two equal ones it keeps its date.
  if (!movie.solution.empty()) recordSolution(movie.solution, movie.pushes, movie.date);
  std::vector<std::uint16_t> solution;
  for (int k = 1; k <= state_.stepCount; ++k) solution.push_back(state_.moveHistory.at(k));
  recordSolution(solution, state_.pushCount, currentIsoUtcDate());
  showBestSolution();
  const SaveQuestion question{state_.levelNumber,          std::to_string(state_.stepCount),
                              std::to_string(state_.pushCount), stored,
                              std::to_string(movie.pushes),    moreStepsThan(state_.stepCount, stored)};
  const bool save = view_.askToSaveMovie(question);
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
  saveStoredMovie();
}

}  // namespace kratovan
