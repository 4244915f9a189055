// The key handler's rules: on the title screen the first key opens a pack and is
// then acted on (a key that moves to another level only opens it); arrows,
// Backspace, redo, undo and redo by push and all the way, Enter and the keys to
// other levels act while no sequence runs
// and the game panel is shown, or always for a synthesized key; on the movie
// panel Enter reloads the movie and the keys to other levels load theirs; keypad
// plus and minus step the level number in every mode. S, H and O start the
// solver's searches on the game panel; a key that changes the position (and
// Escape) stops a running search first.
#include "game/push_steps.h"
#include "session/board_presses.h"
#include "session/collection_door.h"
#include "session/game_session.h"
#include "session/level_recording.h"
#include "session/movie_panel.h"
#include "session/play_history.h"
#include "session/session_report.h"
#include "game/key_codes.h"
#include "session/solver_assistance.h"
#include "session/solver_keys.h"

namespace kratovan {
namespace {

bool isArrowKey(int key) { return key >= KeyLeft && key <= KeyDown; }

// The level a key moves to from level shown of count (N, P, Page Up and Down,
// the main keyboard's plus and minus, Home, End), or nothing for another key.
std::optional<int> levelTargetOf(int key, int shown, int count) {
  switch (key) {
    case KeyLetterN:
    case KeyPageDown:
    case KeyMainPlus: return shown + 1;
    case KeyLetterP:
    case KeyPageUp:
    case KeyMainMinus: return shown - 1;
    case KeyHome: return 1;
    case KeyEnd: return count;
    default: return std::nullopt;
  }
}

// The keys that stop a running search: those that change the position on the
// board, and Escape.
bool isBatchKey(int key) {
  return key == KeyUndoPush || key == KeyRedoPush || key == KeyUndoAll || key == KeyRedoAll;
}

bool stopsSearch(int key, bool toLevel) {
  return isArrowKey(key) || key == KeyBackspace || key == KeyRedo || isBatchKey(key) || key == KeyEnter ||
         key == KeyEscape || toLevel;
}

}  // namespace

void GameSession::keyDown(int key, KeySource source) { report(view_, handleKey(key, source)); }

Status GameSession::handleKey(int key, KeySource source) {
  if (closing_) return Status::ok();  // no move is made once the window is closing
  const bool opening = state_.titleShown;
  if (opening) {
    bool chosen = false;
    if (Status status = door_->openFromTitle(chosen); !status.isOk() || !chosen) return status;
  }
  const std::optional<int> target = opening ? std::nullopt : levelTargetOf(key, door_->levelShown(), state_.levelCount);
  const bool toLevel = target.has_value();
  const int targetLevel = target.value_or(1);
  if (source == KeySource::Player && stopsSearch(key, toLevel)) solver_->cancel();
  if ((!state_.movieMode && !state_.autopilotBusy) || source == KeySource::Synthesized) {
    board_->clearSelection();
    if (isArrowKey(key)) {
      if (state_.gameActive && history_->move(key)) recording_->completeLevel();
    } else if (key == KeyBackspace) {
      if (state_.gameActive) undo();
    } else if (key == KeyRedo) {
      if (history_->redo()) recording_->completeLevel();
    } else if (key == KeyUndoPush || key == KeyUndoAll) {
      history_->undoTo(key == KeyUndoAll ? 0 : undoPushTarget(state_));
    } else if (key == KeyRedoPush || key == KeyRedoAll) {
      const int end = history_->end();
      if (history_->redoTo(key == KeyRedoAll ? end : redoPushTarget(state_, end))) recording_->completeLevel();
    } else if (key == KeyEnter) {
      if (Status status = startShownLevel(); !status.isOk()) return status;
    } else if (toLevel) {
      if (Status status = door_->goToLevel(targetLevel); !status.isOk()) return status;
    } else if ((key == KeyLetterS || key == KeyLetterH) && !opening && source == KeySource::Player) {
      Status status = key == KeyLetterS ? solverKeys_->solveKey() : solverKeys_->hintKey();
      if (!status.isOk()) return status;
    } else if (key == KeyLetterO && !opening && source == KeySource::Player) {
      if (Status status = solverKeys_->optimizeKey(); !status.isOk()) return status;
    }
  } else if (!state_.autopilotBusy && key == KeyEnter) {
    if (Status status = movie_->loadShownMovie(); !status.isOk()) return status;
  } else if (!state_.autopilotBusy && toLevel) {
    if (Status status = door_->goToLevel(targetLevel); !status.isOk()) return status;
  }
  if (key == KeyPadPlus) door_->stepLevelNumber(1);
  if (key == KeyPadMinus) door_->stepLevelNumber(-1);
  return Status::ok();
}

void GameSession::undo() {
  solver_->cancel();
  if (!state_.autopilotBusy) history_->undo();
}

}  // namespace kratovan
