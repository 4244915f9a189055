// The shape of a level on its board: which floor cells lie outside its walls,
// so that a front end draws them as the background around the level instead of
// floor, and the level's outline reads at a glance. Inside is every cell the
// keeper reaches from his start through any cell but a wall (boxes and goals
// do not stop him here). The renderer and the level previews ask it; no I/O.
#pragma once

#include <cstdint>
#include <vector>

#include "game/game_state.h"

namespace kratovan {

// One flag per cell of board in its storage order (Board::index): 1 for each
// cell the keeper at (keeperX, keeperY) reaches through any cell but a wall,
// his own included; all 0 for a keeper off the board or on a wall.
std::vector<std::uint8_t> keeperReach(const Board& board, int keeperX, int keeperY);

// One flag per cell of board in its storage order (Board::index): 1 for a
// floor cell the keeper at (keeperX, keeperY) cannot reach without crossing
// a wall, 0 for every other cell. A keeper off the board, or not on a cell
// he can stand on, leaves every cell inside (all 0), as the board is drawn
// whole then.
std::vector<std::uint8_t> outsideFloor(const Board& board, int keeperX, int keeperY);

}  // namespace kratovan
