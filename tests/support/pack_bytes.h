// Test helper: level pack bytes built by hand, so that a fixture shows exactly
// the bytes a case is about.
#pragma once

#include <string>

#include "game/game_state.h"

namespace kratovan::test {

// 32 header bytes: reserved 0, the count, the title, a CR, zeros.
inline std::string packHeaderBytes(int count, const std::string& title) {
  std::string bytes(1, '\0');
  bytes += static_cast<char>(count);
  bytes += title + '\r';
  if (bytes.size() < 32) bytes.resize(32, '\0');
  return bytes;
}

// One 308-byte level record; the board is written row by row.
inline std::string levelRecordBytes(int keeperX, int keeperY, const std::string& authorMarker,
                                    const std::string& author, const std::string& titleMarker,
                                    const std::string& title, const Board& board) {
  std::string bytes;
  bytes += static_cast<char>(keeperX);
  bytes += '\0';
  bytes += static_cast<char>(keeperY);
  bytes += authorMarker + (author + std::string(12, ' ')).substr(0, 12);
  bytes += titleMarker + (title + std::string(20, ' ')).substr(0, 20);
  bytes += std::string(42, '\0');
  for (int y = 1; y <= kBoardSide; ++y) {
    for (int x = 1; x <= kBoardSide; ++x) bytes += static_cast<char>(cellAt(board, x, y));
  }
  return bytes;
}

}  // namespace kratovan::test

#include <vector>

#include "support/board_text.h"
#include "support/temp_dir.h"

namespace kratovan::test {

struct TextLevel {
  std::vector<std::string> rows;
  std::string author = "Tester";
  std::string title = "Level";
};

// Writes a pack file, byte by byte, whose levels are drawn as text rows.
inline void writeTextPack(const std::string& path, const std::string& title,
                          const std::vector<TextLevel>& levels) {
  std::string bytes = packHeaderBytes(static_cast<int>(levels.size()), title);
  for (const TextLevel& level : levels) {
    const TextBoard board = boardFromRows(level.rows);
    bytes += levelRecordBytes(board.keeperX, board.keeperY, "abc", level.author, "abc", level.title,
                              board.board);
  }
  writeBytes(path, bytes);
}

}  // namespace kratovan::test
