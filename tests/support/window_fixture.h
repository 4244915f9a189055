// Test helpers for the main window: a working directory prepared like the
// player's (files/ copied from the build's game directory, packs written by the
// test), a fake sound player that records its calls, the window's controls found
// by their names, and answers to the modal pack chooser and save dialog given
// from a timer, with waits that time out and fail the test. A wait declares its
// dialog to the test program's ModalWatchdog (support/modal_watchdog.h). The
// game's settings live in a temporary folder of the test program, never in the
// player's ~/.config, and each window starts from the defaults with the
// autopilot's pace instant (the pause until the clock's reading changes), as
// the tests of what the autopilot does want it; the pace's own tests set it.
#pragma once

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "levels/level_pack_chooser.h"
#include "main_window/tsokoban.h"
#include "movies/save_solution_dialog.h"
#include "support/modal_watchdog.h"
#include "support/temp_dir.h"
#include "ui/sound_player.h"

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

// Points Qt's settings of this test program at a temporary folder (before any
// settings are read: Qt keeps the folder it first found), then empties them and
// sets the autopilot's pace to instant. A program that read settings
// elsewhere first ends here rather than touch them.
inline void useTestSettings() {
  static QTemporaryDir folder;
  static const bool pointed = [] { return qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit()); }();
  QSettings settings("kratovan", "kratovan");
  if (!pointed || !settings.fileName().startsWith(folder.path())) {
    qFatal("the test's settings would be %s, not in %s", qPrintable(settings.fileName()), qPrintable(folder.path()));
  }
  settings.clear();
  settings.setValue("play/autopilotStepMs", 0);
  settings.sync();
}

// The control of the given name below parent; a missing one ends the test run.
template <typename Control>
Control* control(const QObject& parent, const char* name) {
  auto* found = parent.findChild<Control*>(name);
  if (!found) qFatal("no control named %s", name);
  return found;
}

// How long a test waits for a modal dialog to come up, and for it to close
// after its answer.
constexpr int kModalTimeoutMs = 5000;

// One wait for a modal dialog of type Dialog: polls every 5 ms and runs the
// action on it once it is up. A dialog that does not come up in time, or is still
// up that long after the action, fails the test and is closed, so that no test
// waits forever; a wait destroyed before its dialog came up fails it too. Until
// it acts, dialogs of type Dialog are expected; the one it acts on is marked
// answered.
template <typename Dialog>
class ModalWait : public QObject {
 public:
  ModalWait(QObject* owner, std::function<void(Dialog*)> action) : QObject(owner), action_(std::move(action)) {
    expected_.emplace();
    elapsed_.start();
    connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    timer_.start(5);
  }
  ~ModalWait() override {
    if (!answered_ && QTest::currentTestFunction()) {
      QTest::qFail("a modal dialog the test waited for never came up", __FILE__, __LINE__);
    }
  }

 private:
  void poll() {
    if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
      timer_.stop();
      answered_ = true;
      markAnswered(*dialog);
      expected_.reset();
      const QPointer<Dialog> shown(dialog);
      action_(dialog);
      QTimer::singleShot(kModalTimeoutMs, this, [this, shown] {
        if (shown && shown->isVisible()) {
          QTest::qFail("a modal dialog stayed open after its answer", __FILE__, __LINE__);
          static_cast<QDialog*>(shown.data())->reject();
        }
        deleteLater();
      });
    } else if (elapsed_.elapsed() > kModalTimeoutMs) {
      timer_.stop();
      answered_ = true;
      expected_.reset();
      QTest::qFail("no modal dialog came up in time", __FILE__, __LINE__);
      deleteLater();
    }
  }

  std::function<void(Dialog*)> action_;
  std::optional<ExpectedDialogs<Dialog>> expected_;
  QTimer timer_;
  QElapsedTimer elapsed_;
  bool answered_ = false;
};

// Runs action once a modal dialog of type Dialog is up; the wait belongs to owner
// (destroyed with it), by default to the application.
template <typename Dialog>
void whenModal(std::function<void(Dialog*)> action, QObject* owner = nullptr) {
  new ModalWait<Dialog>(owner ? owner : qApp, std::move(action));
}

// Answers the pack chooser: clicks entry row (0-based), then Ok.
inline void choosepack(int row, QObject* owner = nullptr) {
  whenModal<TLevelpac>(
      [row](TLevelpac* chooser) {
        auto* list = control<QListWidget>(*chooser, "Liste");
        const QRect item = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QTest::mouseClick(control<QPushButton>(*chooser, "weiter"), Qt::LeftButton);
      },
      owner);
}

// Answers the save dialog with Yes or No, first handing it to inspect.
inline void answerSaveDialog(bool yes, std::function<void(Tmoviesafe*)> inspect = {}, QObject* owner = nullptr) {
  whenModal<Tmoviesafe>(
      [yes, inspect](Tmoviesafe* dialog) {
        if (inspect) inspect(dialog);
        QTest::mouseClick(control<QPushButton>(*dialog, yes ? "UJa" : "UNein"), Qt::LeftButton);
      },
      owner);
}

// A window in a fresh working directory with the game's files; the waits for
// its dialogs end with it.
struct WindowFixture {
  TempWorkDir dir;
  QStringList sounds;
  FakeSoundPlayer* soundPlayer = nullptr;
  std::unique_ptr<Tsokoban> window;
  std::unique_ptr<QObject> waits = std::make_unique<QObject>();

  WindowFixture() {
    useTestSettings();
    copyGameFiles();
    // Clicks of consecutive tests on the same spot must not pair into a double click.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(1);
  }
  ~WindowFixture() {
    waits.reset();
    window.reset();
  }

  Tsokoban& open() {
    auto player = std::make_unique<FakeSoundPlayer>(&sounds);
    soundPlayer = player.get();
    window = std::make_unique<Tsokoban>(std::move(player));
    window->show();
    return *window;
  }
  template <typename Control>
  Control* find(const char* name) const {
    return control<Control>(*window, name);
  }
  void choose(int row) { choosepack(row, waits.get()); }
  void answer(bool yes, std::function<void(Tmoviesafe*)> inspect = {}) {
    answerSaveDialog(yes, std::move(inspect), waits.get());
  }
  template <typename Dialog>
  void when(std::function<void(Dialog*)> action) {
    whenModal<Dialog>(std::move(action), waits.get());
  }
};

}  // namespace kratovan::test
