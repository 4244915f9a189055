#include "movies/movie_file.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "io/atomic_file.h"
#include "io/input_file.h"
#include "movies/movie_codec.h"

namespace kratovan {

namespace fs = std::filesystem;

std::string movieFolderName(const std::string& packName) {
  return packName.empty() ? std::string(kUnnamedPackFolder) : packName;
}

std::string MovieFileName(const std::string& packName, const std::string& levelNumberText) {
  std::string digits = levelNumberText;
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return movieFolderName(packName) + "/ZEVA" + digits + ".MOV";
}

bool SaveMovie(GameState& state) { return saveMovieFile(state).isOk(); }

// A folder that cannot be made shows in the write's own error, which names the
// file and the reason.
Status saveMovieFile(GameState& state) {
  state.moviePlaying = false;
  std::error_code error;
  fs::create_directory(movieFolderName(state.packName), error);
  const std::string bytes = encodeMovie(state.moveHistory, state.stepCount);
  return writeFileAtomically(MovieFileName(state.packName, state.levelNumber), bytes);
}

std::string StoredMovieSize(const GameState& state) {
  std::error_code error;
  const std::string path = MovieFileName(state.packName, state.levelNumber);
  if (!fs::is_regular_file(path, error)) return "0";
  const auto size = fs::file_size(path, error);
  return error ? std::string("0") : std::to_string(size);
}

Result<MovieLoad> loadMovieFile(GameState& state, const std::string& levelNumberText) {
  const std::string path = MovieFileName(state.packName, levelNumberText);
  std::error_code error;
  if (fs::is_directory(path, error)) return MovieLoad::NotFound;
  auto opened = openRegularFile(path);
  if (!opened.isOk()) {
    // A file that cannot be opened is no movie; one that is not a file at all
    // (a named pipe, a device) is refused, so that reading cannot hang.
    if (opened.code() == StatusCode::kNotRegularFile) return opened.status();
    return MovieLoad::NotFound;
  }
  // Only what the history can hold is read; the rest of a longer file is left.
  const int capacity = historyCapacity(state.board);
  const auto bytes = readUpTo(opened.value().fd.get(), static_cast<std::size_t>(capacity), path);
  if (!bytes.isOk()) return bytes.status();
  const DecodedMovie movie = decodeMovie(bytes.value(), capacity);
  int length = 0;
  for (std::uint16_t entry : movie.entries) state.moveHistory.set(++length, entry);
  state.stepCount = 0;
  state.pushCount = 0;
  state.movieLength = length;
  state.moviePos = 0;
  return MovieLoad::Loaded;
}

}  // namespace kratovan
