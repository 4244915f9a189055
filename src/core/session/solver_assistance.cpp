#include "session/solver_assistance.h"

#include <cstdio>

#include "navigation/walk_map.h"
#include "session/game_puzzle.h"
#include "session/game_session.h"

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

std::string countsText(int moves, int pushes) {
  return std::to_string(moves) + (moves == 1 ? " move" : " moves") + " and " + std::to_string(pushes) +
         (pushes == 1 ? " push" : " pushes");
}

// What the optimizer found, told to the player; empty when it was cancelled.
std::string optimizedMessage(const OptimizeOutcome& o, const SolverLimits& limits) {
  if (o.searchLimit == StopReason::Cancelled) return "";
  const std::string yours = countsText(o.oldMoves, o.oldPushes);
  const std::string stopped = o.searchLimit == StopReason::Memory
                                  ? "at its memory limit of " + std::to_string(limits.memoryBytes >> 20) + " MB"
                                  : "after " + secondsText(o.statistics.seconds);
  if (o.improved) {
    return "The optimizer found a solution of " + countsText(o.newMoves, o.newPushes) + " (yours: " + yours + ")" +
           (o.provenOptimal ? ", and no solution has fewer pushes."
                            : "; its search for the fewest pushes stopped " + stopped + ".") +
           " It is kept in the records beside your own.";
  }
  if (o.provenOptimal) {
    return "Your solution (" + yours + ") has the fewest pushes there are, and the optimizer found no shorter walk.";
  }
  return "The optimizer found no better solution than yours (" + yours +
         "): its search for the fewest pushes stopped " + stopped + ".";
}

// The keeper's side of a box pushed by (dx, dy): the keeper stands behind it.
int pushingSide(int dx, int dy) {
  if (dy > 0) return NavUp;
  if (dy < 0) return NavDown;
  return dx > 0 ? NavLeft : NavRight;
}

}  // namespace

PlayPosition playPositionOf(const GameState& state) {
  return {state.board, state.playerX, state.playerY, state.packName, state.levelNumber};
}

SolverAssistance::SolverAssistance(SessionView& view) : view_(view) {
  solveLimits_.seconds = kGameSolveSeconds;
  hintLimits_.seconds = kGameHintSeconds;
  optimizeLimits_.seconds = kGameOptimizeSeconds;
}

SolverAssistance::~SolverAssistance() = default;

void SolverAssistance::setLimits(const SolverLimits& solve, const SolverLimits& hint) {
  solveLimits_ = solve;
  hintLimits_ = hint;
}

BoardMarks SolverAssistance::marks(const PackLevel& level, const GameState& state) const {
  BoardMarks marks;
  if (state.titleShown) return marks;
  for (const DeadBox& box : deadlocks_.deadBoxes(level, state)) {
    marks.deadBoxes.push_back(BoardCell{box.column + 1, box.row + 1});
  }
  if (hint_ && !state.movieMode && hint_->at == playPositionOf(state)) {
    marks.hintBox = hint_->box;
    marks.hintTarget = hint_->target;
  }
  return marks;
}

bool SolverAssistance::lost(const PackLevel& level, const GameState& state) const {
  return !state.titleShown && !deadlocks_.deadBoxes(level, state).empty();
}

void SolverAssistance::warnOfDeadlock(const PackLevel& level, const GameState& state, bool lostBefore) {
  if (lostBefore || state.movieMode || !lost(level, state)) return;
  view_.playDeadlockSound();
}

Status SolverAssistance::start(SearchKind kind, const PackLevel& level, const GameState& state) {
  const bool hint = kind == SearchKind::Hint;
  if (job_ || !state.gameActive || state.movieMode || state.autopilotBusy) return Status::ok();
  const std::vector<DeadBox>& dead = deadlocks_.deadBoxes(level, state);
  if (!dead.empty()) {
    view_.showSolverMessage(lostMessage(hint, dead));
    return Status::ok();
  }
  Puzzle puzzle = puzzleOfPosition(state.board, state.playerX, state.playerY);
  if (Status status = checkPuzzle(puzzle); !status.isOk()) return status;
  const bool hintShown = marks(level, state).hintBox.has_value();
  hint_.reset();
  if (hintShown) view_.redrawBoard(true);  // the old hint is no longer what the board shows
  searched_ = playPositionOf(state);
  job_ = std::make_unique<SolverJob>(kind, std::move(puzzle), hint ? hintLimits_ : solveLimits_);
  view_.startSolverTimer();
  if (!hint) view_.showSearchProgress(progressText(kind, SolverProgress{}));
  return Status::ok();
}

