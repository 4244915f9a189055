#include "solve_movie.h"

#include <filesystem>
#include <system_error>

#include "game/game_state.h"
#include "io/atomic_file.h"
#include "levels/level_pack.h"
#include "levels/lurd.h"
#include "movies/movie_codec.h"
#include "movies/movie_file.h"
#include "tool_input.h"

namespace kratovan {
namespace {

namespace fs = std::filesystem;

// The reason a text level does not fit, without the level's name in front.
std::string placementReason(const SolveCollection& collection, int number, const std::string& message) {
  if (collection.isPack) return message;
  // number counts from 1, so level 7 is levels[6]. The prefix is cut only where the message starts
  // with it; other messages pass whole.
  const std::string prefix = describeTextLevel(collection.text.levels[number - 1]) + ": ";
  return message.rfind(prefix, 0) == 0 ? message.substr(prefix.size()) : message;
}

// The movie's bytes: the moves replayed on the board by the game's own rules.
Result<std::string> movieBytes(const PackLevel& level, const std::vector<std::uint16_t>& moves) {
  const auto state = gameStateOf(level);
  state->gameActive = true;
  state->titleShown = false;
  const auto replay = replayMoves(*state, movesOfMoveCodes(moves), true);
  if (!replay.isOk()) return Status::corrupt("the solution fails on the game's board: " + replay.message());
  if (!replay.value().solved || replay.value().unusedMoves > 0) {
    return Status::corrupt("the solution does not end as the level is solved on the game's board");
  }
  return encodeMovie(state->moveHistory, state->stepCount);
}

bool exists(const std::string& path) {
  std::error_code error;
  // symlink_status looks at the link itself, so a dangling link counts as existing and is not
  // replaced without force.
  return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

}  // namespace

std::string solutionMoviePath(const SolveCollection& collection, int number) {
  return MovieFileName(collectionNameOf(collection.path), std::to_string(number));
}

Result<std::string> writeSolutionMovie(const SolveCollection& collection, int number,
                                       const std::vector<std::uint16_t>& moves, bool force) {
  const std::string path = solutionMoviePath(collection, number);
  if (!force && exists(path)) return Status::refused(path + " exists; kept (--force replaces it)");
  if (moves.empty()) return Status::refused("the level is solved before its first move");
  const auto board = movieBoardOfLevel(collection, number);
  if (!board.isOk()) return Status::refused(placementReason(collection, number, board.message()));
  const int capacity = historyCapacity(board.value().board);
  if (moves.size() > static_cast<std::size_t>(capacity)) {
    return Status::refused(std::to_string(moves.size()) + " moves are more than the " + std::to_string(capacity) +
                           " a movie of this level holds");
  }
  const auto bytes = movieBytes(board.value(), moves);
  if (!bytes.isOk()) return bytes.status();
  const std::string folder = movieFolderName(collectionNameOf(collection.path));
  std::error_code error;
  fs::create_directory(folder, error);
  // create_directory sets no error for a folder that is already there, so error is tested here and
  // not the returned bool.
  if (error) return Status::ioError("Cannot create folder \"" + folder + "\": " + error.message());
  const Status written = writeFileAtomically(path, bytes.value());
  if (!written.isOk()) return written;
  return path;
}

}  // namespace kratovan
