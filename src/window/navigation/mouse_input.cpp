// Mouse presses: on the title screen any press opens a level pack; a left press
// on the board image walks the keeper, selects a box and shows its targets, or
// pushes the selected box to a marked cell; a right press takes back a move.
// Only presses on the board image itself act on board cells.
#include "navigation/push_planner.h"
#include "navigation/walk_map.h"
#include "ui/tsokoban.h"

namespace kratovan {

void Tsokoban::FormMouseDown(QObject* sender, Qt::MouseButton button, int x, int y) {
  if (state.titleShown) {
    openLevelPack(true);
    return;
  }
  const int width = zeichenflaeche->width();
  const int height = zeichenflaeche->height();
  const bool onBoardImage = sender == zeichenflaeche && x >= 0 && x < width && y >= 0 && y < height;
  if (button == Qt::LeftButton && !state.movieMode && !state.autopilotBusy && onBoardImage) {
    const int column = x * kBoardSide / width + 1;
    const int row = y * kBoardSide / height + 1;
    buildWalkMap(walkMap, state.board, state.playerX, state.playerY);
    if (pushPlanner.boxSelected && isPushTarget(pushPlanner, column, row)) {
      autoPush(column, row);
    } else if (onBoard(state.playerX, state.playerY) && isReachable(walkMap, column, row)) {
      // (A keeper off the board, from a damaged pack, builds no walk map.)
      autoWalk(column, row, false);
    } else {
      planPushes(pushPlanner, state.board, column, row, state.playerX, state.playerY);
      redrawBoard(true);
    }
  } else if (button == Qt::RightButton && !state.autopilotBusy) {
    undoMove();
  }
}

}  // namespace kratovan
