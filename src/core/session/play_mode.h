// The game state's five mode flags (a level running, a sequence holding the
// key lock, the movie panel shown, a movie playing, the title screen), set
// through setPlayMode only, by the game session and by its collaborators that
// switch panels and play movies. Nothing else writes them, except the
// autopilot's own lock (navigation/autopilot.h).
#pragma once

#include "game/game_state.h"

namespace kratovan {

enum class PlayMode { GameActive, AutopilotBusy, MovieMode, MoviePlaying, TitleShown };

inline void setPlayMode(GameState& state, PlayMode flag, bool on) {
  switch (flag) {
    case PlayMode::GameActive: state.gameActive = on; break;
    case PlayMode::AutopilotBusy: state.autopilotBusy = on; break;
    case PlayMode::MovieMode: state.movieMode = on; break;
    case PlayMode::MoviePlaying: state.moviePlaying = on; break;
    case PlayMode::TitleShown: state.titleShown = on; break;
  }
}

}  // namespace kratovan
