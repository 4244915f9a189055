#include "levels/pack_contents.h"

#include "levels/level_pack.h"

namespace kratovan {

namespace {

// An error unless the file holds a whole header and every record it counts.
Status checkPackSize(const std::string& path, const PackHeader& header) {
  const std::uint64_t size = header.fileSize;
  // Must precede the count check, whose unsigned subtraction of the header size would wrap for a
  // shorter file.
  if (size < static_cast<std::uint64_t>(kPackHeaderSize)) {
    return Status::corrupt("The pack file \"" + path + "\" is damaged: it holds " + std::to_string(size) +
                           (size == 1 ? " byte" : " bytes") + ", less than the " + std::to_string(kPackHeaderSize) +
                           "-byte header");
  }
  const std::uint64_t needed = kPackHeaderSize + std::uint64_t(header.levelCount) * kLevelRecordSize;
  // Three levels need 32 + 3 * 308 = 956 bytes; a file of 700 holds (700 - 32) / 308 = 2 whole
  // records. Extra bytes at the end are accepted.
  if (size < needed) {
    const std::uint64_t held = (size - kPackHeaderSize) / kLevelRecordSize;
    return Status::corrupt("\"" + path + "\": the header counts " + std::to_string(header.levelCount) +
                           " levels but the file holds " + std::to_string(held));
  }
  return Status::ok();
}

}  // namespace

Result<PackContents> readPackContents(const std::string& path) {
  const auto header = readPackHeaderFile(path);
  if (!header.isOk()) return header.status();
  if (Status size = checkPackSize(path, header.value()); !size.isOk()) return size;
  const int count = header.value().levelCount;
  PackContents pack;
  pack.title = header.value().title;
  for (int n = 1; n <= count; ++n) {
    // A new state for each level, so nothing carries over from the level before.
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

std::unique_ptr<GameState> gameStateOf(const PackLevel& level) {
  auto state = std::make_unique<GameState>();
  state->board = level.board;
  state->playerX = level.keeperX;
  state->playerY = level.keeperY;
  return state;
}

PackLevel levelOfPosition(const GameState& state) {
  PackLevel level;
  level.board = state.board;
  level.keeperX = state.playerX;
  level.keeperY = state.playerY;
  return level;
}

namespace {

template <typename AnyBoard>
int boxesOn(const AnyBoard& board) {
  int count = 0;
  for (std::uint8_t cell : board) count += isBoxCell(cell) ? 1 : 0;
  return count;
}

template <typename AnyBoard>
int goalsOn(const AnyBoard& board) {
  int count = 0;
  for (std::uint8_t cell : board) count += (cell == CellGoal || cell == CellBoxOnGoal) ? 1 : 0;
  return count;
}

}  // namespace

int boxCount(const Board& board) { return boxesOn(board); }
int goalCount(const Board& board) { return goalsOn(board); }
// Floor, all a compact board does not store, is neither box nor goal.
int boxCount(const CompactBoard& board) { return boxesOn(board.storedCells()); }
int goalCount(const CompactBoard& board) { return goalsOn(board.storedCells()); }

}  // namespace kratovan
