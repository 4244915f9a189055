// Where the movies of the open collection are kept: in the folder named after
// the collection's file (movies/movie_file.h), or, for a pasted collection, in
// memory for as long as it stays open. A paste replaces the last one, and the
// levels of two pastes share their numbers, so their movies are never written
// where a later paste would find them.
#include "levels/level_pack.h"
#include "movies/movie_file.h"
#include "session/game_session.h"

namespace kratovan {

Result<MovieLoad> GameSession::loadStoredMovie(GameState& into, const std::string& levelText) const {
  if (!moviesInMemory_) return kratovan::loadMovie(into, levelText);
  const auto number = parseLevelNumber(levelText);
  const auto found = number.isOk() ? memoryMovies_.find(static_cast<int>(number.value())) : memoryMovies_.end();
  if (found == memoryMovies_.end()) return MovieLoad::NotFound;
  int length = 0;
  for (std::uint16_t code : found->second) into.moveHistory.set(++length, code);
  into.stepCount = 0;
  into.pushCount = 0;
  into.movieLength = length;
  into.moviePos = 0;
  return MovieLoad::Loaded;
}

std::string GameSession::storedMovieSize() const {
  if (!moviesInMemory_) return StoredMovieSize(state_);
  const auto number = parseLevelNumber(state_.levelNumber);
  const auto found = number.isOk() ? memoryMovies_.find(static_cast<int>(number.value())) : memoryMovies_.end();
  return found == memoryMovies_.end() ? std::string("0") : std::to_string(found->second.size());
}

void GameSession::saveStoredMovie() {
  if (!moviesInMemory_) {
    SaveMovie(state_);
    return;
  }
  state_.moviePlaying = false;
  const auto number = parseLevelNumber(state_.levelNumber);
  if (!number.isOk()) return;
  std::vector<std::uint16_t>& movie = memoryMovies_[static_cast<int>(number.value())];
  movie.clear();
  for (int k = 1; k <= state_.stepCount; ++k) movie.push_back(state_.moveHistory.at(k));
}

}  // namespace kratovan
