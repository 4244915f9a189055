// The autopilot: walks and push sequences made move by move through the key handler.
#include "ui/tsokoban.h"

namespace kratovan {

void Tsokoban::waitTick(double) {}
void Tsokoban::autoWalk(int, int, bool) {}
void Tsokoban::autoPush(int, int) {}

}  // namespace kratovan
