// LevelRecording: the running level's two ends with the player's work for the
// game session. At a start, once the board is loaded: the level's records key
// (made only from the board as loaded), its best solutions shown, and on the
// game panel its kept attempt put back for redo and the level noted as the last
// played. At completion: on the movie panel only the replay ends; during play
// the done sound, the solutions recorded, the save question and the save, and
// the level stopped with its clock. It owns nothing of its own; it starts no
// level and makes no move.
#pragma once

#include "game/game_state.h"
#include "session/session_view.h"

namespace kratovan {

class CollectionDoor;
class MoviePanel;
class PlayHistory;
class PlayerWork;

class LevelRecording {
 public:
  LevelRecording(GameState& state, SessionView& view, PlayerWork& work, PlayHistory& history, MoviePanel& movie,
                 const CollectionDoor& door);
  LevelRecording(const LevelRecording&) = delete;
  LevelRecording& operator=(const LevelRecording&) = delete;

  // The level shown has just been loaded on the board (its history knows it).
  void levelLoaded();
  // The move just made solved the running level.
  void completeLevel();

 private:
  void showBestSolution();

  GameState& state_;
  SessionView& view_;
  PlayerWork& work_;
  PlayHistory& history_;
  MoviePanel& movie_;
  const CollectionDoor& door_;
};

}  // namespace kratovan
