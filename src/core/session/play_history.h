// PlayHistory: the running level's history for the game session. It owns the
// level as loaded at its start (with its captions) and how far redo can go,
// and makes the moves on it: an arrow key's move, undo and redo, undo and redo
// by push and all the way (replayed through the rules one by one, drawn and
// counted once), the kept attempt put back for redo and kept again, a resumed
// attempt replayed to where the player was, and a solver's solution taken over
// as redo. After a move it tells the player's work, and the solver's deadlock
// watch after a push; whether a move solved the level it returns, for the
// session to complete it. It never switches panels but for a solution taken
// over, and never starts a level.
#pragma once

#include <string>

#include "game/game_state.h"
#include "game/rules.h"
#include "levels/pack_contents.h"
#include "session/player_work.h"
#include "session/session_view.h"

namespace kratovan {

class SolverAssistance;

class PlayHistory {
 public:
  // boxSelected: the board's box selection (BoardPresses), which undo clears.
  PlayHistory(GameState& state, SessionView& view, PlayerWork& work, SolverAssistance& solver, bool& boxSelected);
  PlayHistory(const PlayHistory&) = delete;
  PlayHistory& operator=(const PlayHistory&) = delete;

  // --- the running level
  // The level on the board has just been loaded, with these captions.
  void levelLoaded(const std::string& author, const std::string& title);
  // The running level as loaded at its start.
  const PackLevel& level() const { return level_; }
  // The last history entry redo can replay.
  int end() const { return end_; }

  // --- moves; true when the move made solved the level
  bool move(int key);
  // Takes back one move (the player's on the game panel, or the movie's).
  void undo();
  bool redo();
  // Undo and redo by push and all the way, to history entry step.
  void undoTo(int step);
  bool redoTo(int step);

  // --- the attempt
  // A move of the player on the game panel: what lay above it in the history is
  // gone, and the attempt has changed.
  void noteNewMove();
  // Keeps the running attempt (history 1..end) when it has changed.
  void keepAttempt();
  // Puts the kept attempt of the running level into the history, for redo.
  void restoreAttempt();
  // The level resumed (levelShown) is the one last played: its attempt goes on
  // from where the player was.
  void resumeAttempt(int levelShown);

  // --- the movie panel's history
  // Back on the game panel in the middle of a movie: redo goes on with it.
  void followMovie();
  // Back on the game panel from a solver's solution: the position where S was
  // pressed, with the solution's moves ready for redo.
  void takeOverSolution(const ShownSolution& solution);

 private:
  // Takes the game back, or on by redo, to history entry step, drawing the
  // board and writing the counters once at the end and playing no sound; the
  // result of the last move made on, and whether it was a new move.
  MoveResult replayTo(int step, bool& newMove);
  // After a move the rules made: a new move of the player ends redo there, a
  // push is checked for a deadlock; whether it solved the level.
  bool afterMove(const MoveResult& result, bool lostBefore, bool newMove);

  GameState& state_;
  SessionView& view_;
  PlayerWork& work_;
  SolverAssistance& solver_;
  bool& boxSelected_;
  PackLevel level_;  // the running level as loaded at its start, with its captions
  int end_ = 0;      // the last history entry redo can replay
};

}  // namespace kratovan
