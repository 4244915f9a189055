// The main window's construction and destruction, the translation of Qt's events
// into the game's handlers, and the handlers, each of which hands its event to
// the game session (or, for what only the window does, does it itself).
#include "main_window/tsokoban.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QWheelEvent>

#include "cool_button.h"
#include "game/key_translation.h"
#include "image_button.h"
#include "levels/level_pack_chooser.h"
#include "main_window/notice_line.h"
#include "main_window/solver_panel.h"
#include "main_window/window_access.h"
#include "movies/movie_file.h"
#include "movies/save_solution_dialog.h"
#include "navigation/autopilot_pause.h"
#include "navigation/board_cells.h"
#include "session/movie_timer.h"
#include "settings/settings_dialog.h"
#include "solver/solver.h"
#include "speed_button.h"
#include "ui/board_renderer.h"
#include "ui/core_messages.h"
#include "ui/error_box.h"
#include "ui/help_window.h"
#include "ui/image_view.h"
#include "ui/language.h"
#include "ui/screen.h"
#include "ui/sound_effects.h"

namespace kratovan {
namespace {

const char* const kHelpFile = "kratovan.hlp";
constexpr int kHelpContext = 1000;
constexpr int kIntroStep = 4;  // pixels the title strip slides in per tick
// The normal window takes this share of the screen (percent) when F11 leaves
// full screen, and is never made smaller than the smallest screen laid out.
constexpr int kNormalWindowPercent = 75;
constexpr QSize kSmallestWindow(640, 480);
constexpr int kSolverTimerInterval = 100;  // ms between two looks at a running search
constexpr int kWheelNotch = 120;           // a notch of the wheel, in eighths of a degree

// Buttons beyond left and right are still reported, all as Other, so the session decides what such
// a press means.
MouseButton buttonOf(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return MouseButton::Left;
  if (button == Qt::RightButton) return MouseButton::Right;
  return MouseButton::Other;
}

}  // namespace

Tsokoban::Tsokoban(std::unique_ptr<SoundPlayer> soundPlayer, QWidget* parent)
    : QWidget(parent),
      sounds_(std::make_unique<SoundEffects>(soundPlayer ? std::move(soundPlayer) : makeQtSoundPlayer())) {
  setObjectName("sokoban");
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setWindowTitle("KRATOVAN plus");
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  createTimers();
  controls_ = createControls(*this);
  session_ = std::make_unique<GameSession>(static_cast<SessionView&>(*this));
  renderer_ = std::make_unique<BoardRenderer>(graphics_, *controls_.zeichenflaeche, session_->state(),
                                              [this](int x, int y) { return session_->isPushTarget(x, y); });
  renderer_->setMarks([this] { return session_->boardMarks(); });
  renderer_->setSelection([this] { return session_->selectedBox(); });
  autopilotPause_ = new AutopilotPause(this);
  applySettings(GameSettings::load());
  solverPanel_ = new SolverPanel(this);
  notice_ = new NoticeLine(this);
  connectHandlers();
  FormCreate();
  if (!started_) return;
  moviesafe_ = new Tmoviesafe(this);
  Levelpac_ = new TLevelpac(this);
  Levelpac_->setCatalog(&session_->catalog());
  Levelpac_->setBrowser([this](const std::string& file) -> std::optional<int> {
    chosenLevel_ = browseLevels(file, std::nullopt);
    return chosenLevel_ ? std::optional<int>(chosenLevel_->number) : std::nullopt;
  });
  helpWindow_ = new HelpWindow(this);
  settingsDialog_ = new SettingsDialog(this, [this](const GameSettings& changed) { applySettings(changed); });
  focusset_->start();
  startanim_->start();
}

// Runs FormDestroy while the session, the renderer and the child widgets still exist; members go
// next, and the children last, in QWidget's destructor.
Tsokoban::~Tsokoban() { FormDestroy(); }

// The timers are children of the window and are created stopped. Each one starts only where its
// work begins: in the constructor, in keepFocus or in a report of the session.
void Tsokoban::createTimers() {
  auto timer = [this](const char* name, int interval) {
    auto* t = new QTimer(this);
    t->setObjectName(name);
    t->setInterval(interval);
    return t;
  };
  zeittime_ = timer("zeittime", 1000);
  focusset_ = timer("focusset", 200);
  zwinkern_ = timer("zwinkern", 1000);
  startanim_ = timer("startanim", 1);
  movietimer_ = timer("movietimer", kMovieTimerStart);
  solvertimer_ = timer("solvertimer", kSolverTimerInterval);
}

void Tsokoban::FormCreate() {
  setMovieButtonsEnabled(false);
  // The title screen's prompt is part of its picture: German has one of its own.
  const Status loaded = graphics_.loadGraphics("files", installedLanguage() == Language::German ? "titel-de.bmp" : "");
  if (!loaded.isOk()) {
    showErrorBox(translatedCoreMessage(loaded.message()));
    return;
  }
  focusConnection_ = connect(qApp, &QApplication::focusChanged, this, [this] { keepFocus(); });
  qApp->installEventFilter(this);
  layoutWindow();
  describeControls(controls_);
  refreshAccess();
  restoreSkin();
  started_ = true;
}

void Tsokoban::FormDestroy() {
  // The children still change the focus while they are destroyed, after the
  // timers are gone: the notification must not reach keepFocus any more.
  disconnect(focusConnection_);
  // After a failed start no filter was installed and the connection is empty, and both removals
  // then do nothing.
  qApp->removeEventFilter(this);
  graphics_.releaseGraphics();
}

void Tsokoban::connectHandlers() {
  const WindowControls& c = controls_;
  auto onClick = [this](auto* button, auto handler) {
    connect(button, &std::remove_pointer_t<decltype(button)>::clicked, this, [this, handler] { (this->*handler)(); });
  };
  onClick(c.levelnummer, &Tsokoban::StartClick);
  onClick(c.start, &Tsokoban::StartClick);
  for (TCoolButton* b : {c.plus, c.plus2}) onClick(b, &Tsokoban::plusClick);
  for (TCoolButton* b : {c.minus, c.minus2}) onClick(b, &Tsokoban::minusClick);
  for (TCoolButton* b : {c.plusplus, c.plusplus2}) onClick(b, &Tsokoban::plusplusClick);
  for (TCoolButton* b : {c.minusminus, c.minusminus2}) onClick(b, &Tsokoban::minusminusClick);
  for (TImageButton* b : {c.levelpack, c.levelpack2}) onClick(b, &Tsokoban::playtitelClick);
  onClick(c.help, &Tsokoban::HelpClick);
  onClick(c.helpmovie, &Tsokoban::helpmovieClick);
  for (TImageButton* b : {c.exit, c.exit2}) onClick(b, &Tsokoban::ExitClick);
  onClick(c.undobutton, &Tsokoban::UndoButtonClick);
  for (TImageButton* b : {c.movie, c.game}) {
    connect(b, &TImageButton::clicked, this, [this, b] { MovieClick(b); });
  }
  onClick(c.Load, &Tsokoban::LoadClick);
  onClick(c.levelnummer2, &Tsokoban::LoadClick);
  onClick(c.mforward, &Tsokoban::mforward2Click);
  onClick(c.mback, &Tsokoban::mback2Click);
  onClick(c.m10forward, &Tsokoban::m10forward2Click);
  onClick(c.m10back, &Tsokoban::m10back2Click);
  onClick(c.mbacktostart, &Tsokoban::mbacktostart2Click);
  onClick(c.mplay, &Tsokoban::mplay2Click);
  onClick(c.mstop, &Tsokoban::mstop2Click);

  connect(zeittime_, &QTimer::timeout, this, &Tsokoban::zeittimeTimer);
  connect(focusset_, &QTimer::timeout, this, &Tsokoban::focussetTimer);
  connect(zwinkern_, &QTimer::timeout, this, &Tsokoban::zwinkernTimer);
  connect(startanim_, &QTimer::timeout, this, &Tsokoban::startanimTimer);
  connect(movietimer_, &QTimer::timeout, this, &Tsokoban::movietimerTimer);
  connect(solvertimer_, &QTimer::timeout, this, &Tsokoban::solvertimerTimer);

  for (ImageView* image : {c.zeichenflaeche, c.titelflaeche}) {
    connect(image, &ImageView::mousePressed, this,
            [this, image](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
              FormMouseDown(image, button, x, y);
            });
  }
  connect(c.zeichenflaeche, &ImageView::mouseReleased, this,
          [this](Qt::MouseButton button, int x, int y) { FormMouseUp(button, x, y); });
}

// --- events

bool Tsokoban::eventFilter(QObject* watched, QEvent* event) {
  // The window sees every key before the focused control (the hidden controller
  // holds the focus); keys for dialogs are left to them.
  if (event->type() == QEvent::KeyPress) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == this) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (!focusKey(*key)) keyPressEvent(key);
      return true;
    }
  }
  // So is the wheel over any of the window's controls; a turn with Ctrl goes
  // on to the control under it.
  if (event->type() == QEvent::Wheel) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == this) {
      wheelEvent(static_cast<QWheelEvent*>(event));
      return event->isAccepted();
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Tsokoban::keyPressEvent(QKeyEvent* event) { FormKeyDown(virtualKeyOf(*event)); }

void Tsokoban::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  FormMouseDown(this, event->button(), at.x(), at.y());
}

