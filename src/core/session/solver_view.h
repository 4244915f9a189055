// SolverView: what the game session needs of its front end for Solve, Hint and
// the deadlock warning: a timer that polls the running search, its progress on
// the screen, a message when a search found nothing to show, and the warning's
// sound. Part of the session's view (SessionView); the main window implements it,
// tests record it. Implementations must not throw.
#pragma once

#include <string>

namespace kratovan {

// A running search as the player sees it.
struct SearchProgress {
  bool hint = false;      // a hint's search, else a solve
  std::string time;       // "hh:mm:ss" since the search started
  std::string positions;  // positions searched so far, with thousands separators
};

class SolverView {
 public:
  virtual ~SolverView() = default;

  // The solver's beat: while it runs the front end calls the session's
  // tickSolver() about ten times a second.
  virtual void startSolverTimer() = 0;
  virtual void stopSolverTimer() = 0;
  // Shows (or updates) the running search's progress, and takes it away.
  virtual void showSearchProgress(const SearchProgress& progress) = 0;
  virtual void hideSearchProgress() = 0;
  // Why a solve or a hint has nothing to show: the position cannot be solved,
  // the solver gave up at a limit, the solution does not fit (modal).
  virtual void showSolverMessage(const std::string& message) = 0;
  // A push has left the position lost.
  virtual void playDeadlockSound() = 0;
};

}  // namespace kratovan
