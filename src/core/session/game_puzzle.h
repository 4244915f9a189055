// The game's position as the solver's input: the one place where the board
// (cells column by column, 1-based) becomes a Puzzle (row by row, 0-based). The
// game session calls it for Solve, Hint and the deadlock check, the tool for a
// pack's levels; it copies and never changes the board.
#pragma once

#include "game/game_state.h"
#include "solver/puzzle.h"

namespace kratovan {

// The board with the keeper at (playerX, playerY), 1-based; a keeper off the
// board gives a puzzle that checkPuzzle refuses.
Puzzle puzzleOfPosition(const Board& board, int playerX, int playerY);

}  // namespace kratovan
