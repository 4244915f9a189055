// Rules of play: one arrow key moves the keeper one cell, walking onto floor or a
// goal or pushing one box onto floor or a goal. Accepted moves are appended to the
// move history; the view is told to redraw, to write the counters and, when no
// empty goal is left, to complete the level. Called by the window's key handler,
// by the solution checker of the tool and by tests. Never touches a file.
#pragma once

#include "game/game_state.h"
#include "game/play_view.h"

namespace kratovan {

// Facing codes, move codes and steps of the four arrow keys; 0 for other keys.
int facingOfKey(int key);
int walkCodeOfKey(int key);
int columnStepOfKey(int key);
int rowStepOfKey(int key);
// The arrow key that makes a move code's direction (1..8), 0 for other codes.
int keyOfMoveCode(int code);

// Adds the key's step times distance (1 or 2) to column and row and sets facing
// to the key's direction; a key outside 37..40 changes nothing.
void stepPosition(GameState& state, int key, int distance, int& column, int& row);

// Appends the walk or push code of the key to the history, counting it.
void recordMove(GameState& state, bool isPush, int key);

// Writes the four counter captions in their order: steps, pushes, and the movie
// panel's steps and pushes.
void writeCounterCaptions(const GameState& state, PlayView& view);

// True when no cell holds an empty goal.
bool isSolved(const Board& board);

// The solved test; calls view.completeLevel() on a solved board.
void checkSolved(const GameState& state, PlayView& view);

// One arrow key: the whole move sequence (facing, move, history, redraw, the four
// captions, the solved test). A bump into a wall or the board's edge only changes
// facing. A move that would not fit into the history is refused the same way.
void moveKeeper(GameState& state, int key, PlayView& view);

}  // namespace kratovan
