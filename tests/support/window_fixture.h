// Test helpers for the main window: a working directory prepared like the
// player's (files/ copied from the build's game directory, packs written by the
// test), a fake sound player that records its calls, and a way to answer the
// modal pack chooser and save dialog from a timer.
#pragma once

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QStyleHints>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "levels/level_pack_chooser.h"
#include "movies/save_solution_dialog.h"
#include "support/temp_dir.h"
#include "ui/sound_player.h"
#include "ui/tsokoban.h"

namespace kratovan::test {

class FakeSoundPlayer : public SoundPlayer {
 public:
  QStringList* log;
  bool playing = false;
  bool failOpen = false;

  explicit FakeSoundPlayer(QStringList* calls) : log(calls) {}
  void setFileName(const QString& fileName) override { *log << "file " + fileName; }
  bool open() override {
    *log << "open";
    return !failOpen;
  }
  bool isPlaying() const override { return playing; }
  bool play() override {
    *log << "play";
    return true;
  }
};

// Copies the build's artwork and sounds into the current directory.
inline void copyGameFiles() {
  QDir().mkpath("files");
  const QDir source(QString(KRATOVAN_GAMEDIR) + "/files");
  for (const QString& name : source.entryList(QDir::Files)) {
    QFile::copy(source.filePath(name), "files/" + name);
  }
}

// Runs action once a modal dialog of type Dialog is up (polls until it is).
template <typename Dialog>
void whenModal(std::function<void(Dialog*)> action) {
  auto poll = std::make_shared<std::function<void()>>();
  *poll = [action, poll] {
    if (auto* modal = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
      action(modal);
    } else {
      QTimer::singleShot(5, *poll);
    }
  };
  QTimer::singleShot(0, *poll);
}

// Answers the pack chooser: clicks entry row (0-based), then Ok.
inline void choosepack(int row) {
  whenModal<TLevelpac>([row](TLevelpac* chooser) {
    QListWidget* list = chooser->Liste;
    const QRect item = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QTest::mouseClick(chooser->weiter, Qt::LeftButton);
  });
}

// Answers the save dialog with Yes or No, first handing it to inspect.
inline void answerSaveDialog(bool yes, std::function<void(Tmoviesafe*)> inspect = {}) {
  whenModal<Tmoviesafe>([yes, inspect](Tmoviesafe* dialog) {
    if (inspect) inspect(dialog);
    QTest::mouseClick(yes ? dialog->UJa : dialog->UNein, Qt::LeftButton);
  });
}

// A window in a fresh working directory with the game's files.
struct WindowFixture {
  TempWorkDir dir;
  QStringList sounds;
  std::unique_ptr<Tsokoban> window;

  WindowFixture() {
    copyGameFiles();
    // Clicks of consecutive tests on the same spot must not pair into a double click.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(1);
  }

  Tsokoban& open() {
    window = std::make_unique<Tsokoban>(std::make_unique<FakeSoundPlayer>(&sounds));
    window->show();
    return *window;
  }
  FakeSoundPlayer& soundPlayer() { return static_cast<FakeSoundPlayer&>(*window->soundplayer); }
};

}  // namespace kratovan::test