// Ctrl with the wheel zooms the board: up larger, down smaller. Without Ctrl
// the wheel takes back a move (up) or makes it again (down), one a notch,
// unless the setting play/wheelUndo is off; it is read at each turn, so that a
// change applies at once.
void Tsokoban::wheelEvent(QWheelEvent* event) {
  if (event->modifiers().testFlag(Qt::ControlModifier)) {
    if (event->angleDelta().y() != 0) zoomKey(event->angleDelta().y() > 0 ? KeyZoomIn : KeyZoomOut);
    event->accept();
    return;
  }
  event->accept();
  const bool wheelUndo = QSettings("kratovan", "kratovan").value("play/wheelUndo", true).toBool();
  const GameState& state = session_->state();
  if (!wheelUndo || state.titleShown || (helpWindow_ && helpWindow_->isVisible())) {
    wheelRest_ = 0;
    return;
  }
  wheelRest_ += event->angleDelta().y();
  for (; wheelRest_ >= kWheelNotch; wheelRest_ -= kWheelNotch) session_->keyDown(KeyBackspace, KeySource::Player);
  for (; wheelRest_ <= -kWheelNotch; wheelRest_ += kWheelNotch) session_->keyDown(KeyRedo, KeySource::Player);
}

void Tsokoban::closeEvent(QCloseEvent* event) {
  // The session is told before the window goes, and showError and showSolverMessage then keep
  // quiet because they ask the session whether it is closing.
  session_->windowClosing();
  QWidget::closeEvent(event);
}

