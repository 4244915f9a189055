#include "game/compact_board.h"

#include <algorithm>

namespace kratovan {
namespace {

int clampSide(int side) { return side < 1 ? 1 : (side > kMaxBoardSide ? kMaxBoardSide : side); }

}  // namespace

CompactBoard::CompactBoard(int width, int height)
    : width_(static_cast<std::uint8_t>(clampSide(width))), height_(static_cast<std::uint8_t>(clampSide(height))) {}

CompactBoard::CompactBoard(const Board& board)
    : width_(static_cast<std::uint8_t>(board.width())), height_(static_cast<std::uint8_t>(board.height())) {
  int left = width_, right = -1, top = height_, bottom = -1;
  for (int x = 1; x <= width_; ++x) {
    for (int y = 1; y <= height_; ++y) {
      if (cellAt(board, x, y) == CellFloor) continue;
      left = std::min(left, x - 1), right = std::max(right, x - 1);
      top = std::min(top, y - 1), bottom = std::max(bottom, y - 1);
    }
  }
  if (right < 0) return;
  left_ = static_cast<std::uint8_t>(left);
  top_ = static_cast<std::uint8_t>(top);
  spanWidth_ = static_cast<std::uint8_t>(right - left + 1);
  spanHeight_ = static_cast<std::uint8_t>(bottom - top + 1);
  cells_ = std::make_unique<std::uint8_t[]>(storedCellCount());
  for (int c = 0; c < spanWidth_; ++c) {
    for (int r = 0; r < spanHeight_; ++r) {
      cells_[static_cast<std::size_t>(c * spanHeight_ + r)] = cellAt(board, left + c + 1, top + r + 1);
    }
  }
}

CompactBoard::CompactBoard(const CompactBoard& other)
    : width_(other.width_),
      height_(other.height_),
      left_(other.left_),
      top_(other.top_),
      spanWidth_(other.spanWidth_),
      spanHeight_(other.spanHeight_) {
  if (other.cells_) {
    cells_ = std::make_unique<std::uint8_t[]>(storedCellCount());
    std::copy_n(other.cells_.get(), storedCellCount(), cells_.get());
  }
}

CompactBoard& CompactBoard::operator=(const CompactBoard& other) {
  if (this != &other) *this = CompactBoard(other);
  return *this;
}

CompactBoard::operator Board() const {
  Board board(width_, height_);
  for (int c = 0; c < spanWidth_; ++c) {
    for (int r = 0; r < spanHeight_; ++r) {
      cellAt(board, left_ + c + 1, top_ + r + 1) = cells_[static_cast<std::size_t>(c * spanHeight_ + r)];
    }
  }
  return board;
}

std::uint8_t& CompactBoard::at(int x, int y) {
  const int column = x - 1;
  const int row = y - 1;
  if (spanWidth_ == 0) {
    storeSpan(column, row, 1, 1);
  } else if (column < left_ || column >= left_ + spanWidth_ || row < top_ || row >= top_ + spanHeight_) {
    const int left = std::min<int>(left_, column);
    const int top = std::min<int>(top_, row);
    const int right = std::max(left_ + spanWidth_ - 1, column);
    const int bottom = std::max(top_ + spanHeight_ - 1, row);
    storeSpan(left, top, right - left + 1, bottom - top + 1);
  }
  return cells_[static_cast<std::size_t>((column - left_) * spanHeight_ + (row - top_))];
}

void CompactBoard::storeSpan(int left, int top, int width, int height) {
  const CompactBoard& now = *this;
  auto cells = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(width) * height);
  for (int c = 0; c < width; ++c) {
    for (int r = 0; r < height; ++r) cells[static_cast<std::size_t>(c * height + r)] = now.at(left + c + 1, top + r + 1);
  }
  left_ = static_cast<std::uint8_t>(left);
  top_ = static_cast<std::uint8_t>(top);
  spanWidth_ = static_cast<std::uint8_t>(width);
  spanHeight_ = static_cast<std::uint8_t>(height);
  cells_ = std::move(cells);
}

bool operator==(const CompactBoard& a, const CompactBoard& b) {
  return a.width_ == b.width_ && a.height_ == b.height_ && std::equal(a.begin(), a.end(), b.begin());
}

bool operator==(const CompactBoard& a, const Board& b) {
  return a.width() == b.width() && a.height() == b.height() && std::equal(a.begin(), a.end(), b.begin());
}

}  // namespace kratovan
