// Solve, Hint, Optimize and the deadlock warning in the flow of play: the keys
// and the solver timer's beat handed to SolverAssistance, a second H making the
// hint's push through the autopilot, a solution found played in the movie panel
// from the position on the board, and an optimized solution kept in the records
// beside the player's.
#include <charconv>

#include "game/rules.h"
#include "levels/lurd.h"
#include "records/iso_date.h"
#include "session/board_presses.h"
#include "session/game_session.h"
#include "session/play_history.h"
#include "session/session_report.h"
#include "session/play_mode.h"
#include "session/movie_timer.h"
#include "session/solver_assistance.h"

namespace kratovan {
namespace {

std::optional<int> levelOf(const std::string& text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

bool GameSession::searching() const { return solver_->searching(); }

void GameSession::setSearchLimits(const SolverLimits& solve, const SolverLimits& hint) {
  solver_->setLimits(solve, hint);
}

// Only the intervals continuous play steps through on repeated presses are
// taken, so that the speed-up from there is the play button's.
void GameSession::setSolutionPlayInterval(int intervalMs) {
  if (intervalMs > 0 && intervalMs <= kMovieTimerStart && (kMovieTimerStart - intervalMs) % kMovieTimerSpeedUp == 0) {
    solutionStart_ = intervalMs;
  }
}

BoardMarks GameSession::boardMarks() const { return solver_->marks(history_->level(), state_); }

Status GameSession::hintKey() {
  if (const std::optional<PushStep> push = solver_->takeHint(state_)) {
    return board_->pushOnce(*push);
  }
  return solver_->start(SearchKind::Hint, history_->level(), state_);
}

// The optimizer starts from the level's best solution by pushes in the records:
// the player's, or an earlier optimizer's when that has fewer.
Status GameSession::optimizeKey() {
  if (solver_->searching() || state_.titleShown || state_.movieMode || state_.autopilotBusy) return Status::ok();
  const std::optional<LevelKey>& key = work_->key();
  const auto record = key ? work_->records().record(*key) : Result<std::optional<LevelRecord>>(std::nullopt);
  if (!record.isOk()) return record.status();
  std::optional<SolutionRecord> best;
  if (record.value()) best = record.value()->bestByPushes;
  if (!best) {
    view_.showSolverMessage("Optimize shortens the best solution of a solved level: solve this level first.");
    return Status::ok();
  }
  const auto optimized = work_->records().optimizedSolutions(*key);
  if (!optimized.isOk()) return optimized.status();
  for (const OptimizedSolution& known : optimized.value()) {
    const SolutionRecord& s = known.solution;
    if (s.pushes < best->pushes || (s.pushes == best->pushes && s.moves < best->moves)) best = s;
  }
  const auto codes = moveCodesOfLurd(best->lurd, historyCapacity(state_.board));
  if (!codes.isOk()) return codes.status();
  return solver_->startOptimize(history_->level(), state_, codes.value());
}

void GameSession::cancelSearch() { solver_->cancel(); }

void GameSession::tickSolver() {
  const auto found = solver_->tick(state_, !closing_);
  if (!found.isOk()) return report(view_, found.status());
  if (found.value()) playSolution(*found.value());
  const auto optimized = solver_->takeOptimized();
  if (!optimized) return;
  const OptimizeOutcome& outcome = optimized->outcome;
  const auto lurd = lurdOfMoveCodes(outcome.moves);
  if (outcome.improved && work_->key() && lurd.isOk()) {
    const OptimizedSolution solution{OptimizedMetric::Pushes,
                                     {lurd.value(), outcome.newMoves, outcome.newPushes, currentIsoUtcDate()},
                                     outcome.provenOptimal};
    const auto kept = work_->records().recordOptimizedSolution(*work_->key(), solution);
    if (!kept.isOk()) return report(view_, kept.status());
  }
  if (!optimized->message.empty()) view_.showSolverMessage(optimized->message);
}

// The solution follows the moves made so far in the history, so the movie panel
// steps it like any movie: forward through the solution, back through the
// player's own moves, and back to the start replays both. The stored movie file
// is not touched; the attempt is kept first, as opening the movie panel keeps it.
// Back on the game panel the solution is the player's to redo (switchPanel).
void GameSession::playSolution(const std::vector<std::uint16_t>& moves) {
  const int made = state_.stepCount;
  const int length = made + static_cast<int>(moves.size());
  const int capacity = historyCapacity(state_.board);
  if (length > capacity) {
    view_.showSolverMessage("The solver found a solution of " + std::to_string(moves.size()) +
                            " moves, but after the " + std::to_string(made) +
                            " moves made it does not fit into the game's history of " +
                            std::to_string(capacity) + " moves.");
    return;
  }
  history_->keepAttempt();
  int pushes = 0;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    state_.moveHistory.set(made + 1 + static_cast<int>(i), moves[i]);
    pushes += isPushCode(moves[i]) ? 1 : 0;
  }
  work_->solutionShown(ShownSolution{made + 1, length});
  state_.movieLength = length;
  state_.moviePos = made;
  setPlayMode(state_, PlayMode::GameActive, false);
  setPlayMode(state_, PlayMode::MovieMode, true);
  board_->clearSelection();
  if (const std::optional<int> running = levelOf(state_.levelNumber)) stepLevelNumber(*running - levelShown_);
  view_.switchPanels(true);
  view_.enableMovieButtons(true);
  view_.showNotice("Solution: " + std::to_string(moves.size()) + " moves, " + std::to_string(pushes) +
                       " pushes \u2014 Ctrl+Y plays it in the game",
                   NoticeLength::UntilCleared);
  play(solutionStart_);
}

}  // namespace kratovan
