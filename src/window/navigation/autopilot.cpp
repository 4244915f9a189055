// The autopilot: walks and push sequences carried out move by move. Every move
// is an arrow key handed to the key handler with the save dialog as sender, so
// it passes the handler's lock and takes the one road of every move; between
// moves the window processes its pending events, so each move is drawn.
#include <QCoreApplication>
#include <QDateTime>

#include "movies/save_solution_dialog.h"
#include "navigation/push_trace.h"
#include "ui/tsokoban.h"

namespace kratovan {
namespace {

constexpr double kMillisecondsPerDay = 86'400'000.0;
constexpr double kMoveInterval = 1e-10;  // days: until the clock reading changes

}  // namespace

void Tsokoban::waitTick(double intervalDays) {
  const qint64 start = QDateTime::currentMSecsSinceEpoch();
  for (;;) {
    const qint64 elapsed = QDateTime::currentMSecsSinceEpoch() - start;
    // A clock set back while waiting ends the pause instead of stalling the
    // sequence until the clock has caught up again.
    if (elapsed < 0 || elapsed / kMillisecondsPerDay >= intervalDays) break;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

void Tsokoban::autoWalk(int x, int y, bool keepBusy) {
  state.autopilotBusy = true;
  buildWalkMap(walkMap, state.board, x, y);
  while ((state.playerX != x || state.playerY != y) && state.autopilotBusy && !closing_) {
    const int direction = stepToward(walkMap, state.playerX, state.playerY);
    if (direction == 0) {
      state.autopilotBusy = false;
      break;
    }
    const int fromX = state.playerX;
    const int fromY = state.playerY;
    quint16 key = static_cast<quint16>(walkKeyOf(direction));
    FormKeyDown(moviesafe, key);
    waitTick(kMoveInterval);
    // A key that leaves the keeper where he was (no level running, say) ends the
    // walk, which would otherwise send keys without end.
    if (state.playerX == fromX && state.playerY == fromY) break;
  }
  state.autopilotBusy = keepBusy;
}

void Tsokoban::autoPush(int x, int y) {
  state.autopilotBusy = true;
  for (int pushNumber = 1; !closing_; ++pushNumber) {
    const PushStep step = tracePush(pushPlanner, x, y, pushNumber);
    if (step.side == -1) break;
    autoWalk(step.keeperX, step.keeperY, true);
    // The keeper could not reach the pushing side: a push from elsewhere would
    // move a box the player never chose, so the sequence ends.
    if (closing_ || state.playerX != step.keeperX || state.playerY != step.keeperY) break;
    state.autopilotBusy = true;
    quint16 key = static_cast<quint16>(pushKeyOf(step.side));
    FormKeyDown(moviesafe, key);
    waitTick(kMoveInterval);
    if (!state.autopilotBusy) break;
  }
  state.autopilotBusy = false;
}

}  // namespace kratovan
