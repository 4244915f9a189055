// The solver as the front end sees it: the solver timer's beat handed to the
// solver's keys, and what the window asks of the solver assistance.
#include "session/game_session.h"
#include "session/play_history.h"
#include "session/solver_assistance.h"
#include "session/solver_keys.h"

namespace kratovan {
bool GameSession::searching() const { return solver_->searching(); }

void GameSession::setSearchLimits(const SolverLimits& solve, const SolverLimits& hint) {
  solver_->setLimits(solve, hint);
}

BoardMarks GameSession::boardMarks() const { return solver_->marks(history_->level(), state_); }

void GameSession::tickSolver() { solverKeys_->tick(!closing_); }

}  // namespace kratovan
