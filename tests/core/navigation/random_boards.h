// Random boards for the navigation tests: walls, boxes, goals, now and then other
// codes, a keeper and a clicked cell, on a 15 x 15 board or one of a given size,
// from a seeded generator so that every run sees the same boards. Only the raw generator output is used, which the standard
// fixes, so the boards are the same with every library.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "game/game_state.h"

namespace kratovan::test {

struct RandomBoard {
  Board board{};
  int keeperX = 1;
  int keeperY = 1;
  int clickX = 1;
  int clickY = 1;
};

class BoardGenerator {
 public:
  explicit BoardGenerator(std::uint32_t seed) : rng_(seed) {}

  // wildCodes: cells may hold any code 0..255 and the keeper may stand anywhere.
  RandomBoard next(bool wildCodes = false) { return next(kBoardSide, kBoardSide, wildCodes); }

  // A board of width x height cells; walls and boxes take below wallLimit and
  // boxLimit percent of the cells.
  RandomBoard next(int width, int height, bool wildCodes, int wallLimit = 46, int boxLimit = 26) {
    RandomBoard result;
    result.board.reset(width, height);
    width = result.board.width();
    height = result.board.height();
    const int wallPercent = below(wallLimit);
    const int boxPercent = below(boxLimit);
    const int goalPercent = below(16);
    const bool ring = below(3) != 0;
    for (int x = 1; x <= width; ++x) {
      for (int y = 1; y <= height; ++y) {
        std::uint8_t& cell = cellAt(result.board, x, y);
        const bool edge = x == 1 || y == 1 || x == width || y == height;
        const int roll = below(100);
        if (wildCodes && below(8) == 0) cell = static_cast<std::uint8_t>(below(256));
        else if (ring && edge) cell = CellWall;
        else if (roll < wallPercent) cell = CellWall;
        else if (roll < wallPercent + boxPercent) cell = below(4) == 0 ? CellBoxOnGoal : CellBox;
        else if (roll < wallPercent + boxPercent + goalPercent) cell = CellGoal;
      }
    }
    pickCell(result.board, wildCodes ? 70 : 90, isFreeCell, result.keeperX, result.keeperY);
    pickCell(result.board, 90, isBoxCell, result.clickX, result.clickY);
    return result;
  }

  int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }

 private:
  // Mostly a cell that passes the test, otherwise (or when none does) any cell.
  void pickCell(const Board& board, int percent, bool (*test)(std::uint8_t), int& x, int& y) {
    std::vector<int> fitting;
    for (int i = 0; i < board.cellCount(); ++i) {
      if (test(board[i])) fitting.push_back(i);
    }
    const int index = (!fitting.empty() && below(100) < percent)
                          ? fitting[below(static_cast<int>(fitting.size()))]
                          : below(board.cellCount());
    x = index / board.height() + 1;
    y = index % board.height() + 1;
  }

  std::mt19937 rng_;
};

// Number of random boards a test runs: the default, fewer under a sanitizer, or
// the value of KRATOVAN_RANDOM_BOARDS.
inline int randomBoardCount(int normal, int sanitized) {
  if (const char* text = std::getenv("KRATOVAN_RANDOM_BOARDS")) return std::atoi(text);
#if defined(__SANITIZE_ADDRESS__)
  (void)normal;
  return sanitized;
#else
  (void)sanitized;
  return normal;
#endif
}

// The board as text rows, for failure messages.
inline std::string boardText(const RandomBoard& b) {
  std::string text;
  for (int y = 1; y <= b.board.height(); ++y) {
    for (int x = 1; x <= b.board.width(); ++x) {
      const std::uint8_t c = cellAt(b.board, x, y);
      char ch = '?';
      if (c == CellFloor) ch = ' ';
      else if (c == CellWall) ch = '#';
      else if (c == CellBox) ch = '$';
      else if (c == CellGoal) ch = '.';
      else if (c == CellBoxOnGoal) ch = '*';
      if (x == b.keeperX && y == b.keeperY) ch = '@';
      text += ch;
    }
    text += '\n';
  }
  text += "keeper " + std::to_string(b.keeperX) + "," + std::to_string(b.keeperY) + " click " +
          std::to_string(b.clickX) + "," + std::to_string(b.clickY) + "\n";
  return text;
}

}  // namespace kratovan::test
