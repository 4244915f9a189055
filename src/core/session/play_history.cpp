// The running level's history. Redo replays the history entry above stepCount
// through the rules, as the player's own key would make that move; entries up
// to end() can be replayed, and a new move ends them there. Moves by the batch
// (undo and redo by push and all the way, a solution taken over, a resumed
// attempt) go through the rules one by one as single undo and redo make them,
// but the board is drawn and the counters written once, and one undo sound is
// played for a batch taken back. The attempt is kept in the player's work as
// LURD, with the move the player was at; every records failure is shown once
// and play goes on.
#include "session/play_history.h"

#include <algorithm>

#include "game/push_steps.h"
#include "game/undo.h"
#include "levels/lurd.h"
#include "session/play_mode.h"
#include "session/session_report.h"
#include "session/solver_assistance.h"

namespace kratovan {
namespace {

// The move codes 1..count of the history, up to the first that is no move.
std::vector<std::uint16_t> attemptMoves(const MoveHistory& history, int count) {
  std::vector<std::uint16_t> moves = historyMoves(history, count);
  const auto noMove = std::find_if(moves.begin(), moves.end(), [](std::uint16_t code) { return keyOfMoveCode(code) == 0; });
  moves.erase(noMove, moves.end());
  return moves;
}

// Writes the moves of a LURD text into the history of a level with the given
// capacity from entry 1; the number of entries written.
int writeLurdIntoHistory(const std::string& lurd, MoveHistory& history, int capacity) {
  const auto moves = parseLurd(lurd, capacity);
  if (!moves.isOk()) return 0;
  int count = 0;
  for (const LurdMove& move : moves.value()) {
    const Direction* direction = directionOfKey(move.key);
    if (!direction || count + 1 > capacity) break;
    history.set(++count, static_cast<std::uint16_t>(direction->walkCode + (move.upper ? 4 : 0)));
  }
  return count;
}

}  // namespace

PlayHistory::PlayHistory(GameState& state, SessionView& view, PlayerWork& work, SolverAssistance& solver,
                         bool& boxSelected)
    : state_(state), view_(view), work_(work), solver_(solver), boxSelected_(boxSelected) {}

void PlayHistory::levelLoaded(const std::string& author, const std::string& title) {
  level_.author = author;
  level_.title = title;
  level_.board = state_.board;
  level_.keeperX = state_.playerX;
  level_.keeperY = state_.playerY;
}

bool PlayHistory::move(int key) {
  const bool lostBefore = solver_.lost(level_, state_);
  const MoveResult result = moveKeeper(state_, key, view_);
  return afterMove(result, lostBefore, isAccepted(result.outcome));
}

bool PlayHistory::afterMove(const MoveResult& result, bool lostBefore, bool newMove) {
  if (newMove) noteNewMove();
  if (result.outcome == MoveOutcome::Pushed) solver_.warnOfDeadlock(level_, state_, lostBefore);
  return result.solved;
}

void PlayHistory::undo() {
  const int before = state_.stepCount;
  undoMove(state_, boxSelected_, view_);
  if (state_.stepCount != before && !state_.movieMode) work_.attemptChanged();  // the position has changed
}

bool PlayHistory::redo() {
  if (!state_.gameActive || state_.stepCount >= end_) return false;
  const int next = state_.stepCount + 1;
  const std::uint16_t code = state_.moveHistory.at(next);
  const bool lostBefore = solver_.lost(level_, state_);
  const MoveResult result = moveKeeper(state_, keyOfMoveCode(code), view_);
  work_.attemptChanged();  // the position has changed
  // A move the rules refuse, or one that came out as another move, ends what
  // can be replayed: it is a new move.
  return afterMove(result, lostBefore, !isAccepted(result.outcome) || state_.moveHistory.at(next) != code);
}

MoveResult PlayHistory::replayTo(int step, bool& newMove) {
  SilentView silent;
  MoveResult result;
  newMove = false;
  const int before = state_.stepCount;
  while (state_.stepCount > step) {
    const int was = state_.stepCount;
    undoMove(state_, boxSelected_, silent);
    if (state_.stepCount == was) break;  // undo is locked
  }
  while (state_.stepCount < step) {
    const int next = state_.stepCount + 1;
    const std::uint16_t code = state_.moveHistory.at(next);
    result = moveKeeper(state_, keyOfMoveCode(code), silent);
    newMove = !isAccepted(result.outcome) || state_.moveHistory.at(next) != code;
    if (newMove || result.solved) break;
  }
  // In the order of a single undo (the counters, then the board) or move.
  if (state_.stepCount < before) {
    writeCounterCaptions(state_, view_);
    view_.redrawBoard(true);
  } else {
    view_.redrawBoard(true);
    writeCounterCaptions(state_, view_);
  }
  return result;
}

void PlayHistory::undoTo(int step) {
  boxSelected_ = false;
  if (!state_.gameActive || state_.autopilotBusy || state_.stepCount <= step) return;
  bool newMove = false;
  replayTo(step, newMove);
  if (!state_.movieMode) {
    view_.playUndoSound();
    work_.attemptChanged();
  }
}

bool PlayHistory::redoTo(int step) {
  step = std::min(step, end_);
  if (!state_.gameActive || state_.stepCount >= step) return false;
  const bool lostBefore = solver_.lost(level_, state_);
  bool newMove = false;
  const MoveResult result = replayTo(step, newMove);
  work_.attemptChanged();
  return afterMove(result, lostBefore, newMove);
}

void PlayHistory::noteNewMove() {
  if (state_.movieMode) return;
  end_ = state_.stepCount;
  work_.movesReplacedFrom(state_.stepCount);
  work_.attemptChanged();
}

void PlayHistory::keepAttempt() {
  report(view_, work_.keepAttempt(attemptMoves(state_.moveHistory, end_), state_.stepCount));
}

void PlayHistory::restoreAttempt() {
  end_ = 0;
  const auto kept = work_.keptAttempt();
  report(view_, kept.status());
  if (!kept.isOk() || !kept.value()) return;
  end_ = writeLurdIntoHistory(kept.value()->lurd, state_.moveHistory, historyCapacity(state_.board));
}

// Moves taken back before the player stopped stay ready for redo.
void PlayHistory::resumeAttempt(int levelShown) {
  if (state_.movieMode || !work_.resumesAt(levelShown)) return;
  const int position = std::min(work_.keptPosition(), end_);
  if (position < 1) return;
  bool newMove = false;
  replayTo(position, newMove);
  if (newMove) noteNewMove();
  view_.showNotice("Resumed at move " + std::to_string(state_.stepCount), NoticeLength::Moment);
}

void PlayHistory::followMovie() {
  end_ = state_.movieLength;
  work_.historyReplaced();
}

// The player's moves before S stay; the game goes back (or on, after the
// movie's back-to-start) to the last of them.
void PlayHistory::takeOverSolution(const ShownSolution& solution) {
  setPlayMode(state_, PlayMode::MovieMode, false);
  view_.switchPanels(false);
  setPlayMode(state_, PlayMode::GameActive, true);
  end_ = solution.to;
  bool newMove = false;
  replayTo(solution.from - 1, newMove);
  if (newMove) noteNewMove();
  view_.startClock();
}

}  // namespace kratovan
