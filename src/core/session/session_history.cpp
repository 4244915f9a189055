// Moves by the batch: undo and redo by push and all the way (Ctrl+Backspace,
// Ctrl+Shift+Backspace, Ctrl+Home, Ctrl+End), the solver's solution taken over
// by the game as redo, and a resumed level's attempt replayed to the move the
// player was at. The moves go through the rules one by one, as single undo and
// redo make them, but the board is drawn and the counters written once, and one
// undo sound is played for a batch taken back.
#include <algorithm>

#include "game/push_steps.h"
#include "game/rules.h"
#include "game/undo.h"
#include "session/board_presses.h"
#include "session/game_session.h"
#include "session/play_mode.h"
#include "session/solver_assistance.h"

namespace kratovan {

MoveResult GameSession::replayTo(int step, bool& newMove) {
  SilentView silent;
  MoveResult result;
  newMove = false;
  const int before = state_.stepCount;
  while (state_.stepCount > step) {
    const int was = state_.stepCount;
    kratovan::undoMove(state_, board_->selection(), silent);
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

void GameSession::undoTo(int step) {
  board_->selection() = false;
  if (!state_.gameActive || state_.autopilotBusy || state_.stepCount <= step) return;
  bool newMove = false;
  replayTo(step, newMove);
  if (!state_.movieMode) {
    view_.playUndoSound();
    work_->attemptChanged();
  }
}

void GameSession::redoTo(int step) {
  step = std::min(step, historyEnd_);
  if (!state_.gameActive || state_.stepCount >= step) return;
  const bool lostBefore = solver_->lost(loadedLevel_, state_);
  bool newMove = false;
  const MoveResult result = replayTo(step, newMove);
  work_->attemptChanged();
  afterMove(result, lostBefore, newMove);
}

// The player's moves before S stay; the game goes back (or on, after the
// movie's back-to-start) to the last of them.
void GameSession::takeOverSolution(const ShownSolution& solution) {
  setPlayMode(state_, PlayMode::MovieMode, false);
  view_.switchPanels(false);
  setPlayMode(state_, PlayMode::GameActive, true);
  historyEnd_ = solution.to;
  bool newMove = false;
  replayTo(solution.from - 1, newMove);
  if (newMove) noteNewMove();
  view_.startClock();
}

// Moves taken back before the player stopped stay ready for redo.
void GameSession::resumeAttempt() {
  if (state_.movieMode || !work_->resumesAt(levelShown_)) return;
  const int position = std::min(work_->keptPosition(), historyEnd_);
  if (position < 1) return;
  bool newMove = false;
  replayTo(position, newMove);
  if (newMove) noteNewMove();
  view_.showNotice("Resumed at move " + std::to_string(state_.stepCount), NoticeLength::Moment);
}

}  // namespace kratovan
