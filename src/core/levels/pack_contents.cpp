#include "levels/pack_contents.h"

#include <filesystem>
#include <system_error>

#include "levels/level_pack.h"

namespace kratovan {

Result<PackContents> readPackContents(const std::string& path) {
  const auto header = readPackHeaderFile(path);
  if (!header.isOk()) return header.status();
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return Result<PackContents>::error("Cannot read file \"" + path + "\": " + error.message());
  const int count = header.value().levelCount;
  const auto needed = static_cast<std::uintmax_t>(kPackHeaderSize) +
                      static_cast<std::uintmax_t>(count) * kLevelRecordSize;
  if (size < needed) {
    const auto held = size < kPackHeaderSize ? 0 : (size - kPackHeaderSize) / kLevelRecordSize;
    return Result<PackContents>::error("\"" + path + "\": the header counts " + std::to_string(count) +
                                       " levels but the file holds " + std::to_string(held));
  }
  PackContents pack;
  pack.title = header.value().title;
  for (int n = 1; n <= count; ++n) {
    GameState state;
    const auto captions = loadLevel(state, path, std::to_string(n));
    if (!captions.isOk()) return captions.status();
    PackLevel level;
    level.board = state.board;
    level.keeperX = state.playerX;
    level.keeperY = state.playerY;
    level.author = captions.value().author;
    level.title = captions.value().title;
    pack.levels.push_back(std::move(level));
  }
  return pack;
}

int boxCount(const Board& board) {
  int count = 0;
  for (std::uint8_t cell : board) count += isBoxCell(cell) ? 1 : 0;
  return count;
}

int goalCount(const Board& board) {
  int count = 0;
  for (std::uint8_t cell : board) count += (cell == CellGoal || cell == CellBoxOnGoal) ? 1 : 0;
  return count;
}

}  // namespace kratovan
