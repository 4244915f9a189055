// What the main window tells beyond its pictures: each control's accessible
// name, description and tooltip (naming its key), the order in which Tab
// walks the shown panel's controls, and the texts a screen reader follows the
// game by — the board's description (level, moves, pushes), the position in
// words on request, and the movie panel's step ("Step 12 of 184"). Reads the
// controls and the game state; the main window calls it and changes nothing
// else with it.
#pragma once

#include <QString>
#include <vector>

#include "game/game_state.h"
#include "main_window/window_controls.h"

class QWidget;

namespace kratovan {

// Sets every control's accessible name and tooltip, and the fixed descriptions.
void describeControls(const WindowControls& controls);
// The controls Tab walks on the panel shown, top to bottom, those that can be
// pressed now (shown and enabled).
std::vector<QWidget*> focusChain(const WindowControls& controls, bool moviePanel);
// The read-outs' descriptions from their captions, the board's description
// and the movie panel's step caption, for the state now.
void refreshDescriptions(const WindowControls& controls, const GameState& state);
// The board's short description: the level, its moves and pushes.
QString boardDescription(const GameState& state);
// The position in words, row by row ("Row 2: wall, keeper, box, goal, wall.").
QString positionText(const GameState& state);
// The movie panel's step: "Step 12 of 184", or "No movie".
QString movieStepText(const GameState& state);

}  // namespace kratovan
