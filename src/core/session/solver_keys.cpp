// Solve, Hint and Optimize in the flow of play: the keys and the solver timer's
// beat handed to SolverAssistance, a second H making the hint's push through
// the board presses, a solution found handed to the movie panel to play from
// the position on the board, and an optimized solution kept in the records
// beside the player's.
#include "session/solver_keys.h"

#include "game/rules.h"
#include "levels/lurd.h"
#include "records/iso_date.h"
#include "session/board_presses.h"
#include "session/movie_panel.h"
#include "session/play_history.h"
#include "session/player_work.h"
#include "session/session_report.h"
#include "session/solver_assistance.h"

namespace kratovan {

SolverKeys::SolverKeys(GameState& state, SessionView& view, PlayerWork& work, PlayHistory& history,
                       SolverAssistance& solver, BoardPresses& board, MoviePanel& movie)
    : state_(state), view_(view), work_(work), history_(history), solver_(solver), board_(board), movie_(movie) {}

Status SolverKeys::solveKey() { return solver_.start(SearchKind::Solve, history_.level(), state_); }

Status SolverKeys::hintKey() {
  if (const std::optional<PushStep> push = solver_.takeHint(state_)) {
    return board_.pushOnce(*push);
  }
  return solver_.start(SearchKind::Hint, history_.level(), state_);
}

// The optimizer starts from the level's best solution by pushes in the records:
// the player's, or an earlier optimizer's when that has fewer.
Status SolverKeys::optimizeKey() {
  if (solver_.searching() || state_.titleShown || state_.movieMode || state_.autopilotBusy) return Status::ok();
  const std::optional<LevelKey>& key = work_.key();
  const auto record = key ? work_.records().record(*key) : Result<std::optional<LevelRecord>>(std::nullopt);
  if (!record.isOk()) return record.status();
  std::optional<SolutionRecord> best;
  if (record.value()) best = record.value()->bestByPushes;
  if (!best) {
    view_.showSolverMessage("Optimize shortens the best solution of a solved level: solve this level first.");
    return Status::ok();
  }
  const auto optimized = work_.records().optimizedSolutions(*key);
  if (!optimized.isOk()) return optimized.status();
  for (const OptimizedSolution& known : optimized.value()) {
    const SolutionRecord& s = known.solution;
    if (s.pushes < best->pushes || (s.pushes == best->pushes && s.moves < best->moves)) best = s;
  }
  const auto codes = moveCodesOfLurd(best->lurd, historyCapacity(state_.board));
  if (!codes.isOk()) return codes.status();
  return solver_.startOptimize(history_.level(), state_, codes.value());
}

void SolverKeys::tick(bool deliver) {
  const auto found = solver_.tick(state_, deliver);
  if (!found.isOk()) return report(view_, found.status());
  if (found.value()) movie_.playSolution(*found.value());
  const auto optimized = solver_.takeOptimized();
  if (!optimized) return;
  const OptimizeOutcome& outcome = optimized->outcome;
  const auto lurd = lurdOfMoveCodes(outcome.moves);
  if (outcome.improved && work_.key() && lurd.isOk()) {
    const OptimizedSolution solution{OptimizedMetric::Pushes,
                                     {lurd.value(), outcome.newMoves, outcome.newPushes, currentIsoUtcDate()},
                                     outcome.provenOptimal};
    const auto kept = work_.records().recordOptimizedSolution(*work_.key(), solution);
    if (!kept.isOk()) return report(view_, kept.status());
  }
  if (!optimized->message.empty()) view_.showSolverMessage(optimized->message);
}

}  // namespace kratovan