// --- handlers

void Tsokoban::FormKeyDown(int key) {
  if (helpWindow_ && helpWindow_->isVisible()) {
    if (key == KeyEscape) helpWindow_->close();
    return;
  }
  if (key == KeyHelp) return HelpClick();
  if (key == KeySettings) return settingsClick();
  if ((key == KeyZoomIn || key == KeyZoomOut || key == KeyZoomFit) && !session_->state().titleShown) {
    return zoomKey(key);
  }
  if (key == KeyExit) return ExitClick();
  if (key == KeyFullScreen) return toggleFullScreen();
  if (key == KeyPaste) return pasteClipboard();
  if (key == KeyCopy) return copyToClipboard(key);
  if (windowKey(key)) return;
  if (key == KeyBrowser && !session_->state().titleShown) return browserKey();
  if (key == KeyLetterE || (key == KeyEscape && playingEdited_)) return editorKey(key);
  session_->keyDown(key, KeySource::Player);
  openChosenLevel();
}

// Only presses on the board image itself act on board cells, which lie where
// the renderer drew them (zoomed and scrolled, perhaps).
void Tsokoban::FormMouseDown(QObject* sender, Qt::MouseButton button, int x, int y) {
  const bool onBoardImage = sender == controls_.zeichenflaeche;
  std::optional<BoardCell> cell;
  if (onBoardImage) {
    if (const std::optional<QPoint> at = renderer_->geometry().cellAt(x, y)) cell = BoardCell{at->x(), at->y()};
  }
  // Only a press on the keeper or on a box can start a drag: after a walk to a
  // free cell the keeper stands where the press was, but that was no drag.
  const GameState& state = session_->state();
  const bool draggable = cell && !state.autopilotBusy &&
                         ((cell->x == state.playerX && cell->y == state.playerY) ||
                          isBoxCell(cellAt(state.board, cell->x, cell->y)));
  pressedCell_ = button == Qt::LeftButton && draggable ? cell : std::nullopt;
  session_->pressBoard(buttonOf(button), cell);
  openChosenLevel();
}

