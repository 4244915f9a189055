// Tsokoban: the main window. It owns the widgets, the pictures, the renderer,
// the sounds, the timers and the dialogs, turns Qt's events into calls of the
// game session and shows what the session reports (it is the session's view).
// The game's flow is the session's; the window knows captions, timers and pixels.
// The handlers keep the game's names and are the window's entry points: every
// control, timer and window event enters the game through one of them. F11
// switches between the full-screen frameless window and a normal one that can
// be resized; either is laid out for its own size as for a screen. S, H and
// Escape reach the session's solver; the window polls a running search with its
// solver timer and shows its progress in a panel over the board. F2 opens the
// settings (settings/settings_dialog.h), which apply at once. A left press on
// the board and its release over another cell is a drag (the selected box to
// a target, the keeper to a free cell). Ctrl with plus, minus or 0, and Ctrl
// with the wheel, zoom a board drawn in small cells. The wheel alone takes
// back a move (up) or makes it again (down), unless the setting
// play/wheelUndo is off; the session's notices show in a line over the board.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <random>

#include "main_window/window_controls.h"
#include "main_window/window_layout.h"
#include "session/game_session.h"
#include "settings/game_settings.h"
#include "ui/graphics.h"
#include "ui/skin_choice.h"
#include "ui/sound_player.h"

namespace kratovan {

class AutopilotPause;
class BoardRenderer;
class HelpWindow;
class NoticeLine;
class SettingsDialog;
class LevelEditorWindow;
class SolverPanel;
class SoundEffects;
class TLevelpac;
class Tmoviesafe;

class Tsokoban : public QWidget, private SessionView {
  Q_OBJECT

 public:
  // Creates the window and runs FormCreate. soundPlayer may be a test double; by
  // default the Qt Multimedia player is used.
  explicit Tsokoban(std::unique_ptr<SoundPlayer> soundPlayer = nullptr, QWidget* parent = nullptr);
  ~Tsokoban() override;

  // False when the pictures could not be loaded; the message was shown and the
  // program ends without showing the window.
  bool started() const { return started_; }

