// BoardPresses: presses and drags on board cells for the game session. It owns
// the walk map, the push planner and the box selected: a left press pushes the
// selected box to a marked cell, walks the keeper to a cell he can reach, or
// else selects the box under it (or clears the selection) and shows its
// targets; a drag does what a second click on the cell released over does. It
// drives the autopilot, whose keys go back into the session's key handling
// (KeyHandling), and makes the hint's push the same way. The session decides
// whether a press reaches the board at all (title screen, movie panel, lock).
#pragma once

#include <memory>
#include <optional>

#include "game/game_state.h"
#include "io/status.h"
#include "navigation/autopilot.h"
#include "navigation/push_trace.h"
#include "session/board_cell.h"
#include "session/key_handling.h"
#include "session/session_view.h"

namespace kratovan {

class SolverAssistance;

class BoardPresses : private AutopilotDriver {
 public:
  // A press or drag that sets a walk or push going cancels the solver's search.
  BoardPresses(GameState& state, SessionView& view, KeyHandling& keys, SolverAssistance& solver);
  ~BoardPresses() override;
  BoardPresses(const BoardPresses&) = delete;
  BoardPresses& operator=(const BoardPresses&) = delete;

  // Whether a box is selected and (x, y) is one of its push targets.
  bool isPushTarget(int x, int y) const;
  // The cell of the selected box, while one is selected.
  std::optional<BoardCell> selectedBox() const;
  // The push planner's selection flag, which every move and undo clears.
  bool& selection();
  void clearSelection() { selection() = false; }

  // A left press on cell of a running game.
  Status press(BoardCell cell);
  // A drag from cell from to cell to (the press on from has been served);
  // nothing on the title screen, the movie panel, during a sequence or once
  // closing.
  Status drag(BoardCell from, BoardCell to);
  // Makes the push of a hint as a push sequence makes it.
  Status pushOnce(const PushStep& push);

 private:
  Status sendKey(int key) override { return keys_.synthesizedKey(key); }
  void pause() override { view_.autopilotPause(); }
  bool stopping() const override { return keys_.stopping(); }

  GameState& state_;
  SessionView& view_;
  KeyHandling& keys_;
  SolverAssistance& solver_;
  // The navigation records are large (the planner's scratch above all): kept
  // apart, so that a session is small enough for a test's stack.
  std::unique_ptr<WalkMap> walkMap_;
  std::unique_ptr<PushPlanner> pushPlanner_;
  BoardCell selectedCell_;  // the box the last selection chose, while one is selected
};

}  // namespace kratovan
