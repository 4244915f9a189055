// SoundEffects: the undo, done and deadlock sounds of the main window, played
// through one sound player; every failure of the player is ignored and the game
// goes on unchanged. The undo sound opens the player once and replays the open
// file; the done and deadlock sounds always open anew, so the next undo reopens
// its own file. With the sounds switched off (a setting) nothing reaches the
// player.
#pragma once

#include <memory>

#include "ui/sound_player.h"

namespace kratovan {

class SoundEffects {
 public:
  explicit SoundEffects(std::unique_ptr<SoundPlayer> player);

  // "files/undo.wav", unless it is still playing.
  void playUndoSound();
  // "files/done.wav", opened anew.
  void playDoneSound();
  // "files/deadlock.wav", opened anew: a push has left the position lost.
  void playDeadlockSound();
  // Sounds on (the default) or off; off, the three calls do nothing.
  void setEnabled(bool on) { enabled_ = on; }

 private:
  std::unique_ptr<SoundPlayer> player_;
  bool enabled_ = true;
  bool soundOpened_ = false;  // the player holds the undo sound, opened
};

}  // namespace kratovan
