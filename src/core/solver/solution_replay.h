// Replays move codes on a puzzle with the rules of play: a walk onto floor or a
// goal, a push of one box onto floor or a goal; the level is solved when no empty
// goal is left. Every solution the solver reports passes through here first.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/puzzle.h"

namespace kratovan {

struct SolutionReplay {
  bool valid = false;    // every move was allowed and of its kind (walk or push)
  bool solved = false;   // valid, and the last move (or the start, for no moves) solves it
  int moves = 0;
  int pushes = 0;
  int failedMove = 0;    // 1-based index of the first refused move, 0 if none
};

// Plays codes (1..4 walk up, down, right, left; 5..8 the pushes) from the puzzle's
// position. A level solved before the last move counts as not solved: the game
// would stop there.
SolutionReplay replaySolution(const Puzzle& puzzle, const std::vector<std::uint16_t>& codes);

// The puzzle after the moves (the same rules), or an error naming the first refused move.
Result<Puzzle> puzzleAfter(const Puzzle& puzzle, const std::vector<std::uint16_t>& codes);

}  // namespace kratovan
