#include "ui/sound_player.h"

#include <QFile>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "io/input_file.h"

namespace kratovan {
namespace {

class QtSoundPlayer : public SoundPlayer {
 public:
  void setFileName(const QString& fileName) override { fileName_ = fileName; }

  bool open() override {
    opened_ = false;
    // Only a regular file is handed to Qt Multimedia: a named pipe in a sound's
    // place would keep its loader waiting. Sound errors are swallowed.
    if (!QFileInfo(fileName_).isReadable() || !isRegularFile(QFile::encodeName(fileName_).toStdString()) ||
        QMediaDevices::audioOutputs().isEmpty()) {
      return false;
    }
    if (!effect_) effect_ = std::make_unique<QSoundEffect>();
    effect_->stop();
    effect_->setSource(QUrl::fromLocalFile(QFileInfo(fileName_).absoluteFilePath()));
    opened_ = effect_->status() != QSoundEffect::Error;
    return opened_;
  }

  bool isPlaying() const override { return effect_ && effect_->isPlaying(); }

  bool play() override {
    if (!opened_ || !effect_ || effect_->status() == QSoundEffect::Error) return false;
    effect_->play();
    return true;
  }

 private:
  QString fileName_;
  std::unique_ptr<QSoundEffect> effect_;
  bool opened_ = false;
};

}  // namespace

std::unique_ptr<SoundPlayer> makeQtSoundPlayer() { return std::make_unique<QtSoundPlayer>(); }

}  // namespace kratovan
