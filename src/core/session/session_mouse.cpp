// Presses on the board: on the title screen any press opens a pack; a left
// press on a cell of a running game goes to the board presses (walks, pushes,
// selections), a right press takes back a move; a drag goes to the board
// presses too. The autopilot's keys come back into the key handling here as
// synthesized keys.
#include "session/board_presses.h"
#include "session/game_session.h"
#include "session/play_history.h"
#include "session/session_report.h"
#include "session/solver_assistance.h"

namespace kratovan {

void GameSession::pressBoard(MouseButton button, std::optional<BoardCell> cell) {
  if (state_.titleShown) {
    bool chosen = false;
    report(view_, door_->openFromTitle(chosen));
    return;
  }
  solver_->cancel();
  if (button == MouseButton::Left && !state_.movieMode && !state_.autopilotBusy && cell) {
    report(view_, board_->press(*cell));
  } else if (button == MouseButton::Right && !state_.autopilotBusy) {
    history_->undo();
  }
}

void GameSession::dragBoard(BoardCell from, BoardCell to) { report(view_, board_->drag(from, to)); }

Status GameSession::synthesizedKey(int key) { return handleKey(key, KeySource::Synthesized); }

}  // namespace kratovan