  // --- the handlers (key: a code of game/key_translation.h pressed by the player)
  // While the help window is open, Escape closes it and no other key acts.
  void FormKeyDown(int key);
  void FormMouseDown(QObject* sender, Qt::MouseButton button, int x, int y);
  // The release of a press on the board image: over another cell than the
  // press, a drag.
  void FormMouseUp(Qt::MouseButton button, int x, int y);
  void StartClick();
  void plusClick();
  void minusClick();
  void plusplusClick();
  void minusminusClick();
  void playtitelClick();
  void UndoButtonClick();
  void HelpClick();
  void helpmovieClick() { HelpClick(); }
  void ExitClick();
  void MovieClick(QObject* sender);
  void LoadClick();
  void mplay2Click();
  void mstop2Click();
  void mforward2Click();
  void mback2Click();
  void m10forward2Click();
  void m10back2Click();
  void mbacktostart2Click();
  void zeittimeTimer();
  void focussetTimer();
  void zwinkernTimer();
  void startanimTimer();
  void movietimerTimer();
  // The solver timer (100 ms) while a search runs.
  void solvertimerTimer();
  // F11: the full-screen frameless window, or a normal resizable one.
  void toggleFullScreen();
  // Ctrl+V, Shift+Insert: the clipboard's levels opened as the collection
  // "clipboard" (main_window/tsokoban_clipboard.cpp).
  void pasteClipboard();
  // Ctrl+C, Ctrl+Insert: the level being played and its moves onto the
  // clipboard; on the title screen key acts as any other key.
  void copyToClipboard(int key);
  // F2: the settings dialog (modal); its changes apply at once.
  void settingsClick();
  // The zoom keys (KeyZoomIn, KeyZoomOut, KeyZoomFit).
  void zoomKey(int key);
  // B: the level browser of the collection being played, its level selected;
  // the clock stands while it is open (main_window/tsokoban_browser.cpp).
  void browserKey();
  // E: the level editor on a copy of the level shown; while a level the editor
  // sent is played, E or Escape (when no search runs) goes back to the editor
  // with its edits (main_window/tsokoban_editor.cpp).
  void editorKey(int key);
  // The level editor, made on first use; the level browser opens it with
  // LevelEditorWindow::edit.
  LevelEditorWindow& levelEditor();
  // K: the next skin, or the game's own artwork after the last
  // (main_window/tsokoban_skin.cpp); a broken skin is refused with a message.
  void cycleSkin();
  // The skin of this file name ("" for the game's own artwork), as a settings
  // dialog chooses it; false (the message shown) when it is refused.
  bool chooseSkin(const QString& name);
  const SkinChoice& skins() const { return skins_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // Ctrl with the wheel zooms; without it, up: undo, down: redo, one move for
  // each notch.
  void wheelEvent(QWheelEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void FormDestroy();
  void createTimers();
  void connectHandlers();
  void keepFocus();
  void layoutWindow();
  // Places the controls for a window of this size, as layoutWindow does for the
  // screen; a board on show is drawn again at its new size.
  void applyLayout(QSize size);
  // Copies picture at its own size to (x, y) of the title image (clipped).
  void drawOnTitle(int x, int y, const QImage& picture);
  void setMovieButtonsEnabled(bool enabled);
  void showErrorBox(const QString& message);
  // The settings in force: sounds, the autopilot's pace, the solver's limits
  // and the pace of its solutions.
  void applySettings(const GameSettings& settings);
  // The side panel's author and title, shrunk or cut in the middle to fit the
  // part of the panel the window shows (main_window/tsokoban_view.cpp).
  void fitCaptions();
  // --- the level browser (main_window/tsokoban_browser.cpp)
  struct ChosenLevel {
    std::string file;
    int number = 0;
    GameSession::LevelOpening how = GameSession::LevelOpening::Play;
  };
  // Shows the browser of file; the level chosen there, if any.
  std::optional<ChosenLevel> browseLevels(const std::string& file, std::optional<int> selected);
  // Opens the level chosen in the chooser's browser, once the session has
  // opened its collection.
  void openChosenLevel();
  // The editor's Play: its level opened as a pasted level, the editor hidden.
  void playFromEditor(const QString& levelText);

  // --- keys for the buttons, the focus and the screen reader
  // (main_window/tsokoban_access.cpp)
  // L, M, T, K and the movie panel's keys; true when the key was one of them.
  bool windowKey(int key);
  // Tab and Shift+Tab walk the panel's controls; Space or Enter presses the
  // one Tab reached, Escape gives the focus back to the board. True when the
  // key did one of these.
  bool focusKey(const QKeyEvent& event);
  void moveFocus(bool backwards);
  void returnFocusToBoard();
  // A control has the focus Tab gave it: the focus stays there.
  bool keyboardFocusHeld() const;
  // The descriptions a screen reader reads, and the movie's step caption.
  void refreshAccess();
  void restoreSkin();
  void applySkin();

  // --- SessionView (main_window/tsokoban_view.cpp)
  void redrawBoard(bool eyesOpen) override;
  void setCounterCaption(Counter which, const std::string& text) override;
  void playUndoSound() override;
  void endTitleAnimation() override;
  std::string choosePackFile() override;
  void showPackTitle(const std::string& title, TextEncoding encoding) override;
  void showPackScreen(bool toggleGamePanel) override;
  void levelStarting() override;
  void levelStarted() override;
  void showLevelNumber(int number) override;
  void showLevelCaptions(const std::string& author, const std::string& title, TextEncoding encoding) override;
  void startClock() override;
  void stopClock() override;
  void showTime(const std::string& text) override;
  void switchPanels(bool movieMode) override;
  void enableMovieButtons(bool enabled) override;
  void startMovieTimer(int intervalMs) override;
  void stopMovieTimer() override;
  void playDoneSound() override;
  bool askToSaveMovie(const SaveQuestion& question) override;
  void showBestSolution(const std::optional<BestCounts>& best) override;
  void showError(const std::string& message) override;
  void showNotice(const std::string& text, NoticeLength length) override;
  void clearNotice() override;
  void showInformation(const std::string& message) override;
  void autopilotPause() override;

  // --- SolverView (main_window/tsokoban_solver.cpp)
  void startSolverTimer() override;
  void stopSolverTimer() override;
  void showSearchProgress(const SearchProgress& progress) override;
  void hideSearchProgress() override;
  void showSolverMessage(const std::string& message) override;
  void playDeadlockSound() override;

  WindowControls controls_;
  std::unique_ptr<GameSession> session_;
  Graphics graphics_;
  WindowLayout layout_;
  std::unique_ptr<BoardRenderer> renderer_;
  std::unique_ptr<SoundEffects> sounds_;
  QTimer* zeittime_ = nullptr;
  QTimer* focusset_ = nullptr;
  QTimer* zwinkern_ = nullptr;
  QTimer* startanim_ = nullptr;
  QTimer* movietimer_ = nullptr;
  QTimer* solvertimer_ = nullptr;
  SolverPanel* solverPanel_ = nullptr;
  NoticeLine* notice_ = nullptr;
  int wheelRest_ = 0;  // of the wheel's turn, less than a notch
  TLevelpac* Levelpac_ = nullptr;
  Tmoviesafe* moviesafe_ = nullptr;
  HelpWindow* helpWindow_ = nullptr;
  SettingsDialog* settingsDialog_ = nullptr;
  AutopilotPause* autopilotPause_ = nullptr;
  GameSettings settings_;
  std::optional<BoardCell> pressedCell_;  // the cell of a left press on the board, until its release
  QString authorText_ = "Zub (QKV)";  // the level's author and title as given (the design's at first)
  QString titleText_ = "--";
  bool compactPanel_ = false;  // the game panel's rows arranged for a short window
  std::optional<ChosenLevel> chosenLevel_;  // chosen in the chooser's browser, not yet opened
  LevelEditorWindow* editor_ = nullptr;
  bool playingEdited_ = false;  // the level being played came from the editor's Play
  int introOffset_ = kTitleStripWidth;  // the start animation's strip, sliding in to 0
  std::mt19937 blinkRandom_{std::random_device{}()};
  QMetaObject::Connection focusConnection_;  // the screen's active-control notification
  bool started_ = false;
  SkinChoice skins_;
  QPointer<QWidget> keyboardFocus_;  // the control Tab gave the focus to
};

}  // namespace kratovan
