// The undo and done sounds: every failure of the player is ignored and the game
// goes on unchanged. The undo sound opens the player once and replays the open
// file; the done sound always opens anew, so the next undo reopens its own file.
#include "ui/sound_player.h"
#include "ui/tsokoban.h"

namespace kratovan {

void Tsokoban::PlayUndoSound() {
  soundplayer->setFileName("files/undo.wav");
  if (!state.soundOpened && !soundplayer->open()) return;
  if (!soundplayer->isPlaying() && !soundplayer->play()) return;
  state.soundOpened = true;
}

void Tsokoban::PlayDoneSound() {
  soundplayer->setFileName("files/done.wav");
  if (!soundplayer->open() || !soundplayer->play()) return;
  state.soundOpened = false;
}

}  // namespace kratovan
