// Undo: takes back the last move of the attempt (one per call) by reversing its
// move code, lowers the counters, has the board redrawn and, on the game panel,
// the undo sound played. Used by the undo button, Backspace, the right mouse
// button and the movie player's step back. Entries above stepCount are kept.
#pragma once

#include "game/game_state.h"
#include "game/play_view.h"

namespace kratovan {

// boxSelected is the push planner's selection flag; undo always clears it.
void undoMove(GameState& state, bool& boxSelected, PlayView& view);

}  // namespace kratovan
