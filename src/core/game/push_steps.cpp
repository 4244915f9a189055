#include "game/push_steps.h"

#include "game/rules.h"

namespace kratovan {
namespace {

struct Cell {
  int x = 0;
  int y = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

}  // namespace

// Walks back from the keeper's place: a push at entry k, made from the cell
// before the keeper, moved the box from the keeper's cell now to the cell ahead.
int undoPushTarget(const GameState& state) {
  Cell keeper{state.playerX, state.playerY};
  bool pushed = false;
  Cell boxBefore;  // where the box of the later push stood before it
  for (int k = state.stepCount; k > 0; --k) {
    const int code = state.moveHistory.at(k);
    const Direction* d = directionOfMoveCode(code);
    if (!d) continue;  // no move: undo changes nothing for it
    if (isPushCode(code)) {
      const Cell boxAfter{keeper.x + d->dx, keeper.y + d->dy};
      if (pushed && !(boxAfter == boxBefore)) return k;
      pushed = true;
      boxBefore = keeper;
    }
    keeper = Cell{keeper.x - d->dx, keeper.y - d->dy};
  }
  return 0;
}

int redoPushTarget(const GameState& state, int end) {
  Cell keeper{state.playerX, state.playerY};
  bool pushed = false;
  Cell boxAt;       // where the box pushed last stands now
  int lastPush = state.stepCount;
  for (int k = state.stepCount + 1; k <= end; ++k) {
    const int code = state.moveHistory.at(k);
    const Direction* d = directionOfMoveCode(code);
    if (!d) return pushed ? lastPush : k;  // redo stops at what is no move
    if (isPushCode(code)) {
      const Cell box{keeper.x + d->dx, keeper.y + d->dy};
      if (pushed && !(box == boxAt)) return lastPush;
      pushed = true;
      boxAt = Cell{box.x + d->dx, box.y + d->dy};
      lastPush = k;
    }
    keeper = Cell{keeper.x + d->dx, keeper.y + d->dy};
  }
  return pushed ? lastPush : end;
}

}  // namespace kratovan
