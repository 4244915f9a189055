#include "levels/level_picture.h"

#include <algorithm>

#include "game/level_shape.h"

namespace kratovan {
namespace {

constexpr std::uint8_t kOtherCode = 2;  // an obstacle that is not drawn

char characterOf(std::uint8_t code, bool outside, bool keeper) {
  if (keeper) return code == CellGoal ? '+' : '@';
  switch (code) {
    case CellFloor: return outside ? '_' : ' ';
    case CellWall: return '#';
    case CellBox: return '$';
    case CellGoal: return '.';
    case CellBoxOnGoal: return '*';
    default: return 'x';
  }
}

}  // namespace

LevelPicture pictureOf(const PackLevel& level) {
  const Board board = level.board;
  const std::vector<std::uint8_t> outside = outsideFloor(board, level.keeperX, level.keeperY);
  int left = board.width() + 1, top = board.height() + 1, right = 0, bottom = 0;
  auto include = [&](int x, int y) {
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  };
  if (board.contains(level.keeperX, level.keeperY)) include(level.keeperX, level.keeperY);
  for (int x = 1; x <= board.width(); ++x) {
    for (int y = 1; y <= board.height(); ++y) {
      if (cellAt(board, x, y) != CellFloor) include(x, y);
    }
  }
  LevelPicture picture;
  if (right == 0) return picture;
  picture.width = right - left + 1;
  picture.height = bottom - top + 1;
  const std::size_t cells = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
  picture.cells.reserve(cells);
  picture.outside.reserve(cells);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      picture.cells.push_back(cellAt(board, x, y));
      picture.outside.push_back(outside[static_cast<std::size_t>(board.index(x, y))]);
    }
  }
  if (board.contains(level.keeperX, level.keeperY)) {
    picture.keeperX = level.keeperX - left + 1;
    picture.keeperY = level.keeperY - top + 1;
  }
  return picture;
}

std::string pictureText(const LevelPicture& picture) {
  std::string text;
  text.reserve(picture.cells.size());
  for (int y = 1; y <= picture.height; ++y) {
    for (int x = 1; x <= picture.width; ++x) {
      text += characterOf(picture.cell(x, y), picture.outsideAt(x, y), x == picture.keeperX && y == picture.keeperY);
    }
  }
  return text;
}

std::optional<LevelPicture> pictureFromText(int width, int height, std::string_view text) {
  if (width < 0 || height < 0 || text.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return std::nullopt;
  }
  LevelPicture picture;
  picture.width = width;
  picture.height = height;
  picture.cells.reserve(text.size());
  picture.outside.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::uint8_t code = CellFloor;
    bool outside = false;
    switch (text[i]) {
      case ' ': break;
      case '_': outside = true; break;
      case '#': code = CellWall; break;
      case '$': code = CellBox; break;
      case '.': code = CellGoal; break;
      case '*': code = CellBoxOnGoal; break;
      case 'x': code = kOtherCode; break;
      case '@':
      case '+':
        if (text[i] == '+') code = CellGoal;
        picture.keeperX = static_cast<int>(i % static_cast<std::size_t>(width)) + 1;
        picture.keeperY = static_cast<int>(i / static_cast<std::size_t>(width)) + 1;
        break;
      default: return std::nullopt;
    }
    picture.cells.push_back(code);
    picture.outside.push_back(outside ? 1 : 0);
  }
  return picture;
}

}  // namespace kratovan