void Tsokoban::FormMouseUp(Qt::MouseButton button, int x, int y) {
  if (button != Qt::LeftButton || !pressedCell_) return;
  const BoardCell from = *pressedCell_;
  pressedCell_.reset();
  if (const std::optional<QPoint> at = renderer_->geometry().cellAt(x, y)) {
    session_->dragBoard(from, BoardCell{at->x(), at->y()});
  }
}

void Tsokoban::StartClick() { session_->startLevel(); }
void Tsokoban::plusClick() { session_->stepLevelNumber(1); }
void Tsokoban::minusClick() { session_->stepLevelNumber(-1); }
void Tsokoban::plusplusClick() { session_->stepLevelNumber(10); }
void Tsokoban::minusminusClick() { session_->stepLevelNumber(-10); }
void Tsokoban::playtitelClick() {
  session_->choosePack();
  openChosenLevel();
}
void Tsokoban::UndoButtonClick() { session_->undo(); }
// The help names this game's working directory and the open pack's movie folder.
// It is the help file of the window's language, or the English one where that
// file is missing.
void Tsokoban::HelpClick() {
  const QString folder = QDir::currentPath();
  const GameState& state = session_->state();
  const QString movies = state.titleShown ? tr("(no level pack is open yet)")
                                          : folder + "/" + QFile::decodeName(movieFolderName(state.packName).c_str());
  //: The help file of this language, in the game's working directory.
  const QString helpFile = tr("kratovan.hlp");
  helpWindow_->showContext(QFileInfo::exists(helpFile) ? helpFile : QString(kHelpFile), kHelpContext,
                           {{"@WORKING_DIRECTORY@", folder}, {"@MOVIE_FOLDER@", movies}});
}
void Tsokoban::ExitClick() { close(); }

// Not while a sequence runs: its moves would wait behind the dialog.
void Tsokoban::settingsClick() {
  if (session_->state().autopilotBusy) return;
  settingsDialog_->edit(settings_);
}

void Tsokoban::applySettings(const GameSettings& settings) {
  settings_ = settings;
  sounds_->setEnabled(settings.sound);
  autopilotPause_->setStepMs(settings.paceMs);
  SolverLimits solve, hint;
  solve.seconds = settings.solveSeconds;
  hint.seconds = settings.hintSeconds;
  session_->setSearchLimits(solve, hint);
  session_->setSolutionPlayInterval(settings.solutionIntervalMs);
}

void Tsokoban::zoomKey(int key) {
  if (session_->state().autopilotBusy) return;
  if (key == KeyZoomIn) renderer_->zoomIn();
  else if (key == KeyZoomOut) renderer_->zoomOut();
  else renderer_->zoomFit();
}

void Tsokoban::MovieClick(QObject* sender) {
  // Any sender other than the movie button counts as a request for the game panel.
  session_->switchPanel(sender == controls_.movie ? Panel::Movie : Panel::Game);
}

void Tsokoban::LoadClick() { session_->reloadMovie(); }
void Tsokoban::mplay2Click() { session_->pressMovieButton(MovieButton::Play); }
void Tsokoban::mstop2Click() { session_->pressMovieButton(MovieButton::Stop); }
void Tsokoban::mforward2Click() { session_->pressMovieButton(MovieButton::Forward); }
void Tsokoban::mback2Click() { session_->pressMovieButton(MovieButton::Back); }
void Tsokoban::m10forward2Click() { session_->pressMovieButton(MovieButton::TenForward); }
void Tsokoban::m10back2Click() { session_->pressMovieButton(MovieButton::TenBack); }
void Tsokoban::mbacktostart2Click() { session_->pressMovieButton(MovieButton::BackToStart); }
void Tsokoban::zeittimeTimer() { session_->tickClock(); }
void Tsokoban::movietimerTimer() { session_->tickMovie(); }

void Tsokoban::focussetTimer() {
  if (!keyboardFocusHeld()) controls_.controller->setFocus();
  focusset_->stop();
}

void Tsokoban::keepFocus() {
  if (keyboardFocusHeld()) return;
  if (!session_->state().movieMode && !focusset_->isActive()) focusset_->start();
}

