#include "movies/movie_file.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "io/pack_stream.h"
#include "io/atomic_file.h"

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

bool SaveMovie(GameState& state) {
  state.moviePlaying = false;
  std::error_code error;
  fs::create_directory(movieFolderName(state.packName), error);
  std::string text;
  for (int k = 1; k <= state.stepCount; ++k) text += std::to_string(state.moveHistory.at(k));
  return writeFileAtomically(MovieFileName(state.packName, state.levelNumber), text).isOk();
}

std::string StoredMovieSize(const GameState& state) {
  std::error_code error;
  const std::string path = MovieFileName(state.packName, state.levelNumber);
  if (!fs::is_regular_file(path, error)) return "0";
  const auto size = fs::file_size(path, error);
  return error ? std::string("0") : std::to_string(size);
}

Result<MovieLoad> loadMovie(GameState& state, const std::string& levelNumberText) {
  const std::string path = MovieFileName(state.packName, levelNumberText);
  std::error_code error;
  if (fs::is_directory(path, error)) return MovieLoad::NotFound;
  auto opened = PackStream::open(path);
  if (!opened.isOk()) return MovieLoad::NotFound;
  PackStream& stream = *opened.value();
  constexpr std::uint8_t kEndOfMovie = 26;  // also what the stream reads at the end
  int length = 0;
  while (length < MoveHistory::kCapacity) {
    const std::uint8_t byte = stream.readByte();
    if (byte == kEndOfMovie) break;
    length += 1;
    state.moveHistory.set(length, static_cast<std::uint16_t>(byte - '0'));
  }
  if (!stream.status().isOk()) return stream.status();
  state.stepCount = 0;
  state.pushCount = 0;
  state.movieLength = length;
  state.moviePos = 0;
  return MovieLoad::Loaded;
}

}  // namespace kratovan
