// Presses on the board: on the title screen any press opens a pack; a left press
// on a cell pushes the selected box to a marked cell, walks the keeper to a cell
// he can reach, or else selects the box under it (or clears the selection) and
// shows its targets; a right press takes back a move. A drag from the selected
// box to one of its targets, or from the keeper to a cell he can reach, does
// what a second click on the cell released over does. The autopilot's keys come
// back into the key handling here as synthesized keys.
#include "navigation/push_planner.h"
#include "navigation/walk_map.h"
#include "session/game_session.h"
#include "session/session_report.h"

namespace kratovan {

void GameSession::pressBoard(MouseButton button, std::optional<BoardCell> cell) {
  if (state_.titleShown) {
    bool chosen = false;
    report(view_, openLevelPack(GamePanel::Toggle, chosen));
    return;
  }
  cancelSearch();
  if (button == MouseButton::Left && !state_.movieMode && !state_.autopilotBusy && cell) {
    report(view_, pressCell(*cell));
  } else if (button == MouseButton::Right && !state_.autopilotBusy) {
    undoMove();
  }
}

Status GameSession::pressCell(BoardCell cell) {
  buildWalkMap(*walkMap_, state_.board, state_.playerX, state_.playerY);
  if (pushPlanner_->boxSelected && kratovan::isPushTarget(*pushPlanner_, cell.x, cell.y)) {
    return autoPush(state_, *walkMap_, *pushPlanner_, *this, cell.x, cell.y);
  }
  // (A keeper off the board, from a damaged pack, builds no walk map.)
  if (onBoard(state_.board, state_.playerX, state_.playerY) && isReachable(*walkMap_, cell.x, cell.y)) {
    return autoWalk(state_, *walkMap_, *this, cell.x, cell.y, false);
  }
  planPushes(*pushPlanner_, state_.board, cell.x, cell.y, state_.playerX, state_.playerY);
  selectedCell_ = cell;
  view_.redrawBoard(true);
  return Status::ok();
}

void GameSession::dragBoard(BoardCell from, BoardCell to) {
  if (state_.titleShown || state_.movieMode || state_.autopilotBusy || closing_ || from == to) return;
  if (selectedBox() == from && isPushTarget(to.x, to.y)) {
    cancelSearch();
    buildWalkMap(*walkMap_, state_.board, state_.playerX, state_.playerY);
    report(view_, autoPush(state_, *walkMap_, *pushPlanner_, *this, to.x, to.y));
    return;
  }
  const bool fromKeeper = from.x == state_.playerX && from.y == state_.playerY;
  if (!fromKeeper || !onBoard(state_.board, to.x, to.y) || !isFreeCell(cellAt(state_.board, to.x, to.y))) return;
  buildWalkMap(*walkMap_, state_.board, state_.playerX, state_.playerY);
  if (!isReachable(*walkMap_, to.x, to.y)) return;
  cancelSearch();
  report(view_, autoWalk(state_, *walkMap_, *this, to.x, to.y, false));
}

Status GameSession::sendKey(int key) { return handleKey(key, KeySource::Synthesized); }

void GameSession::pause() { view_.autopilotPause(); }

}  // namespace kratovan
