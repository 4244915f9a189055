// Rules of play: one arrow key moves the keeper one cell, walking onto floor or a
// goal or pushing one box onto floor or a goal. Accepted moves are appended to the
// move history; the view is told to redraw and to write the counters, and the
// result says what happened and whether the level is solved now. Called by the
// game session's key handling, by the tool's solution checks and by tests. Never
// touches a file.
#pragma once

#include "game/game_state.h"
#include "game/play_view.h"

namespace kratovan {

// One row of the table that ties keys, steps, facing and move codes together.
struct Direction {
  int key;       // the arrow key (Windows virtual key code)
  int dx, dy;    // column and row step
  int facing;    // 1 up, 2 left, 3 down, 4 right
  int walkCode;  // the walk's move code; the push's is walkCode + 4
};

// The direction of an arrow key; nullptr for any other key.
const Direction* directionOfKey(int key);
// The direction of a move code (walks 1..4, pushes 5..8); nullptr for other codes.
const Direction* directionOfMoveCode(int code);
constexpr bool isPushCode(int code) { return code >= 5 && code <= 8; }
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

// What one arrow key did.
enum class MoveOutcome {
  Walked,
  Pushed,
  NotAnArrow,   // no direction: nothing changes
  OffBoard,     // the keeper would leave the board
  Wall,         // a wall is in the way
  Obstacle,     // a cell code other than the five is in the way
  BoxOffBoard,  // the box would leave the board
  BoxBlocked,   // a wall, a box or any other code stands behind the box
  HistoryFull,  // the history holds no further move (historyCapacity of the board)
};

constexpr bool isAccepted(MoveOutcome outcome) {
  return outcome == MoveOutcome::Walked || outcome == MoveOutcome::Pushed;
}

struct MoveResult {
  MoveOutcome outcome = MoveOutcome::NotAnArrow;
  bool solved = false;  // the solved test ran and found no empty goal
};

// One arrow key: the whole move sequence (facing, move, history, redraw, the four
// captions, the solved test). A bump into a wall or the board's edge only changes
// facing, and so does a move that would not fit into the history; a box that
// cannot move and an obstacle leave everything but facing, the captions and the
// solved test alone.
MoveResult moveKeeper(GameState& state, int key, PlayView& view);

}  // namespace kratovan
