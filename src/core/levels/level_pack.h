// Level pack files (*.dat): a 32-byte header (reserved byte, level count, title
// ended by CR) and one 308-byte record per level, each field read at its own
// offset whatever the bytes before it hold. This module holds the file half of
// choosing a pack (readPackHeaderFile, packNameOf) and the level loader. It
// only reads packs; I/O errors come back as values naming the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/game_state.h"
#include "io/status.h"

namespace kratovan {

constexpr int kPackHeaderSize = 32;
constexpr int kLevelRecordSize = 308;
constexpr int kMaxPackLevels = 255;
// The largest pack file: the header and 255 level records. A larger file is
// damaged, and the readers refuse it before reading.
constexpr std::uint64_t kMaxPackFileSize = kPackHeaderSize + std::uint64_t{kMaxPackLevels} * kLevelRecordSize;
// The most of a pack title that is read and shown (in the window's caption):
// the format holds 29 characters, and a title without its CR would otherwise
// run on through the whole file.
constexpr std::size_t kMaxPackTitleRead = 256;
// Record layout (offsets within a level record).
constexpr int kRecordAuthorMarker = 3;
constexpr int kRecordAuthorText = 6;
constexpr int kAuthorTextSize = 12;
constexpr int kRecordTitleMarker = 18;
constexpr int kRecordTitleText = 21;
constexpr int kTitleTextSize = 20;
constexpr int kRecordCells = 83;

// The texts shown when a record's marker is not "abc".
inline const char* const kDefaultAuthor = "Zub (QKV)";
inline const char* const kDefaultTitle = "--";

struct PackHeader {
  int levelCount = 0;
  std::string title;  // 8-bit text, up to the first CR, at most kMaxPackTitleRead bytes
  std::uint64_t fileSize = 0;  // the file's size in bytes when it was read
};

// Reads the header of the pack file at path. A file that is not a regular file,
// or larger than kMaxPackFileSize, is an error naming it.
Result<PackHeader> readPackHeaderFile(const std::string& path);

// The pack's name: the file name up to, not including, its first '.'.
std::string packNameOf(const std::string& fileName);

// The text without its trailing blanks (byte 32 only).
std::string trimTrailingSpaces(const std::string& text);

// The value of a level number caption; an error for text that is no number.
Result<long long> parseLevelNumber(const std::string& text);

// The author and title captions of a loaded level, trimmed.
struct LevelCaptions {
  std::string author;
  std::string title;
};

// Loads level levelNumberText of the pack file at path into board, playerX and
// playerY. A level beyond the file reads as code 26 throughout. On an error what
// was read before it stays in state; a file larger than kMaxPackFileSize is
// refused before anything is read.
Result<LevelCaptions> loadLevel(GameState& state, const std::string& path,
                                const std::string& levelNumberText);

}  // namespace kratovan
