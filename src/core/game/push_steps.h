// Undo and redo by push: which history entry they go back or on to. A box move
// is the pushes of one box in a row with the walks among them and the walk to
// its first push, as one press of the push planner makes it. Undo by push
// takes back the last box move (and any walk after it), redo by push makes the
// next one up to its last push. Pure functions of the history and the keeper's
// place; the session makes the moves. No I/O.
#pragma once

#include "game/game_state.h"

namespace kratovan {

// The step (0..state.stepCount) undo by push goes back to: the end of the last
// push of another box than the last one pushed, or 0.
int undoPushTarget(const GameState& state);

// The step (state.stepCount..end) redo by push goes on to, replaying entries
// up to end: the last push of the next box pushed, before a push of another
// box; end when no push follows.
int redoPushTarget(const GameState& state, int end);

}  // namespace kratovan
