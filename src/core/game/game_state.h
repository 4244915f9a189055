// GameState: the one record of a running game (board, keeper, move history,
// counters, flags and the open pack). The game session owns the only instance of
// the game; the rules, undo, the readers and the tests work on it. No Qt, no I/O.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/key_codes.h"

namespace kratovan {

// The board of a level from a pack is kBoardSide x kBoardSide cells; a level from
// a text collection may have a board of its own size, up to kMaxBoardSide on
// each side.
constexpr int kBoardSide = 15;
constexpr int kMaxBoardSide = 64;
constexpr int kMaxCellCount = kMaxBoardSide * kMaxBoardSide;

// Cell codes. Any other byte from a level file is an obstacle that is not drawn.
enum CellCode : std::uint8_t {
  CellFloor = 0,
  CellWall = 1,
  CellBox = 10,
  CellGoal = 15,
  CellBoxOnGoal = 20,
};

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

// A rectangular board of width x height cells, x = column 1..width, y = row
// 1..height, stored column by column: cell (x, y) at index (x - 1) * height +
// (y - 1), so a 15 x 15 board keeps the order of a pack record's columns. The
// storage is fixed (no allocation); a copy copies only the cells in use.
class Board {
 public:
  // A pack level's board: kBoardSide x kBoardSide cells of floor.
  Board() : Board(kBoardSide, kBoardSide) {}
  // width x height cells of floor; each side is clamped to 1..kMaxBoardSide.
  Board(int width, int height) { reset(width, height); }
  Board(const Board& other) { copyFrom(other); }
  Board& operator=(const Board& other) {
    if (this != &other) copyFrom(other);
    return *this;
  }

  // Makes this a board of width x height cells of floor (sides clamped as above).
  void reset(int width, int height) {
    width_ = static_cast<std::uint16_t>(clampSide(width));
    height_ = static_cast<std::uint16_t>(clampSide(height));
    fill(CellFloor);
  }
  void fill(std::uint8_t code) {
    for (std::uint8_t& cell : *this) cell = code;
  }

  int width() const { return width_; }
  int height() const { return height_; }
  int cellCount() const { return width_ * height_; }
  bool contains(int x, int y) const { return x >= 1 && x <= width_ && y >= 1 && y <= height_; }
  // The storage index of (x, y); the caller guarantees contains(x, y).
  int index(int x, int y) const { return (x - 1) * height_ + (y - 1); }

  // Cell i in storage order, 0 <= i < cellCount().
  std::uint8_t& operator[](int i) { return cells_[static_cast<std::size_t>(i)]; }
  std::uint8_t operator[](int i) const { return cells_[static_cast<std::size_t>(i)]; }
  // The cells in use, in storage order.
  std::uint8_t* begin() { return cells_.data(); }
  std::uint8_t* end() { return cells_.data() + cellCount(); }
  const std::uint8_t* begin() const { return cells_.data(); }
  const std::uint8_t* end() const { return cells_.data() + cellCount(); }

  friend bool operator==(const Board& a, const Board& b) {
    return a.width_ == b.width_ && a.height_ == b.height_ && std::equal(a.begin(), a.end(), b.begin());
  }

 private:
  static constexpr int clampSide(int side) {
    return side < 1 ? 1 : (side > kMaxBoardSide ? kMaxBoardSide : side);
  }
  void copyFrom(const Board& other) {
    width_ = other.width_;
    height_ = other.height_;
    std::copy(other.begin(), other.end(), cells_.begin());
  }

  // 16 bits: stores into the int32 tables of the navigation code cannot alias
  // them, so that their loops keep the sides in registers.
  std::uint16_t width_ = kBoardSide;
  std::uint16_t height_ = kBoardSide;
  // Only the first cellCount() cells are in use; the rest are never read.
  std::array<std::uint8_t, kMaxCellCount> cells_;
};

// (x, y) lies on the board.
inline bool onBoard(const Board& board, int x, int y) { return board.contains(x, y); }

// Cell (x, y) of a board; the caller guarantees onBoard(board, x, y).
inline std::uint8_t& cellAt(Board& board, int x, int y) { return board[board.index(x, y)]; }
inline std::uint8_t cellAt(const Board& board, int x, int y) { return board[board.index(x, y)]; }

// The history of move codes (1..4 walks up, down, right, left; 5..8 the pushes),
// numbered from 1. Entries above stepCount stay as they were: the movie player
// replays them. How many moves a level's history holds depends on its board
// (historyCapacity); the rules refuse a move that would not fit. The storage
// grows with the entries written, never beyond kMaxCapacity.
class MoveHistory {
 public:
  // The capacity on a board that fits 15 x 15, such as every pack level's.
  static constexpr int kCapacity = 5000;
  // The capacity on a larger board, the most any history holds.
  static constexpr int kMaxCapacity = 100000;

  // Entry k; an entry never written, and any k outside 1..kMaxCapacity, reads
  // as 0 (no move).
  std::uint16_t at(int k) const {
    return k >= 1 && k <= static_cast<int>(entries_.size()) ? entries_[static_cast<std::size_t>(k) - 1] : 0;
  }
  // Writes entry k; ignored outside 1..kMaxCapacity.
  void set(int k, std::uint16_t code) {
    if (!inRange(k)) return;
    if (k > static_cast<int>(entries_.size())) entries_.resize(static_cast<std::size_t>(k), 0);
    entries_[static_cast<std::size_t>(k) - 1] = code;
  }
  static constexpr bool inRange(int k) { return k >= 1 && k <= kMaxCapacity; }

 private:
  std::vector<std::uint16_t> entries_;
};

// The moves a history holds on a level with this board (or a board of width x
// height cells): kCapacity when it fits 15 x 15 (so a pack level and a text
// level of that size hold the same), kMaxCapacity on a larger one.
inline int historyCapacity(int width, int height) {
  const bool packSized = width <= kBoardSide && height <= kBoardSide;
  return packSized ? MoveHistory::kCapacity : MoveHistory::kMaxCapacity;
}
inline int historyCapacity(const Board& board) { return historyCapacity(board.width(), board.height()); }

// The move codes of history entries 1..count, in order.
inline std::vector<std::uint16_t> historyMoves(const MoveHistory& history, int count) {
  std::vector<std::uint16_t> moves;
  moves.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int k = 1; k <= count; ++k) moves.push_back(history.at(k));
  return moves;
}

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