Status SolverAssistance::startOptimize(const PackLevel& level, const GameState& state,
                                       std::vector<std::uint16_t> solution) {
  if (job_ || state.titleShown || state.movieMode || state.autopilotBusy) return Status::ok();
  Puzzle puzzle = puzzleOfPosition(level.board, level.keeperX, level.keeperY);
  if (Status status = checkPuzzle(puzzle); !status.isOk()) return status;
  optimized_.reset();
  searched_ = playPositionOf(state);
  job_ = std::make_unique<SolverJob>(SearchKind::Optimize, std::move(puzzle), optimizeLimits_, std::move(solution));
  view_.startSolverTimer();
  view_.showSearchProgress(progressText(SearchKind::Optimize, SolverProgress{}));
  return Status::ok();
}

std::optional<SolverAssistance::Optimized> SolverAssistance::takeOptimized() {
  std::optional<Optimized> found = std::move(optimized_);
  optimized_.reset();
  return found;
}

std::optional<PushStep> SolverAssistance::takeHint(const GameState& state) {
  if (job_ || !state.gameActive || state.movieMode || state.autopilotBusy) return std::nullopt;
  if (!hint_ || !(hint_->at == playPositionOf(state))) return std::nullopt;
  const PushStep push = hint_->push;
  hint_.reset();
  return push;
}

void SolverAssistance::cancel() {
  if (!job_) return;
  job_.reset();  // cancels and waits for the thread
  view_.stopSolverTimer();
  view_.hideSearchProgress();
}

Result<std::optional<std::vector<std::uint16_t>>> SolverAssistance::tick(const GameState& state, bool deliver) {
  using Found = std::optional<std::vector<std::uint16_t>>;
  if (!job_) {
    view_.stopSolverTimer();
    return Found();
  }
  if (!job_->finished()) {
    const SolverProgress now = job_->progress();
    if (job_->kind() == SearchKind::Solve || now.seconds >= kHintProgressDelay) {
      view_.showSearchProgress(progressText(job_->kind(), now));
    }
    return Found();
  }
  const std::unique_ptr<SolverJob> job = std::move(job_);
  view_.stopSolverTimer();
  view_.hideSearchProgress();
  // An optimization belongs to the level, wherever its keeper stands now.
  if (job->kind() == SearchKind::Optimize) {
    if (!deliver || state.packName != searched_.pack || state.levelNumber != searched_.level) return Found();
    if (!job->optimized().isOk()) return job->optimized().status();
    optimized_ = Optimized{job->optimized().value(), optimizedMessage(job->optimized().value(), optimizeLimits_)};
    return Found();
  }
  // A search of a position that is no longer on the board has nothing to show.
  if (!deliver || state.movieMode || !state.gameActive || searched_ != playPositionOf(state)) return Found();
  if (job->kind() == SearchKind::Hint) {
    if (!job->hint().isOk()) return job->hint().status();
    deliverHint(job->hint().value(), state);
    return Found();
  }
  if (!job->solution().isOk()) return job->solution().status();
  return deliverSolution(job->solution().value());
}

std::optional<std::vector<std::uint16_t>> SolverAssistance::deliverSolution(const SolveOutcome& outcome) {
  switch (outcome.status) {
    case SolveStatus::Solved:
      if (!outcome.moves.empty()) return outcome.moves;
      view_.showSolverMessage("There is nothing to solve: no goal is left uncovered.");
      break;
    case SolveStatus::Unsolvable: view_.showSolverMessage(unsolvableMessage(false, outcome.statistics)); break;
    case SolveStatus::LimitReached:
      if (outcome.limit != StopReason::Cancelled) {
        view_.showSolverMessage(limitMessage(false, outcome.limit, outcome.statistics, solveLimits_));
      }
      break;
  }
  return std::nullopt;
}

void SolverAssistance::deliverHint(const Hint& hint, const GameState& state) {
  switch (hint.status) {
    case SolveStatus::Solved: {
      if (hint.moves.empty()) return;  // solved already: no push is left to suggest
      const BoardCell box{hint.boxColumn + 1, hint.boxRow + 1};
      const BoardCell target{hint.targetColumn + 1, hint.targetRow + 1};
      const int dx = target.x - box.x, dy = target.y - box.y;
      const PushStep push{box.x - dx, box.y - dy, pushingSide(dx, dy)};
      hint_ = ShownHint{playPositionOf(state), box, target, push};
      view_.redrawBoard(true);
      break;
    }
    case SolveStatus::Unsolvable: view_.showSolverMessage(unsolvableMessage(true, hint.statistics)); break;
    case SolveStatus::LimitReached:
      if (hint.limit != StopReason::Cancelled) {
        view_.showSolverMessage(limitMessage(true, hint.limit, hint.statistics, hintLimits_));
      }
      break;
  }
}

}  // namespace kratovan
