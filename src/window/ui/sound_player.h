// SoundPlayer: the four operations the sound effects need of a wave player —
// set the file, open it (replacing an open one), ask whether it plays, play it
// in the background from its start. A failing operation returns false and the
// caller ignores it. QtSoundPlayer is the real one; tests use a fake.
#pragma once

#include <QString>
#include <memory>

namespace kratovan {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void setFileName(const QString& fileName) = 0;
  virtual bool open() = 0;
  virtual bool isPlaying() const = 0;
  virtual bool play() = 0;
};

// Qt Multimedia's sound effect; with no audio device or no file, open fails.
std::unique_ptr<SoundPlayer> makeQtSoundPlayer();

}  // namespace kratovan
