#include "ui/sound_effects.h"

namespace kratovan {

SoundEffects::SoundEffects(std::unique_ptr<SoundPlayer> player) : player_(std::move(player)) {}

void SoundEffects::playUndoSound() {
  if (!enabled_) return;
  player_->setFileName("files/undo.wav");
  if (!soundOpened_ && !player_->open()) return;
  if (!player_->isPlaying() && !player_->play()) return;
  soundOpened_ = true;
}

void SoundEffects::playDoneSound() {
  if (!enabled_) return;
  player_->setFileName("files/done.wav");
  if (!player_->open() || !player_->play()) return;
  soundOpened_ = false;
}

void SoundEffects::playDeadlockSound() {
  if (!enabled_) return;
  player_->setFileName("files/deadlock.wav");
  soundOpened_ = false;  // the player no longer holds the undo sound, even if this one fails
  if (player_->open()) player_->play();
}

}  // namespace kratovan
