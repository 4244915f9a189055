// The main window's construction, its PlayView side and the translation of Qt's
// events into the game's handlers. Every event enters a handler through
// runHandler, which shows a read error in the error box, as the end of that
// handler.
#include "ui/tsokoban.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>

#include "cool_button.h"
#include "image_button.h"
#include "speed_button.h"
#include "game/key_translation.h"
#include "levels/level_pack_chooser.h"
#include "movies/save_solution_dialog.h"
#include "ui/help_window.h"
#include "ui/read_error.h"
#include "ui/sound_player.h"

namespace kratovan {

// Builds the window, then feeds clicks, timer ticks, keys and mouse presses to its handlers. The
// constructor's order matters: createControls fills the pointers that the renderer and
// connectHandlers dereference, and started_ is read only after FormCreate. If it is false, the
// dialogs stay null and focusset and startanim are not started here. closeEvent sets closing_,
// which showError checks before it opens a box.
Tsokoban::Tsokoban(std::unique_ptr<SoundPlayer> soundPlayer, QWidget* parent)
    : QWidget(parent), soundplayer(soundPlayer ? std::move(soundPlayer) : makeQtSoundPlayer()) {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setWindowTitle("KRATOVAN plus");
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  zeittime.setInterval(1000);
  focusset.setInterval(200);
  zwinkern.setInterval(1000);
  startanim.setInterval(1);
  movietimer.setInterval(200);
  createControls();
  // The lambda asks pushPlanner at the moment of the call, so the renderer sees the current push
  // targets, not those at construction.
  renderer = std::make_unique<BoardRenderer>(graphics, *zeichenflaeche, state, [this](int x, int y) {
    return isPushTarget(pushPlanner, x, y);
  });
  connectHandlers();
  FormCreate();
  if (!started_) return;
  moviesafe = new Tmoviesafe(state, this);
  Levelpac = new TLevelpac(this);
  helpWindow = new HelpWindow(this);
  focusset.start();
  startanim.start();
}

// FormDestroy runs while the members and child widgets still exist; QWidget's destructor deletes
// the children after the members are gone.
Tsokoban::~Tsokoban() { FormDestroy(); }

// Only ReadError is caught; other exceptions pass on to the caller. What the handler changed
// before the throw stays changed.
template <typename Handler>
void Tsokoban::runHandler(Handler&& handler) {
  try {
    handler();
  } catch (const ReadError& error) {
    showError(QString::fromStdString(error.what()));
  }
}

void Tsokoban::connectHandlers() {
  // The button's type is deduced, so one lambda serves all three button classes. The connection
  // keeps copies of handler and button because it outlives this function; the inner lambda may use
  // references because it runs at once.
  auto onClick = [this](auto* button, auto handler) {
    connect(button, &std::remove_pointer_t<decltype(button)>::clicked, this,
            [this, handler, button] { runHandler([&] { handler(button); }); });
  };
  for (TCoolButton* b : {levelnummer}) onClick(b, [this](QObject*) { StartClick(); });
  onClick(start, [this](QObject*) { StartClick(); });
  for (TCoolButton* b : {plus, plus2}) onClick(b, [this](QObject*) { plusClick(); });
  for (TCoolButton* b : {minus, minus2}) onClick(b, [this](QObject*) { minusClick(); });
  for (TCoolButton* b : {plusplus, plusplus2}) onClick(b, [this](QObject*) { plusplusClick(); });
  for (TCoolButton* b : {minusminus, minusminus2}) onClick(b, [this](QObject*) { minusminusClick(); });
  for (TImageButton* b : {levelpack, levelpack2}) onClick(b, [this](QObject*) { playtitelClick(); });
  for (TImageButton* b : {help, helpmovie}) onClick(b, [this](QObject*) { HelpClick(); });
  for (TImageButton* b : {exit, exit2}) onClick(b, [this](QObject*) { ExitClick(); });
  onClick(undobutton, [this](QObject*) { UndoButtonClick(); });
  // Both buttons share MovieClick, which gets the clicked one as its sender.
  for (TImageButton* b : {movie, game}) onClick(b, [this](QObject* s) { MovieClick(s); });
  onClick(Load, [this](QObject* s) { LoadClick(s); });
  onClick(levelnummer2, [this](QObject* s) { LoadClick(s); });
  onClick(mforward, [this](QObject* s) { mforward2Click(s); });
  onClick(mback, [this](QObject* s) { mback2Click(s); });
  onClick(m10forward, [this](QObject* s) { m10forward2Click(s); });
  onClick(m10back, [this](QObject* s) { m10back2Click(s); });
  onClick(mbacktostart, [this](QObject* s) { mbacktostart2Click(s); });
  onClick(mplay, [this](QObject* s) { mplay2Click(s); });
  onClick(mstop, [this](QObject* s) { mstop2Click(s); });

  auto onTick = [this](QTimer& timer, void (Tsokoban::*handler)()) {
    connect(&timer, &QTimer::timeout, this, [this, handler] { runHandler([&] { (this->*handler)(); }); });
  };
  onTick(zeittime, &Tsokoban::zeittimeTimer);
  onTick(focusset, &Tsokoban::focussetTimer);
  onTick(zwinkern, &Tsokoban::zwinkernTimer);
  onTick(startanim, &Tsokoban::startanimTimer);
  onTick(movietimer, &Tsokoban::movietimerTimer);

  // The pressed image goes in as the sender, whereas mousePressEvent passes the window itself with
  // window coordinates.
  for (ImageView* image : {zeichenflaeche, titelflaeche}) {
    connect(image, &ImageView::mousePressed, this,
            [this, image](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
              runHandler([&] { FormMouseDown(image, button, x, y); });
            });
  }
}

void Tsokoban::redrawBoard(bool eyesOpen) {
  // titelflaeche is created after zeichenflaeche and so lies above it; left visible, it would
  // cover the board.
  titelflaeche->hide();
  renderer->redrawBoard(eyesOpen);
}

void Tsokoban::setCounterCaption(Counter which, const std::string& text) {
  // The order must match the values of Counter: 0 picks stepsview, 3 picks mpushesview. A new
  // counter needs an entry here.
  TCoolButton* const captions[] = {stepsview, pushesview, mstepsview, mpushesview};
  captions[static_cast<int>(which)]->setText(QString::fromStdString(text));
}

void Tsokoban::zwinkernTimer() {
  // The lambda yields 0 or 1 from the lowest random bit, and draws a number only when the renderer
  // calls it.
  renderer->zwinkernTimer(state, [this] { return static_cast<int>(blinkRandom() & 1U); });
}

void Tsokoban::showError(const QString& message) {
  // Once the window closes (a quit while the chooser was open cancels the
  // choice) an error of the interrupted handler is no news to the player.
  if (closing_) return;
  QMessageBox::critical(this, QApplication::applicationName(), message);
}

bool Tsokoban::eventFilter(QObject* watched, QEvent* event) {
  // The window sees every key before the focused control (the hidden controller
  // holds the focus); keys for dialogs are left to them.
  if (event->type() == QEvent::KeyPress) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == this) {
      keyPressEvent(static_cast<QKeyEvent*>(event));
      // Returning true ends the delivery, so the line edit never types the key and the key does
      // not reach keyPressEvent a second time through the parents.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Tsokoban::keyPressEvent(QKeyEvent* event) {
  // FormKeyDown takes the key by reference, so it needs a variable; a change made to it is dropped
  // here.
  quint16 key = virtualKeyOf(*event);
  runHandler([&] { FormKeyDown(this, key); });
}

void Tsokoban::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  runHandler([&] { FormMouseDown(this, event->button(), at.x(), at.y()); });
}

void Tsokoban::closeEvent(QCloseEvent* event) {
  // Set before anything else, so that a handler still waiting in a nested event loop finds it when
  // it resumes.
  closing_ = true;
  state.autopilotBusy = false;
  movietimer.stop();
  QWidget::closeEvent(event);
}

}  // namespace kratovan
