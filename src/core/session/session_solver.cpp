// Solve, Hint and the deadlock warning in the flow of play. S and H start a
// search of the position on the board on a thread of its own (SolverJob); the
// front end's solver timer polls it (tickSolver), which shows its progress and,
// once it has ended, what it found: a solution plays in the movie panel from the
// position on the board, a hint marks its box and target cell, anything else is
// told in a message. A search whose position has gone by then shows nothing. A
// second H makes the hint's push through the autopilot. After every push the
// quick deadlock check runs on the new position; a push that leaves it lost
// plays the warning's sound, and the board marks the boxes that make it lost.
#include <charconv>
#include <cstdio>

#include "navigation/autopilot.h"
#include "navigation/push_planner.h"
#include "navigation/walk_map.h"
#include "session/game_puzzle.h"
#include "session/game_session.h"
#include "session/session_solver.h"

namespace kratovan {
namespace {

// A hint's search shows its progress only once it takes this long (seconds), so
// that the usual quick hint does not flash a panel.
constexpr double kHintProgressDelay = 0.3;

// 1234567 as "1,234,567".
std::string withThousands(std::uint64_t value) {
  const std::string digits = std::to_string(value);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

SearchProgress progressText(SearchKind kind, const SolverProgress& progress) {
  return {kind == SearchKind::Hint, clockText(static_cast<int>(progress.seconds)), withThousands(progress.expansions)};
}

std::string secondsText(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, seconds < 10 ? "%.1f s" : "%.0f s", seconds);
  return text;
}

std::string positionsText(const SolverStatistics& statistics) {
  return withThousands(statistics.expansions) + (statistics.expansions == 1 ? " position" : " positions");
}

// Why the quick check calls the position lost, from the first box it names.
std::string lostReason(const std::vector<DeadBox>& dead) {
  switch (dead.front().reason) {
    case DeadBox::Reason::DeadSquare: return "a marked box stands where no push can bring it to a goal";
    case DeadBox::Reason::Frozen: return "a marked box is off a goal and can never be moved again";
    case DeadBox::Reason::ClosedCorral:
      return "the marked boxes fence off an area that needs a box moved, and none of them can move";
  }
  return "";
}

std::string lostMessage(bool hint, const std::vector<DeadBox>& dead) {
  return std::string(hint ? "No hint: this position cannot be solved: " : "This position cannot be solved: ") +
         lostReason(dead) + ". Take back moves (Backspace) until the marks are gone.";
}

std::string unsolvableMessage(bool hint, const SolverStatistics& statistics) {
  return std::string(hint ? "No hint: this position cannot be solved" : "This position cannot be solved") +
         ": the solver searched every position that can be reached from here (" + positionsText(statistics) +
         "). Take back moves (Backspace) and try again.";
}

std::string limitMessage(bool hint, StopReason limit, const SolverStatistics& statistics,
                         const SolverLimits& limits) {
  const std::string stopped =
      limit == StopReason::Memory
          ? "at its memory limit of " + std::to_string(limits.memoryBytes >> 20) + " MB"
          : "after " + secondsText(statistics.seconds);
  return std::string(hint ? "No hint: the solver" : "The solver") + " gave up " + stopped + " (" +
         positionsText(statistics) + " searched) without finding a solution. The position may still be solvable.";
}

// The keeper's side of a box pushed by (dx, dy): the keeper stands behind it.
int pushingSide(int dx, int dy) {
  if (dy > 0) return NavUp;
  if (dy < 0) return NavDown;
  return dx > 0 ? NavLeft : NavRight;
}

std::optional<int> levelOf(const std::string& text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

PlayPosition playPositionOf(const GameState& state) {
  return {state.board, state.playerX, state.playerY, state.packName, state.levelNumber};
}

SessionSolver::SessionSolver() {
  solveLimits.seconds = kGameSolveSeconds;
  hintLimits.seconds = kGameHintSeconds;
}

bool GameSession::searching() const { return solver_->job != nullptr; }

void GameSession::setSearchLimits(const SolverLimits& solve, const SolverLimits& hint) {
  solver_->solveLimits = solve;
  solver_->hintLimits = hint;
}

BoardMarks GameSession::boardMarks() const {
  BoardMarks marks;
  if (state_.titleShown) return marks;
  for (const DeadBox& box : solver_->deadlocks.deadBoxes(loadedLevel_, state_)) {
    marks.deadBoxes.push_back(BoardCell{box.column + 1, box.row + 1});
  }
  const std::optional<ShownHint>& hint = solver_->hint;
  if (hint && !state_.movieMode && hint->at == playPositionOf(state_)) {
    marks.hintBox = hint->box;
    marks.hintTarget = hint->target;
  }
  return marks;
}

bool GameSession::positionLost() const {
  return !state_.titleShown && !solver_->deadlocks.deadBoxes(loadedLevel_, state_).empty();
}

void GameSession::warnOfDeadlock(bool lostBefore) {
  if (lostBefore || state_.movieMode || !positionLost()) return;
  view_.playDeadlockSound();
}

// A lost position is told at once, without a search.
Status GameSession::startSearch(bool hint) {
  SessionSolver& solver = *solver_;
  if (solver.job || !state_.gameActive || state_.movieMode || state_.autopilotBusy) return Status::ok();
  const std::vector<DeadBox>& dead = solver.deadlocks.deadBoxes(loadedLevel_, state_);
  if (!dead.empty()) {
    view_.showSolverMessage(lostMessage(hint, dead));
    return Status::ok();
  }
  Puzzle puzzle = puzzleOfPosition(state_.board, state_.playerX, state_.playerY);
  if (Status status = checkPuzzle(puzzle); !status.isOk()) return status;
  const bool hintShown = boardMarks().hintBox.has_value();
  solver.hint.reset();
  if (hintShown) view_.redrawBoard(true);  // the old hint is no longer what the board shows
  solver.searched = playPositionOf(state_);
  const SearchKind kind = hint ? SearchKind::Hint : SearchKind::Solve;
  solver.job = std::make_unique<SolverJob>(kind, std::move(puzzle), hint ? solver.hintLimits : solver.solveLimits);
  view_.startSolverTimer();
  if (!hint) view_.showSearchProgress(progressText(kind, SolverProgress{}));
  return Status::ok();
}

Status GameSession::hintKey() {
  SessionSolver& solver = *solver_;
  if (solver.job || !state_.gameActive || state_.movieMode || state_.autopilotBusy) return Status::ok();
  if (solver.hint && solver.hint->at == playPositionOf(state_)) {
    const PushStep push = solver.hint->push;
    solver.hint.reset();
    return autoPushOnce(state_, *walkMap_, *this, push);
  }
  return startSearch(true);
}

void GameSession::cancelSearch() {
  if (!solver_->job) return;
  solver_->job.reset();  // cancels and waits for the thread
  view_.stopSolverTimer();
  view_.hideSearchProgress();
}

void GameSession::tickSolver() {
  SessionSolver& solver = *solver_;
  if (!solver.job) {
    view_.stopSolverTimer();
    return;
  }
  if (!solver.job->finished()) {
    const SolverProgress now = solver.job->progress();
    if (solver.job->kind() == SearchKind::Solve || now.seconds >= kHintProgressDelay) {
      view_.showSearchProgress(progressText(solver.job->kind(), now));
    }
    return;
  }
  const std::unique_ptr<SolverJob> job = std::move(solver.job);
  view_.stopSolverTimer();
  view_.hideSearchProgress();
  // A search of a position that is no longer on the board has nothing to show.
  if (closing_ || state_.movieMode || !state_.gameActive || solver.searched != playPositionOf(state_)) return;
  if (job->kind() == SearchKind::Solve) {
    deliverSolution(job->solution());
  } else {
    deliverHint(job->hint());
  }
}

void GameSession::deliverSolution(const Result<SolveOutcome>& found) {
  if (!found.isOk()) return report(found.status());
  const SolveOutcome& outcome = found.value();
  switch (outcome.status) {
    case SolveStatus::Solved:
      if (outcome.moves.empty()) {
        view_.showSolverMessage("There is nothing to solve: no goal is left uncovered.");
      } else {
        playSolution(outcome.moves);
      }
      break;
    case SolveStatus::Unsolvable: view_.showSolverMessage(unsolvableMessage(false, outcome.statistics)); break;
    case SolveStatus::LimitReached:
      if (outcome.limit != StopReason::Cancelled) {
        view_.showSolverMessage(limitMessage(false, outcome.limit, outcome.statistics, solver_->solveLimits));
      }
      break;
  }
}

void GameSession::deliverHint(const Result<Hint>& found) {
  if (!found.isOk()) return report(found.status());
  const Hint& hint = found.value();
  switch (hint.status) {
    case SolveStatus::Solved: {
      if (hint.moves.empty()) return;  // solved already: no push is left to suggest
      const BoardCell box{hint.boxColumn + 1, hint.boxRow + 1};
      const BoardCell target{hint.targetColumn + 1, hint.targetRow + 1};
      const int dx = target.x - box.x, dy = target.y - box.y;
      const PushStep push{box.x - dx, box.y - dy, pushingSide(dx, dy)};
      solver_->hint = ShownHint{playPositionOf(state_), box, target, push};
      view_.redrawBoard(true);
      break;
    }
    case SolveStatus::Unsolvable: view_.showSolverMessage(unsolvableMessage(true, hint.statistics)); break;
    case SolveStatus::LimitReached:
      if (hint.limit != StopReason::Cancelled) {
        view_.showSolverMessage(limitMessage(true, hint.limit, hint.statistics, solver_->hintLimits));
      }
      break;
  }
}

// The solution follows the moves made so far in the history, so the movie panel
// steps it like any movie: forward through the solution, back through the
// player's own moves, and back to the start replays both. The stored movie file
// is not touched; the attempt is kept first, as opening the movie panel keeps it.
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
  keepAttempt();
  for (std::size_t i = 0; i < moves.size(); ++i) state_.moveHistory.set(made + 1 + static_cast<int>(i), moves[i]);
  state_.movieLength = length;
  state_.moviePos = made;
  state_.gameActive = false;
  state_.movieMode = true;
  pushPlanner_->boxSelected = false;
  if (const std::optional<int> running = levelOf(state_.levelNumber)) stepLevelNumber(*running - levelShown_);
  view_.switchPanels(true);
  view_.enableMovieButtons(true);
  play();
}

}  // namespace kratovan
