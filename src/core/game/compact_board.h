// CompactBoard: a board kept for later, as a level of a collection holds it:
// its memory follows the level's own cells, not the fixed storage of a Board.
// It converts to and from Board; the rules and the solver play on Board only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>

#include "game/game_state.h"

namespace kratovan {

// A board of width x height cells, numbered and ordered as Board numbers and
// orders them. Only the smallest rectangle holding every cell that is not
// floor is stored (column by column); every cell outside it is floor. So a
// 10 x 8 level in the middle of a 15 x 15 board keeps 80 cells, and a board of
// floor none.
class CompactBoard {
 public:
  // The cells in storage order, read only.
  class Cells {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = std::uint8_t;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::uint8_t;

    Cells(const CompactBoard* board, int index)
        : board_(board), column_(index / board->height()), row_(index % board->height()) {}
    std::uint8_t operator*() const { return board_->at(column_ + 1, row_ + 1); }
    Cells& operator++() {
      if (++row_ == board_->height()) row_ = 0, ++column_;
      return *this;
    }
    Cells operator++(int) {
      Cells before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const Cells& a, const Cells& b) { return a.column_ == b.column_ && a.row_ == b.row_; }

   private:
    const CompactBoard* board_;
    int column_;
    int row_;
  };

  // A pack level's board: kBoardSide x kBoardSide cells of floor.
  CompactBoard() : CompactBoard(kBoardSide, kBoardSide) {}
  // width x height cells of floor; each side is clamped to 1..kMaxBoardSide.
  CompactBoard(int width, int height);
  // The cells of board; implicit, so that a level takes a Board as it took one
  // before.
  CompactBoard(const Board& board);  // NOLINT(google-explicit-constructor)
  CompactBoard(const CompactBoard& other);
  CompactBoard& operator=(const CompactBoard& other);
  CompactBoard(CompactBoard&& other) noexcept = default;
  CompactBoard& operator=(CompactBoard&& other) noexcept = default;

  // The whole board to play on; implicit, so that a level's board goes onto a
  // game state by assignment.
  operator Board() const;  // NOLINT(google-explicit-constructor)
  Board toBoard() const { return *this; }

  // Makes this a board of width x height cells of floor (sides clamped as above).
  void reset(int width, int height) { *this = CompactBoard(width, height); }

  int width() const { return width_; }
  int height() const { return height_; }
  int cellCount() const { return width_ * height_; }
  bool contains(int x, int y) const { return x >= 1 && x <= width_ && y >= 1 && y <= height_; }
  // The storage index of (x, y) as Board has it; the caller guarantees contains(x, y).
  int index(int x, int y) const { return (x - 1) * height_ + (y - 1); }

  // Cell (x, y); the caller guarantees contains(x, y).
  std::uint8_t at(int x, int y) const {
    const int column = x - 1 - left_;
    const int row = y - 1 - top_;
    if (column < 0 || column >= spanWidth_ || row < 0 || row >= spanHeight_) return CellFloor;
    return cells_[static_cast<std::size_t>(column * spanHeight_ + row)];
  }
  // Cell (x, y) to write, the stored rectangle grown to hold it; the reference
  // holds until the next write to another cell. The caller guarantees contains(x, y).
  std::uint8_t& at(int x, int y);
  // Cell i in storage order, 0 <= i < cellCount().
  std::uint8_t operator[](int i) const { return at(i / height_ + 1, i % height_ + 1); }
  std::uint8_t& operator[](int i) { return at(i / height_ + 1, i % height_ + 1); }
  Cells begin() const { return Cells(this, 0); }
  Cells end() const { return Cells(this, cellCount()); }

  // How many cells are stored: the bytes the cells take.
  std::size_t storedCellCount() const { return static_cast<std::size_t>(spanWidth_) * spanHeight_; }
  // The stored cells, column by column of their rectangle; every other cell is
  // floor. For counts over the board that floor does not change.
  std::span<const std::uint8_t> storedCells() const { return {cells_.get(), storedCellCount()}; }

  friend bool operator==(const CompactBoard& a, const CompactBoard& b);
  friend bool operator==(const CompactBoard& a, const Board& b);

 private:
  // Stores exactly the columns left..left+width-1 and rows top..top+height-1
  // (0-based) of the cells the board holds now.
  void storeSpan(int left, int top, int width, int height);

  std::uint8_t width_;
  std::uint8_t height_;
  // The stored rectangle: 0-based column and row of its first cell, and its size
  // (0 x 0 when every cell is floor).
  std::uint8_t left_ = 0;
  std::uint8_t top_ = 0;
  std::uint8_t spanWidth_ = 0;
  std::uint8_t spanHeight_ = 0;
  std::unique_ptr<std::uint8_t[]> cells_;
};

// As onBoard and cellAt for a Board.
inline bool onBoard(const CompactBoard& board, int x, int y) { return board.contains(x, y); }
inline std::uint8_t cellAt(const CompactBoard& board, int x, int y) { return board.at(x, y); }
inline std::uint8_t& cellAt(CompactBoard& board, int x, int y) { return board.at(x, y); }

// As historyCapacity for the Board it converts to.
inline int historyCapacity(const CompactBoard& board) { return historyCapacity(board.width(), board.height()); }

}  // namespace kratovan
