// Test helpers for the editor's core: an edited level drawn as XSB rows, and
// the level's board written back as rows, so that a case reads as a picture.
#pragma once

#include <string>
#include <vector>

#include "editor/edited_level.h"
#include "support/board_text.h"

namespace kratovan::test {

inline EditedLevel editedFromRows(const std::vector<std::string>& rows) {
  const TextBoard text = sizedBoardFromRows(rows);
  EditedLevel level;
  level.board = text.board;
  level.keeperX = text.keeperX;
  level.keeperY = text.keeperY;
  return level;
}

inline std::vector<std::string> rowsOf(const EditedLevel& level) {
  std::vector<std::string> rows;
  for (int y = 1; y <= level.board.height(); ++y) {
    std::string row(static_cast<std::size_t>(level.board.width()), ' ');
    for (int x = 1; x <= level.board.width(); ++x) {
      const std::uint8_t cell = cellAt(level.board, x, y);
      const bool keeper = level.keeperAt(x, y);
      char& c = row[static_cast<std::size_t>(x - 1)];
      switch (cell) {
        case CellWall: c = '#'; break;
        case CellBox: c = '$'; break;
        case CellBoxOnGoal: c = '*'; break;
        case CellGoal: c = keeper ? '+' : '.'; break;
        default: c = keeper ? '@' : ' '; break;
      }
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace kratovan::test
