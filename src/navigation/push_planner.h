// Placeholder until the navigation core lands.
#pragma once
#include "navigation/walk_map.h"
namespace kratovan {
struct PushPlanner {
  bool boxSelected = false;
};
inline bool isPushTarget(const PushPlanner& planner, int, int) { return planner.boxSelected && false; }
}  // namespace kratovan
