// The main window's control of a game: creation, the key handler, opening a
// pack, starting a level, stepping the level number, the clock, focus keeping,
// help, undo and exit.
#include <QApplication>
#include <QFile>
#include <QFrame>

#include "cool_button.h"
#include "image_button.h"
#include "speed_button.h"
#include "game/rules.h"
#include "game/undo.h"
#include "levels/level_pack.h"
#include "levels/level_pack_chooser.h"
#include "ui/help_window.h"
#include "ui/read_error.h"
#include "ui/text_encoding.h"
#include "ui/tsokoban.h"

namespace kratovan {
namespace {

const QColor kPanelNavy(0, 0, 64);

QString twoDigits(int value) { return value < 10 ? "0" + QString::number(value) : QString::number(value); }

// The range test works because the Windows codes of the arrows are consecutive: left, up, right,
// down.
bool isArrowKey(int key) { return key >= KeyLeft && key <= KeyDown; }

}  // namespace

void Tsokoban::FormCreate() {
  state.titleShown = true;
  setMovieButtonsEnabled(false);
  const Status loaded = graphics.loadGraphics();
  // When the graphics fail to load, the early return skips the focus connection, the event filter
  // and the layout, and started_ is not set to true.
  if (!loaded.isOk()) {
    showError(QString::fromStdString(loaded.message()));
    return;
  }
  state.facing = 3;
  focusConnection_ = connect(qApp, &QApplication::focusChanged, this, [this] { keepFocus(); });
  helpFile = "kratovan.hlp";
  state.movieMode = false;
  state.stepCount = 0;
  qApp->installEventFilter(this);
  state.autopilotBusy = false;
  layoutWindow();
  started_ = true;
}

void Tsokoban::FormDestroy() {
  // The children still change the focus while they are destroyed, after the
  // timers are gone: the notification must not reach keepFocus any more.
  disconnect(focusConnection_);
  qApp->removeEventFilter(this);
  graphics.releaseGraphics();
}

// A sender other than the window itself gets past the movie and autopilot lock, so moves can be
// made from code while the player's keys are held back. In movie mode the window's own Enter loads
// a movie instead of starting the level.
void Tsokoban::FormKeyDown(QObject* sender, quint16& key) {
  if (closing_) return;  // no move is made once the window is closing
  emit keyHandled(sender, key);
  if (state.titleShown) openLevelPack(true);
  if ((!state.movieMode && !state.autopilotBusy) || sender != this) {
    // A key that gets this far drops the box selection, even if it does nothing below.
    pushPlanner.boxSelected = false;
    if (isArrowKey(key)) {
      if (state.gameActive) moveKeeper(state, key, *this);
    } else if (key == KeyBackspace) {
      if (state.gameActive) UndoButtonClick();
    } else if (key == KeyEnter) {
      StartClick();
    }
  } else if (!state.autopilotBusy && key == KeyEnter) {
    LoadClick(this);
  }
  // These two tests stand outside the lock above, so the keypad's plus and minus also act in movie
  // mode and during an autopilot run.
  if (key == KeyPadPlus) plusClick();
  if (key == KeyPadMinus) minusClick();
}

void Tsokoban::StartClick() {
  if (state.autopilotBusy) return;
  titel2->show();
  if (!zwinkern.isActive()) zwinkern.start();
  state.levelNumber = levelnummer->text().toStdString();
  // A failed load throws from here, so the counters, the clock and gameActive keep the values they
  // had before.
  loadLevel();
  pushPlanner.boxSelected = false;
  redrawBoard(true);
  state.elapsedSeconds = 0;
  timeview->setText("00:00:00");
  if (!zeittime.isActive()) zeittime.start();  // switching on a running clock keeps its beat
  state.stepCount = 0;
  state.pushCount = 0;
  state.moviePos = 0;
  for (TCoolButton* caption : {stepsview, pushesview, mstepsview, mpushesview}) caption->setText("0");
  controller->setFocus();
  // The arrows, Backspace and the clock tick all test this flag, so it is set once the level is
  // loaded and the counters are zero.
  state.gameActive = true;
}

void Tsokoban::loadLevel() {
  // The qualified name picks the free function; a plain loadLevel would find this member instead.
  const auto captions = kratovan::loadLevel(state, state.packName + ".dat", levelnummer->text().toStdString());
  if (!captions.isOk()) throw ReadError(captions.message());
  autorname->setText(fromWindows1252(captions.value().author));
  titelname->setText(fromWindows1252(captions.value().title));
}

void Tsokoban::changeLevelNumber(int delta) {
  const auto shown = parseLevelNumber(levelnummer->text().toStdString());
  if (!shown.isOk()) throw ReadError(shown.message());
  long long n = shown.value() + delta;
  // Holds the number within the pack: with 50 levels, 50 and a delta of 1 give 51 and then 50,
  // while 1 and a delta of -1 give 0 and then 1. Only the two number fields change; the level
  // itself is loaded by StartClick.
  if (n > state.levelCount) n = state.levelCount;
  else if (n < 1) n = 1;
  levelnummer->setText(QString::number(n));
  levelnummer2->setText(QString::number(n));
}

void Tsokoban::playtitelClick() {
  if (state.autopilotBusy) return;
  state.moviePlaying = false;
  // openLevelPack already starts the level whose number is still shown; the second StartClick
  // below then starts level 1 of the chosen pack.
  openLevelPack(false);
  levelnummer->setText("1");
  levelnummer2->setText("1");
  StartClick();
  if (state.movieMode) LoadClick(levelpack2);
}

void Tsokoban::openLevelPack(bool togglePanel) {
  zeichenflaeche->setCursor(Qt::CrossCursor);
  state.introOffset = 0;
  // If this throws, titleShown stays as it was, so on the title screen the next key opens the
  // chooser again.
  readPackHeader();
  setWindowTitle("KRATOVAN plus - " + fromWindows1252(state.packTitle));
  state.titleShown = false;
  QPalette navy = palette();
  navy.setColor(QPalette::Window, kPanelNavy);
  setPalette(navy);
  if (togglePanel) gamefeld->setVisible(!gamefeld->isVisible());
  StartClick();
}

void Tsokoban::readPackHeader() {
  const QSize screen = screenSize();
  Levelpac->move((screen.width() - Levelpac->width()) / 2, (screen.height() - Levelpac->height()) / 2);
  Levelpac->exec();
  // The result of exec is not looked at: after a cancelled dialog this is still the earlier
  // choice, and that pack's header is read again.
  const std::string file = Levelpac->selectedPackPath();
  const auto header = readPackHeaderFile(file);
  if (!header.isOk()) throw ReadError(header.message());
  // The pack's fields in the state change only after the header was read, so a failure leaves the
  // earlier pack in place.
  state.levelCount = header.value().levelCount;
  state.packTitle = header.value().title;
  state.packName = packNameOf(file);
}

void Tsokoban::zeittimeTimer() {
  if (!state.gameActive) return;
  state.elapsedSeconds += 1;
  const int s = state.elapsedSeconds;
  // 3725 seconds give 01:02:05. The hours are not wrapped, so from 360000 seconds on they take
  // three digits.
  timeview->setText(twoDigits(s / 3600) + ":" + twoDigits((s % 3600) / 60) + ":" + twoDigits(s % 60));
}

void Tsokoban::focussetTimer() {
  // The focus is set before the timer stops: the change calls keepFocus, which finds the timer
  // still active and does not start it again.
  controller->setFocus();
  focusset.stop();
}

void Tsokoban::keepFocus() {
  // The focus is not moved inside the notification but on the timer's next tick, and several
  // changes before that tick lead to one move.
  if (!state.movieMode && !focusset.isActive()) focusset.start();
}

void Tsokoban::HelpClick() { helpWindow->showContext(helpFile, kHelpContext); }

void Tsokoban::ExitClick() { close(); }

void Tsokoban::UndoButtonClick() {
  if (!state.autopilotBusy) undoMove();
}

void Tsokoban::undoMove() { kratovan::undoMove(state, pushPlanner.boxSelected, *this); }

void Tsokoban::setMovieButtonsEnabled(bool enabled) {
  for (TSpeedButton* button : {mplay, mstop, mback, mforward, mbacktostart, m10back, m10forward}) {
    button->setEnabled(enabled);
  }
}

}  // namespace kratovan