void Tsokoban::zwinkernTimer() {
  // The lowest bit of the generator gives the renderer a 0 or a 1 with equal chance.
  renderer_->zwinkernTimer([this] { return static_cast<int>(blinkRandom_() & 1U); });
}

// --- layout and the title screen

void Tsokoban::layoutWindow() {
  const QSize screen = screenSize();
  setGeometry(0, 0, screen.width(), screen.height());
  applyLayout(screen);
  controls_.titel2->setPicture(graphics_.sidePicture);
  // The strip starts one full width to the left of the title image, and startanimTimer brings it
  // in from there.
  introOffset_ = kTitleStripWidth;
  controls_.titelflaeche->setPicture(graphics_.titlePicture);
}

void Tsokoban::applyLayout(QSize size) {
  layout_ = computeLayout(size, graphics_.titlePicture.size());
  QRect side = layout_.sidePicture;
  side.moveLeft(layout_.sidePictureLeft[session_->state().movieMode ? 1 : 0]);
  controls_.titel2->setGeometry(side);
  controls_.gamefeld->move(layout_.gamefeldLeft, kPanelTop);
  controls_.moviefeld->move(layout_.moviefeldLeft, kPanelTop);
  controls_.titelflaeche->setGeometry(layout_.titleImage);
  const bool resized = controls_.zeichenflaeche->geometry().size() != layout_.boardImage.size();
  controls_.zeichenflaeche->setGeometry(layout_.boardImage);
  solverPanel_->placeOver(layout_.boardImage);
  notice_->placeOver(layout_.boardImage);
  const bool compact = needsCompactGamePanel(size.height());
  if (compact != compactPanel_) {
    compactPanel_ = compact;
    arrangeGamePanel(controls_, compact);
  }
  fitCaptions();
  if (resized && !session_->state().titleShown) renderer_->redrawBoard(!renderer_->eyesClosed());
}

void Tsokoban::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (started_) applyLayout(size());
}

void Tsokoban::toggleFullScreen() {
  if (isFullScreen()) {
    // Changing the flags of a visible window hides it in Qt, so each branch has to end by showing
    // the window again.
    setWindowFlags(Qt::Window);
    setMinimumSize(kSmallestWindow);
    const QSize screen = screenSize();
    showNormal();
    // On a 1920 x 1080 screen this gives 1440 x 810; on 800 x 600 it would give 600 x 450, which
    // is raised to 640 x 480.
    resize(QSize(screen.width() * kNormalWindowPercent / 100, screen.height() * kNormalWindowPercent / 100)
               .expandedTo(kSmallestWindow));
  } else {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The minimum of the normal window is lifted, so that full screen can also fit a smaller
    // screen.
    setMinimumSize(0, 0);
    showFullScreen();
  }
  // The window was hidden and shown again, so the controller is given the focus anew.
  controls_.controller->setFocus();
}

void Tsokoban::startanimTimer() {
  // This is the only place the timer is stopped. endTitleAnimation just sets the offset to 0, and
  // the next tick ends here without drawing.
  if (introOffset_ <= 0) {
    startanim_->stop();
    return;
  }
  introOffset_ -= kIntroStep;
  // The offset counts the pixels still hidden on the left: 100 becomes 96, and the strip is drawn
  // at x = -96.
  drawOnTitle(-introOffset_, 0, graphics_.introStrip);
}

void Tsokoban::drawOnTitle(int x, int y, const QImage& picture) {
  // A reference, so the drawing changes the picture the widget itself holds, and each step covers
  // the one before.
  QImage& title = controls_.titelflaeche->picture();
  if (title.isNull()) return;
  QPainter painter(&title);
  // Source mode replaces the pixels, transparency included, where the default mode would blend the
  // strip with its previous step.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(x, y, picture);
  painter.end();
  controls_.titelflaeche->update();
}

void Tsokoban::setMovieButtonsEnabled(bool enabled) {
  const WindowControls& c = controls_;
  for (TSpeedButton* button : {c.mplay, c.mstop, c.mback, c.mforward, c.mbacktostart, c.m10back, c.m10forward}) {
    button->setEnabled(enabled);
  }
}

void Tsokoban::showErrorBox(const QString& message) { kratovan::showErrorBox(this, message); }

}  // namespace kratovan
