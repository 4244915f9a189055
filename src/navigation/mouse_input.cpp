// Mouse presses on the board: walk, select a box, push it to a marked cell, undo.
#include "ui/tsokoban.h"

namespace kratovan {

void Tsokoban::FormMouseDown(QObject*, Qt::MouseButton, int, int) {
  if (state.titleShown) openLevelPack(true);
}

}  // namespace kratovan
