// MovieStore: where the movies of the open collection are kept: a file per
// level in the folder named after the collection (movies/movie_file.h), or,
// for a paste, memory for as long as it stays open. A paste replaces the last
// one, and the levels of two pastes share their numbers, so their movies are
// never written where a later paste would find them. The game session loads,
// replays and saves the running level's movie through it; it saves only on
// the player's yes to the save question, which names both solutions, so a
// better stored movie is never replaced unasked. No Qt.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "io/status.h"
#include "levels/pack_contents.h"
#include "movies/movie_file.h"

namespace kratovan {

// The stored movie of a level, replayed on the level as it was loaded.
struct StoredMovieReplay {
  int pushes = 0;
  std::vector<std::uint16_t> solution;  // the moves up to the solve; empty when it does not solve
  std::string date;                     // when the movie was written
};

class MovieStore {
 public:
  // Movies in files (inMemory false) or in memory; a new store holds none in memory.
  explicit MovieStore(bool inMemory = false) : inMemory_(inMemory) {}

  // The stored movie of level levelText into the history of into, as
  // loadMovieFile loads a file.
  Result<MovieLoad> load(GameState& into, const std::string& levelText) const;
  // The stored movie's size of the level state runs (state.levelNumber), "0"
  // for none.
  std::string storedSize(const GameState& state) const;
  // The stored movie of the level state runs, replayed on start (the level as
  // loaded at its start).
  StoredMovieReplay replay(const GameState& state, const PackLevel& start) const;
  // Keeps the history 1..stepCount of state as the movie of state.levelNumber
  // and stops playback, as SaveMovie does; an error naming the movie and the reason when it could
  // not be written (the old movie stays).
  Status save(GameState& state);
  // Keeps moves as the movie of level in memory (a paste's solutions).
  void keep(int level, std::vector<std::uint16_t> moves) { memory_[level] = std::move(moves); }

 private:
  bool inMemory_ = false;
  std::map<int, std::vector<std::uint16_t>> memory_;  // by level number
};

}  // namespace kratovan
