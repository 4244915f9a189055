#include "navigation/push_trace.h"

namespace kratovan {
namespace {

constexpr int kSides[] = {NavUp, NavDown, NavLeft, NavRight};

// The side to follow back from cur: the cheapest qualifying entry, lower side first
// on equal cost, and the reverse of the previous side only when nothing else fits.
// first: at the target, where any pass qualifies and nothing is a reverse.
int chooseSide(const PushPlanner& planner, int x, int y, bool first, int prevSide,
               std::int64_t lastPass) {
  std::int32_t best = kNoWayCost;
  int chosen = NavNone;
  bool reverseSeen = false;
  for (const int s : kSides) {
    const SideEntry& entry = sideEntry(planner, x, y, s);
    const bool qualifies = entry.pass != 0 && entry.cost < best &&
                           (first || std::int64_t{entry.pass} == lastPass - 1);
    if (!qualifies) continue;
    if (!first && s == reverseDirection(prevSide)) {
      reverseSeen = true;
    } else {
      chosen = s;
      best = entry.cost;
    }
  }
  if (chosen == NavNone && reverseSeen) chosen = reverseDirection(prevSide);
  return chosen;
}

}  // namespace

PushStep tracePush(const PushPlanner& planner, int x, int y, int n) {
  // Pushes count from 1; tracing further back than the selection has no meaning.
  if (!onBoard(planner.boardCopy, x, y) || n < 1) return {};
  int prevSide = NavNone;
  std::int64_t lastPass = 0;
  bool first = true;
  int chosen = NavNone;
  // Passes fall by one at every step back, so the walk back ends on its own.
  for (;;) {
    chosen = chooseSide(planner, x, y, first, prevSide, lastPass);
    if (chosen == NavNone) return {};
    prevSide = chosen;
    lastPass = sideEntry(planner, x, y, chosen).pass;
    first = false;
    x += navColumnStep(chosen);
    y += navRowStep(chosen);
    // A planned entry always has its keeper's cell on the board; an entry written
    // by hand may not.
    if (!onBoard(planner.boardCopy, x, y)) return {};
    if (lastPass <= std::int64_t{n} + 1) break;
  }
  const int keeperX = x + navColumnStep(chosen);
  const int keeperY = y + navRowStep(chosen);
  if (lastPass <= n || !onBoard(planner.boardCopy, keeperX, keeperY)) return {};
  return {keeperX, keeperY, chosen};
}

int walkKeyOf(int d) {
  switch (d) {
    case NavUp: return KeyUp;
    case NavDown: return KeyDown;
    case NavLeft: return KeyLeft;
    case NavRight: return KeyRight;
    default: return 0;
  }
}

int pushKeyOf(int side) { return walkKeyOf(reverseDirection(side)); }

}  // namespace kratovan
