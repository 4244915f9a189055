// Test helpers: a board drawn as text rows (XSB letters: '#' wall, '$' box,
// '.' goal, '*' box on goal, '@' keeper, '+' keeper on goal, ' ' or '-' floor,
// digits 2..9 stand for obstacle codes 2..9), placed with its first row at row 1
// and its first column at column 1, on the 15 x 15 board or on a board of the
// rows' own size. Cells not covered stay CellFloor. Also the text of a large
// level for the zoom's tests.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/game_state.h"

namespace kratovan::test {

struct TextBoard {
  Board board{};
  int keeperX = 0;
  int keeperY = 0;
};

// On a board of width x height cells (15 x 15 unless given); rows and columns
// beyond it are left out.
inline TextBoard boardFromRows(const std::vector<std::string>& rows, int width = kBoardSide,
                               int height = kBoardSide) {
  TextBoard result;
  result.board.reset(width, height);
  for (int y = 1; y <= static_cast<int>(rows.size()) && y <= result.board.height(); ++y) {
    const std::string& row = rows[y - 1];
    for (int x = 1; x <= static_cast<int>(row.size()) && x <= result.board.width(); ++x) {
      std::uint8_t& cell = cellAt(result.board, x, y);
      switch (const char c = row[x - 1]) {
        case '#': cell = CellWall; break;
        case '$': cell = CellBox; break;
        case '.': cell = CellGoal; break;
        case '*': cell = CellBoxOnGoal; break;
        case '@': result.keeperX = x; result.keeperY = y; break;
        case '+': cell = CellGoal; result.keeperX = x; result.keeperY = y; break;
        default:
          if (c >= '2' && c <= '9') cell = static_cast<std::uint8_t>(c - '0');
          break;
      }
    }
  }
  return result;
}

// On a board as wide as the longest row and as high as the rows.
inline TextBoard sizedBoardFromRows(const std::vector<std::string>& rows) {
  std::size_t width = 1;
  for (const std::string& row : rows) width = std::max(width, row.size());
  return boardFromRows(rows, static_cast<int>(width), static_cast<int>(rows.size()));
}

// One mark on a board drawn by fullBoardRows: the letter c on cell (x, y).
struct BoardMark {
  int x, y;
  char c;
};

// The rows of a whole 15 x 15 board: floor everywhere, walls on the outer ring
// when ring is set, then the marks.
inline std::vector<std::string> fullBoardRows(bool ring, std::initializer_list<BoardMark> marks) {
  std::vector<std::string> rows(kBoardSide, std::string(kBoardSide, ' '));
  if (ring) {
    for (int i = 0; i < kBoardSide; ++i) {
      rows[0][i] = rows[kBoardSide - 1][i] = rows[i][0] = rows[i][kBoardSide - 1] = '#';
    }
  }
  for (const BoardMark& m : marks) rows[m.y - 1][m.x - 1] = m.c;
  return rows;
}

// A game state on that board, with the level running.
inline GameState stateFromRows(const std::vector<std::string>& rows) {
  const TextBoard text = boardFromRows(rows);
  GameState state;
  state.board = text.board;
  state.playerX = text.keeperX;
  state.playerY = text.keeperY;
  state.gameActive = true;
  state.titleShown = false;
  return state;
}

// A text collection of one level, "Hall": a room of 60 x 30 cells (walls
// around) with the keeper at (30, 15), a box at (6, 5) and its goal at (8, 5);
// whole on a board image its cells are far below the zoom's threshold.
inline std::string hallCollectionText() {
  std::string rows = "Title: Hall\n" + std::string(60, '#') + "\n";
  for (int y = 2; y < 30; ++y) {
    std::string row = "#" + std::string(58, ' ') + "#";
    if (y == 15) row[29] = '@';
    if (y == 5) row[5] = '$', row[7] = '.';
    rows += row + "\n";
  }
  return rows + std::string(60, '#') + "\n";
}

}  // namespace kratovan::test
