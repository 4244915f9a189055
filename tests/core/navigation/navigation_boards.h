// Boards shared by the navigation tests.
#pragma once

#include "game/game_state.h"

namespace kratovan::test {

// Walls on the outermost ring of the board, floor inside.
inline Board ringRoom() {
  Board board{};
  for (int x = 1; x <= kBoardSide; ++x) {
    for (int y = 1; y <= kBoardSide; ++y) {
      if (x == 1 || y == 1 || x == kBoardSide || y == kBoardSide) cellAt(board, x, y) = CellWall;
    }
  }
  return board;
}

}  // namespace kratovan::test
