// Placeholder until the navigation core lands.
#pragma once
#include "game/game_state.h"
namespace kratovan {
struct WalkMap {};
}  // namespace kratovan
