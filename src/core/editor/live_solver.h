// LiveSolver: the editor's running answer to whether the level can be solved.
// After a pause in editing the editor window starts a search of the level as
// it is now, on a worker thread (session/solver_job.h); the next edit cancels
// it. A cancelled search is left to end on its own thread (within the
// solver's 100 ms) while the game goes on, so that an edit never waits for
// it. Answers of the last levels searched are kept, so that undo shows the
// answer at once. The window polls it with its timer; no Qt.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "editor/edited_level.h"
#include "session/solver_job.h"
#include "solver/solver.h"

namespace kratovan {

// The live search's limits: a short time, and memory well below the game's own
// searches (a cancelled search may still hold its share a moment).
inline SolverLimits liveSolverLimits() {
  SolverLimits limits;
  limits.seconds = 10;
  limits.memoryBytes = std::size_t{256} << 20;
  return limits;
}

enum class LiveAnswer {
  Waiting,      // edited since the last search: a new one starts after the pause
  NotPlayable,  // the checks find a problem: nothing to search
  Searching,
  Solvable,
  Unsolvable,   // proven: every position was searched
  NotSolved,    // a limit was reached first
  Failed,       // the solver refused the level (the text says why)
};

class LiveSolver {
 public:
  explicit LiveSolver(SolverLimits limits = liveSolverLimits());
  ~LiveSolver();
  LiveSolver(const LiveSolver&) = delete;
  LiveSolver& operator=(const LiveSolver&) = delete;

  // The level was edited: a running search is cancelled and the answer waits.
  void levelChanged();
  // The pause after an edit: searches level, or answers at once when the
  // checks found it unplayable or its answer is known.
  void start(const EditedLevel& level, bool playable);
  // Looks at the running search and lets cancelled ones go that have ended;
  // true when the answer changed.
  bool tick();

  LiveAnswer answer() const { return answer_; }
  // The answer in plain words: "solvable: 134 moves, 31 pushes", "unsolvable
  // (proven)", "not solved within 10 s", ...
  std::string text() const;
  // The solution of a Solvable answer, from the level's start (move codes 1..8).
  const std::vector<std::uint16_t>& solution() const { return moves_; }
  bool searching() const { return job_ != nullptr; }
  // The running search's progress (zero while none runs).
  SolverProgress progress() const;
  // Cancelled searches that have not ended yet.
  std::size_t retiring() const { return retiring_.size(); }
  const SolverLimits& limits() const { return limits_; }

 private:
  struct Known {
    std::string key;
    LiveAnswer answer = LiveAnswer::NotSolved;
    std::string text;
    std::vector<std::uint16_t> moves;
  };
  void retire();
  void adopt(const Known& known);

  static constexpr std::size_t kKnownLevels = 32;

  SolverLimits limits_;
  LiveAnswer answer_ = LiveAnswer::Waiting;
  std::string failure_;
  std::vector<std::uint16_t> moves_;
  int pushes_ = 0;
  std::string searchedKey_;
  std::unique_ptr<SolverJob> job_;
  std::vector<std::unique_ptr<SolverJob>> retiring_;
  std::deque<Known> known_;
};

}  // namespace kratovan
