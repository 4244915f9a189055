#include "session/movie_store.h"

#include <memory>

#include <sys/stat.h>

#include "game/play_view.h"
#include "game/rules.h"
#include "levels/level_pack.h"
#include "records/iso_date.h"


namespace kratovan {
namespace {

// The level number of a level number caption; nothing for text that is none.
std::optional<int> levelOf(const std::string& levelText) {
  const auto number = parseLevelNumber(levelText);
  if (!number.isOk()) return std::nullopt;
  return static_cast<int>(number.value());
}

}  // namespace

Result<MovieLoad> MovieStore::load(GameState& into, const std::string& levelText) const {
  if (!inMemory_) return loadMovieFile(into, levelText);
  const std::optional<int> number = levelOf(levelText);
  const auto found = number ? memory_.find(*number) : memory_.end();
  if (found == memory_.end()) return MovieLoad::NotFound;
  int length = 0;
  for (std::uint16_t code : found->second) into.moveHistory.set(++length, code);
  into.stepCount = 0;
  into.pushCount = 0;
  into.movieLength = length;
  into.moviePos = 0;
  return MovieLoad::Loaded;
}

std::string MovieStore::storedSize(const GameState& state) const {
  if (!inMemory_) return StoredMovieSize(state);
  const std::optional<int> number = levelOf(state.levelNumber);
  const auto found = number ? memory_.find(*number) : memory_.end();
  return found == memory_.end() ? std::string("0") : std::to_string(found->second.size());
}

StoredMovieReplay MovieStore::replay(const GameState& state, const PackLevel& start) const {
  StoredMovieReplay replay;
  auto copy = gameStateOf(start);
  copy->packName = state.packName;
  const auto loaded = load(*copy, state.levelNumber);
  if (!loaded.isOk() || loaded.value() != MovieLoad::Loaded) return replay;
  const std::vector<std::uint16_t> movie = historyMoves(copy->moveHistory, copy->movieLength);
  copy->gameActive = true;
  SilentView silent;
  bool solved = false;
  for (std::uint16_t code : movie) {
    if ((solved = moveKeeper(*copy, keyOfMoveCode(code), silent).solved)) break;
  }
  replay.pushes = copy->pushCount;
  if (solved) replay.solution = historyMoves(copy->moveHistory, copy->stepCount);
  struct stat info {};
  const std::string path = MovieFileName(state.packName, state.levelNumber);
  replay.date = !inMemory_ && ::stat(path.c_str(), &info) == 0 ? isoUtcDate(info.st_mtime) : currentIsoUtcDate();
  return replay;
}

Status MovieStore::save(GameState& state) {
  if (!inMemory_) return saveMovieFile(state);
  state.moviePlaying = false;  // as a file's save does
  if (const std::optional<int> number = levelOf(state.levelNumber)) {
    keep(*number, historyMoves(state.moveHistory, state.stepCount));
  }
  return Status::ok();
}

}  // namespace kratovan
