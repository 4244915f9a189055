// Board presses: the walk map is built on the live board at each press, so a
// walk goes where the keeper can go now; a press that is no push and no walk
// plans the pushes of the box under it (a cell without a box clears the
// selection) and redraws the board with its targets.
#include "session/board_presses.h"

#include "navigation/push_planner.h"
#include "navigation/walk_map.h"
#include "session/solver_assistance.h"

namespace kratovan {

BoardPresses::BoardPresses(GameState& state, SessionView& view, KeyHandling& keys, SolverAssistance& solver)
    : state_(state),
      view_(view),
      keys_(keys),
      solver_(solver),
      walkMap_(std::make_unique<WalkMap>()),
      pushPlanner_(std::make_unique<PushPlanner>()) {}

BoardPresses::~BoardPresses() = default;

bool BoardPresses::isPushTarget(int x, int y) const { return kratovan::isPushTarget(*pushPlanner_, x, y); }

std::optional<BoardCell> BoardPresses::selectedBox() const {
  if (!pushPlanner_->boxSelected) return std::nullopt;
  return selectedCell_;
}

bool& BoardPresses::selection() { return pushPlanner_->boxSelected; }

Status BoardPresses::press(BoardCell cell) {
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

Status BoardPresses::drag(BoardCell from, BoardCell to) {
  if (state_.titleShown || state_.movieMode || state_.autopilotBusy || keys_.stopping() || from == to) {
    return Status::ok();
  }
  if (selectedBox() == from && isPushTarget(to.x, to.y)) {
    solver_.cancel();
    buildWalkMap(*walkMap_, state_.board, state_.playerX, state_.playerY);
    return autoPush(state_, *walkMap_, *pushPlanner_, *this, to.x, to.y);
  }
  const bool fromKeeper = from.x == state_.playerX && from.y == state_.playerY;
  if (!fromKeeper || !onBoard(state_.board, to.x, to.y) || !isFreeCell(cellAt(state_.board, to.x, to.y))) {
    return Status::ok();
  }
  buildWalkMap(*walkMap_, state_.board, state_.playerX, state_.playerY);
  if (!isReachable(*walkMap_, to.x, to.y)) return Status::ok();
  solver_.cancel();
  return autoWalk(state_, *walkMap_, *this, to.x, to.y, false);
}

Status BoardPresses::pushOnce(const PushStep& push) { return autoPushOnce(state_, *walkMap_, *this, push); }

}  // namespace kratovan
