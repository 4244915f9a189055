/*
 * Carries out walks and pushes as single keys sent through the driver, reading the keeper's
 * position again after each one. Both push functions use autoWalk to reach the pushing side and
 * send the push key only once the keeper stands there. They share state.autopilotBusy: it is set
 * before keys go out, and clearing it during a key or pause ends the running loop.
 */
#include "navigation/autopilot.h"

#include "navigation/push_trace.h"

namespace kratovan {
namespace {

bool keeperOn(const GameState& state, int x, int y) { return state.playerX == x && state.playerY == y; }

}  // namespace

Status autoWalk(GameState& state, WalkMap& map, AutopilotDriver& driver, int x, int y, bool keepBusy) {
  state.autopilotBusy = true;
  buildWalkMap(map, state.board, x, y);
  Status status = Status::ok();
  // A keeper already on the target gets no key, and the result is ok.
  while (!keeperOn(state, x, y) && state.autopilotBusy && !driver.stopping()) {
    const int direction = stepToward(map, state.playerX, state.playerY);
    if (direction == NavNone) {
      state.autopilotBusy = false;
      break;
    }
    const int fromX = state.playerX;
    const int fromY = state.playerY;
    status = driver.sendKey(walkKeyOf(direction));
    if (!status.isOk()) break;
    driver.pause();
    // A key that leaves the keeper where he was would be sent again without end.
    if (keeperOn(state, fromX, fromY)) break;
  }
  // This overwrites a lock cleared during the walk, and a walk that stops short can still return
  // ok. Callers passing true must therefore compare the keeper's position with the target.
  state.autopilotBusy = keepBusy;
  return status;
}

Status autoPush(GameState& state, WalkMap& map, const PushPlanner& planner, AutopilotDriver& driver, int x,
                int y) {
  state.autopilotBusy = true;
  Status status = Status::ok();
  // Push numbers start at 1, and each is traced afresh from the planner's entries.
  for (int pushNumber = 1; !driver.stopping(); ++pushNumber) {
    const PushStep step = tracePush(planner, x, y, pushNumber);
    if (!step.isPush()) break;
    status = autoWalk(state, map, driver, step.keeperX, step.keeperY, true);
    if (!status.isOk() || driver.stopping() || !keeperOn(state, step.keeperX, step.keeperY)) break;
    state.autopilotBusy = true;
    status = driver.sendKey(pushKeyOf(step.side));
    if (!status.isOk()) break;
    driver.pause();
    if (!state.autopilotBusy) break;  // the push solved the level
  }
  state.autopilotBusy = false;
  return status;
}

Status autoPushOnce(GameState& state, WalkMap& map, AutopilotDriver& driver, const PushStep& step) {
  state.autopilotBusy = true;
  Status status = Status::ok();
  // A step that is no push sends nothing and returns ok.
  if (step.isPush()) status = autoWalk(state, map, driver, step.keeperX, step.keeperY, true);
  if (step.isPush() && status.isOk() && !driver.stopping() && keeperOn(state, step.keeperX, step.keeperY)) {
    state.autopilotBusy = true;
    status = driver.sendKey(pushKeyOf(step.side));
    if (status.isOk()) driver.pause();
  }
  state.autopilotBusy = false;
  return status;
}

}  // namespace kratovan
