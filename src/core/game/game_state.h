// GameState: the one record of a running game (board, keeper, move history,
// counters, flags and the open pack). The game session owns the only instance of
// the game; the rules, undo, the readers and the tests work on it. No Qt, no I/O.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kratovan {

constexpr int kBoardSide = 15;
constexpr int kCellCount = kBoardSide * kBoardSide;

// Cell codes. Any other byte from a level file is an obstacle that is not drawn.
enum CellCode : std::uint8_t {
  CellFloor = 0,
  CellWall = 1,
  CellBox = 10,
  CellGoal = 15,
  CellBoxOnGoal = 20,
};

// Windows virtual key codes the game reacts to; Qt keys are translated to these
// in one place of the window.
enum KeyCode : int {
  KeyBackspace = 8,
  KeyEnter = 13,
  KeyLeft = 37,
  KeyUp = 38,
  KeyRight = 39,
  KeyDown = 40,
  KeyPadPlus = 107,
  KeyPadMinus = 109,
};

// 225 cells stored column by column: cell (x, y), both 1..15, at (x-1)*15 + (y-1).
using Board = std::array<std::uint8_t, kCellCount>;

constexpr bool onBoard(int x, int y) {
  return x >= 1 && x <= kBoardSide && y >= 1 && y <= kBoardSide;
}
constexpr int cellIndex(int x, int y) { return (x - 1) * kBoardSide + (y - 1); }

// Free for the keeper and for a pushed box.
constexpr bool isFreeCell(std::uint8_t code) { return code == CellFloor || code == CellGoal; }
constexpr bool isBoxCell(std::uint8_t code) { return code == CellBox || code == CellBoxOnGoal; }

// A box leaving a cell: box to floor, box on goal to goal; other codes stay.
constexpr void boxLeaves(std::uint8_t& cell) {
  if (cell == CellBox) cell = CellFloor;
  else if (cell == CellBoxOnGoal) cell = CellGoal;
}
// A box arriving on a cell: floor to box, goal to box on goal; other codes stay.
constexpr void boxArrives(std::uint8_t& cell) {
  if (cell == CellFloor) cell = CellBox;
  else if (cell == CellGoal) cell = CellBoxOnGoal;
}

// Cell (x, y) of a board; the caller guarantees onBoard(x, y).
inline std::uint8_t& cellAt(Board& board, int x, int y) { return board[cellIndex(x, y)]; }
inline std::uint8_t cellAt(const Board& board, int x, int y) { return board[cellIndex(x, y)]; }

// The history of move codes (1..4 walks up, down, right, left; 5..8 the pushes),
// numbered 1..kCapacity. Entries above stepCount stay as they were: the movie
// player replays them. The capacity is fixed; the rules refuse a move that would
// not fit, so nothing is ever written beyond it.
class MoveHistory {
 public:
  static constexpr int kCapacity = 5000;

  // Entry k, 1 <= k <= kCapacity; anything else reads as 0 (no move).
  std::uint16_t at(int k) const { return inRange(k) ? entries_[k - 1] : 0; }
  // Writes entry k; ignored outside 1..kCapacity.
  void set(int k, std::uint16_t code) {
    if (inRange(k)) entries_[k - 1] = code;
  }
  static constexpr bool inRange(int k) { return k >= 1 && k <= kCapacity; }

 private:
  std::array<std::uint16_t, kCapacity> entries_{};
};

struct GameState {
  Board board{};
  std::int32_t playerX = 0;
  std::int32_t playerY = 0;
  std::int32_t facing = 3;  // 1 up, 2 left, 3 down, 4 right
  MoveHistory moveHistory;
  std::int32_t stepCount = 0;
  std::int32_t pushCount = 0;

  bool gameActive = false;
  bool autopilotBusy = false;
  bool movieMode = false;
  bool moviePlaying = false;
  bool titleShown = true;

  std::int32_t moviePos = 0;
  std::int32_t movieLength = 0;
  std::int32_t elapsedSeconds = 0;

  std::string levelNumber;  // decimal text, copied from the level button at start
  std::int32_t levelCount = 0;
  std::string packName;   // pack file name up to its first '.', also the movie folder
  std::string packTitle;  // 8-bit text as stored in the pack (shown as Windows-1252)
};

}  // namespace kratovan
