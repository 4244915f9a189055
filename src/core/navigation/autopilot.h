// Autopilot: the walks and push sequences that a press on the board asks for,
// carried out one move at a time. Every move is a synthesized arrow key that the
// driver hands to the game's key handling, so it passes the key lock and takes
// the one road of every move (rules, history, counters, redraw, completion);
// after each key the driver pauses so that the front end shows the move. The
// autopilot reads the board and the keeper from the state and sets only its
// autopilotBusy lock; the key handling does the rest.
#pragma once

#include "game/game_state.h"
#include "io/status.h"
#include "navigation/push_planner.h"
#include "navigation/push_trace.h"
#include "navigation/walk_map.h"

namespace kratovan {

// What a sequence needs of the game session.
class AutopilotDriver {
 public:
  virtual ~AutopilotDriver() = default;
  // Hands one arrow key to the key handling as a synthesized key; an error ends
  // the sequence.
  virtual Status sendKey(int key) = 0;
  // The pause after each move.
  virtual void pause() = 0;
  // True once the front end is closing: no further key is sent.
  virtual bool stopping() const = 0;
};

// Walks the keeper to (x, y) along a shortest walk of a map built once on the live
// board; autopilotBusy ends as keepBusy. A walk ends early when no step is left
// toward the target (the lock is cleared), when a key leaves the keeper where he
// was (no level running, say), when the lock is cleared by the completion, or
// when the driver is stopping.
Status autoWalk(GameState& state, WalkMap& map, AutopilotDriver& driver, int x, int y, bool keepBusy);

// Carries out the push sequence of the box selected by the last planPushes to the
// target (x, y), tracing each push from the planner's entries: a walk to the
// pushing side, then the push key. Ends when the trace reports no further push,
// when the keeper could not reach the pushing side (a push from elsewhere would
// move a box the player never chose), after a push that solved the level, or when
// the driver is stopping; autopilotBusy is clear afterwards.
Status autoPush(GameState& state, WalkMap& map, const PushPlanner& planner, AutopilotDriver& driver, int x,
                int y);

// One push the way a push sequence makes it: a walk to the step's pushing side,
// then the push key. No push when the keeper could not get there or the driver is
// stopping; autopilotBusy is clear afterwards. The hint's push takes this road.
Status autoPushOnce(GameState& state, WalkMap& map, AutopilotDriver& driver, const PushStep& step);

}  // namespace kratovan
