// SolverKeys: the solver's keys and its timer's beat in the flow of play, for
// the game session. S starts a solve of the position on the board; H makes the
// hint shown for this position through the board presses, or looks for one; O
// shortens the level's best solution by pushes, from the records. At each beat
// of the solver timer a solution found plays in the movie panel from the
// position on the board, and an optimized solution is kept in the records
// beside the player's. The searches themselves are SolverAssistance's; the
// session decides when a key reaches here.
#pragma once

#include "game/game_state.h"
#include "io/status.h"
#include "session/session_view.h"

namespace kratovan {

class BoardPresses;
class MoviePanel;
class PlayHistory;
class PlayerWork;
class SolverAssistance;

class SolverKeys {
 public:
  SolverKeys(GameState& state, SessionView& view, PlayerWork& work, PlayHistory& history, SolverAssistance& solver,
             BoardPresses& board, MoviePanel& movie);
  SolverKeys(const SolverKeys&) = delete;
  SolverKeys& operator=(const SolverKeys&) = delete;

  // S: solves from the position on the board.
  Status solveKey();
  // H: makes the hint shown for this position, or looks for one.
  Status hintKey();
  // O: shortens the level's best solution by pushes; the result goes into the records.
  Status optimizeKey();
  // One beat of the solver timer; deliver: what an ended search found is shown
  // (false once the front end is closing).
  void tick(bool deliver);

 private:
  GameState& state_;
  SessionView& view_;
  PlayerWork& work_;
  PlayHistory& history_;
  SolverAssistance& solver_;
  BoardPresses& board_;
  MoviePanel& movie_;
};

}  // namespace kratovan
