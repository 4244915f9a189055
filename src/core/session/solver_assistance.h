// SolverAssistance: Solve, Hint, Optimize and the deadlock warning for the game session.
// S and H start a search of the position on the board on a thread of its own
// (SolverJob), the one worker thread of the session; the front end's solver
// timer polls it (tick), which shows its progress and, once it has ended, what
// it found: a solution goes back to the session to play, a hint marks its box
// and target cell, anything else is told in a message. A search whose position
// has gone by then shows nothing. After every push the quick deadlock check
// (DeadlockWatch) runs on the new position, and the board marks the boxes that
// make it lost. O shortens the best solution of the level (by pushes) on the same
// thread; its result is taken by the session for the records. Nothing of the
// session is touched from the worker thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "io/status.h"
#include "levels/pack_contents.h"
#include "navigation/push_trace.h"
#include "session/board_cell.h"
#include "session/deadlock_watch.h"
#include "session/session_view.h"
#include "session/solver_job.h"
#include "solver/solution_optimizer.h"
#include "solver/solver.h"

namespace kratovan {

// The time limits of the game's searches; one thread, so that a position always
// gets the same solution.
constexpr double kGameSolveSeconds = 60;
constexpr double kGameHintSeconds = 30;
constexpr double kGameOptimizeSeconds = 60;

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

class SolverAssistance {
 public:
  explicit SolverAssistance(SessionView& view);
  ~SolverAssistance();
  SolverAssistance(const SolverAssistance&) = delete;
  SolverAssistance& operator=(const SolverAssistance&) = delete;

  // The limits of the searches S and H start (tests shorten them).
  void setLimits(const SolverLimits& solve, const SolverLimits& hint);
  void setOptimizeLimits(const SolverLimits& optimize) { optimizeLimits_ = optimize; }
  // A solve, hint or optimize search is running.
  bool searching() const { return job_ != nullptr; }

  // The marks of the position of state on the level that started as level.
  BoardMarks marks(const PackLevel& level, const GameState& state) const;
  // The quick check finds the position lost.
  bool lost(const PackLevel& level, const GameState& state) const;
  // After a push: the warning's sound when the position was not lost before.
  void warnOfDeadlock(const PackLevel& level, const GameState& state, bool lostBefore);

  // Starts a solve or a hint search of the position on the board, unless a search runs or no move can be made now; a lost position
  // is told at once, without a search. An error for a board the solver refuses.
  Status start(SearchKind kind, const PackLevel& level, const GameState& state);
  // Starts the optimizer on level (from its start) with solution, the best one
  // known, unless a search runs or a sequence plays; an error for a board the
  // solver refuses.
  Status startOptimize(const PackLevel& level, const GameState& state, std::vector<std::uint16_t> solution);
  // What an optimization that ended on the level still running found, taken once:
  // the outcome and the message that tells it (empty when it was cancelled).
  struct Optimized {
    OptimizeOutcome outcome;
    std::string message;
  };
  std::optional<Optimized> takeOptimized();
  // The push of the hint shown for this position, taken (a second H makes it).
  std::optional<PushStep> takeHint(const GameState& state);
  // Stops a running search and forgets it; nothing is shown of it.
  void cancel();
  // One beat of the solver timer. A running search shows its progress; one
  // that has ended shows what it found for the position of state, unless
  // deliver is false or the position has gone. The moves of a solution found,
  // for the session to play; an error for a position the solver refused.
  Result<std::optional<std::vector<std::uint16_t>>> tick(const GameState& state, bool deliver);

 private:
  // A hint found: the box, the cell it goes to and the push that takes it there.
  struct ShownHint {
    PlayPosition at;
    BoardCell box;
    BoardCell target;
    PushStep push;
  };

  std::optional<std::vector<std::uint16_t>> deliverSolution(const SolveOutcome& outcome);
  void deliverHint(const Hint& hint, const GameState& state);

  SessionView& view_;
  SolverLimits solveLimits_;
  SolverLimits hintLimits_;
  SolverLimits optimizeLimits_;
  std::optional<Optimized> optimized_;
  std::unique_ptr<SolverJob> job_;
  PlayPosition searched_;  // where the running search started
  std::optional<ShownHint> hint_;
  mutable DeadlockWatch deadlocks_;
};

}  // namespace kratovan
