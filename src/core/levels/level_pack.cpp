#include "levels/level_pack.h"

#include <algorithm>
#include <charconv>

#include "io/pack_stream.h"

namespace kratovan {
namespace {

// A marker is valid when its three bytes are "a", "b", "c".
bool readMarker(PackStream& stream) {
  const std::uint8_t a = stream.readByte();
  const std::uint8_t b = stream.readByte();
  const std::uint8_t c = stream.readByte();
  return a == 'a' && b == 'b' && c == 'c';
}

// The marker and its text field; the field is read whole, so the next field's
// offset never depends on what this one holds.
std::string readMarkedText(PackStream& stream, std::size_t size, const char* fallback) {
  const bool valid = readMarker(stream);
  const std::string text = stream.readField(size);
  return trimTrailingSpaces(valid ? text : std::string(fallback));
}

// A pack level's board is 15 x 15, whatever the state held before.
void readCells(PackStream& stream, Board& board) {
  board.reset(kBoardSide, kBoardSide);
  for (int y = 1; y <= kBoardSide; ++y) {
    for (int x = 1; x <= kBoardSide; ++x) cellAt(board, x, y) = stream.readByte();
  }
}

// Opens a pack file, refusing one larger than any pack can be.
Result<std::unique_ptr<PackStream>> openPackFile(const std::string& path) {
  auto opened = PackStream::open(path);
  if (!opened.isOk()) return opened.status();
  if (opened.value()->fileSize() > kMaxPackFileSize) {
    return Status::corrupt("The pack file \"" + path + "\" is damaged: it holds " +
                           std::to_string(opened.value()->fileSize()) + " bytes, more than a pack of " +
                           std::to_string(kMaxPackLevels) + " levels (" + std::to_string(kMaxPackFileSize) + ")");
  }
  return opened;
}

}  // namespace

Result<PackHeader> readPackHeaderFile(const std::string& path) {
  auto opened = openPackFile(path);
  if (!opened.isOk()) return opened.status();
  PackStream& stream = *opened.value();
  PackHeader header;
  stream.readByte();
  header.levelCount = stream.readByte();
  header.title = stream.readText(kMaxPackTitleRead);
  header.fileSize = stream.fileSize();
  if (!stream.status().isOk()) return stream.status();
  return header;
}

std::string packNameOf(const std::string& fileName) { return fileName.substr(0, fileName.find('.')); }

std::string trimTrailingSpaces(const std::string& text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

Result<long long> parseLevelNumber(const std::string& text) {
  long long value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || first == last) {
    return Status::invalidArgument("\"" + text + "\" is not a valid level number");
  }
  return value;
}

Result<LevelCaptions> loadLevel(GameState& state, const std::string& path,
                                const std::string& levelNumberText) {
  auto opened = openPackFile(path);
  if (!opened.isOk()) return opened.status();
  const auto number = parseLevelNumber(levelNumberText);
  if (!number.isOk()) return number.status();
  PackStream& stream = *opened.value();
  // Far beyond any file: the skip meets the end first, whatever the number.
  constexpr long long kBeyondAnyFile = 1'000'000'000'000LL;
  const long long n = std::min(number.value(), kBeyondAnyFile);
  if (n > 0) stream.skip(kPackHeaderSize + (n - 1) * kLevelRecordSize);
  state.playerX = stream.readByte();
  stream.readByte();
  state.playerY = stream.readByte();
  LevelCaptions captions;
  captions.author = readMarkedText(stream, kAuthorTextSize, kDefaultAuthor);
  captions.title = readMarkedText(stream, kTitleTextSize, kDefaultTitle);
  stream.skip(kRecordCells - kRecordTitleText - kTitleTextSize);
  readCells(stream, state.board);
  if (!stream.status().isOk()) return stream.status();
  return captions;
}

}  // namespace kratovan
