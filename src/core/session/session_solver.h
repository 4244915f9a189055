// What the game session keeps for Solve, Hint and the deadlock warning: the
// running search and the position it started from, the hint found and the
// position it belongs to, the deadlock check of the board, and the searches'
// limits. Owned by GameSession and used by session_solver.cpp only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/game_state.h"
#include "navigation/push_trace.h"
#include "session/deadlock_watch.h"
#include "session/game_session.h"
#include "session/solver_job.h"
#include "solver/solver.h"

namespace kratovan {

// The time limits of the game's searches; one thread, so that a position always
// gets the same solution.
constexpr double kGameSolveSeconds = 60;
constexpr double kGameHintSeconds = 30;

// A position of a level: the board, the keeper, the level running.
struct PlayPosition {
  Board board{};
  int keeperX = 0;
  int keeperY = 0;
  std::string pack;
  std::string level;

  friend bool operator==(const PlayPosition&, const PlayPosition&) = default;
};

PlayPosition playPositionOf(const GameState& state);

// A hint found: the box, the cell it goes to and the push that takes it there.
struct ShownHint {
  PlayPosition at;
  BoardCell box;
  BoardCell target;
  PushStep push;
};

struct SessionSolver {
  SolverLimits solveLimits;
  SolverLimits hintLimits;
  std::unique_ptr<SolverJob> job;
  PlayPosition searched;  // where the running search started
  std::optional<ShownHint> hint;
  DeadlockWatch deadlocks;

  SessionSolver();
};

}  // namespace kratovan
