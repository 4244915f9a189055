// Tsokoban: the main window. It owns the game state, the navigation records, the
// pictures, the renderer and every control, and its event handlers carry the game
// flow. The handlers live in the source files of their subsystems (game flow,
// mouse input and autopilot, movie player, completion, layout); this header is
// the one place that lists them. It is the only place that knows captions, timers
// and pixels; the rules reach it through PlayView. Its state, controls and timers
// are public, as on a designed form, so that window tests drive and observe them.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <random>

#include "game/game_state.h"
#include "game/play_view.h"
#include "navigation/push_planner.h"
#include "navigation/walk_map.h"
#include "ui/board_renderer.h"
#include "ui/graphics.h"
#include "ui/image_view.h"
#include "ui/sound_player.h"

class QFrame;

namespace kratovan {

class TCoolButton;
class TImageButton;
class TSpeedButton;
class TLevelpac;
class Tmoviesafe;
class SoundPlayer;
class HelpWindow;

// Sizes and positions that layoutWindow computes once from the screen.
struct WindowLayout {
  int boardSize = 0;
  int sideWidth = 0;
  std::array<int, 2> sidePictureLeft{};  // indexed by movieMode
  QRect sidePicture;                     // bounds of titel2
  int gamefeldLeft = 0;
  int moviefeldLeft = 0;
  QRect titleImage;  // bounds of titelflaeche
  QRect boardImage;  // bounds of zeichenflaeche
};

// Pure layout arithmetic for a screen of the given size (integer divisions
// truncate toward zero; the side picture's top rounds halves to even).
WindowLayout computeLayout(QSize screen, QSize titlePicture);

class Tsokoban : public QWidget, public PlayView {
  Q_OBJECT

 public:
  // Creates the window and runs FormCreate. soundPlayer may be a test double; by
  // default the Qt Multimedia player is used.
  explicit Tsokoban(std::unique_ptr<SoundPlayer> soundPlayer = nullptr, QWidget* parent = nullptr);
  ~Tsokoban() override;

  // False when the pictures could not be loaded; the message was shown and the
  // program ends without showing the window.
  bool started() const { return started_; }
  // True once the window has begun to close: no further move is made.
  bool closing() const { return closing_; }

  // --- state owned by the window
  GameState state;
  WalkMap walkMap;
  PushPlanner pushPlanner;
  Graphics graphics;
  WindowLayout layout;

  // --- PlayView
  void redrawBoard(bool eyesOpen) override;
  void setCounterCaption(Counter which, const std::string& text) override;
  void completeLevel() override { CompleteLevel(); }
  void playUndoSound() override { PlayUndoSound(); }

  // --- game flow and keyboard (window/game/game_flow.cpp)
  void FormCreate();
  void FormDestroy();
  // key: a Windows virtual key code; sender: this window for real keys, any other
  // object for synthesized ones.
  void FormKeyDown(QObject* sender, quint16& key);
  void StartClick();
  void changeLevelNumber(int delta);
  void plusClick() { changeLevelNumber(1); }
  void minusClick() { changeLevelNumber(-1); }
  void plusplusClick() { changeLevelNumber(10); }
  void minusminusClick() { changeLevelNumber(-10); }
  void playtitelClick();
  void openLevelPack(bool togglePanel);
  // Chooses a pack and reads its header; a read error ends the handler.
  void readPackHeader();
  // Loads the level shown in levelnummer; a read error ends the handler.
  void loadLevel();
  void zeittimeTimer();
  void focussetTimer();
  void keepFocus();
  void zwinkernTimer();
  void HelpClick();
  void helpmovieClick() { HelpClick(); }
  void ExitClick();
  void UndoButtonClick();
  void undoMove();
  // Shows an error of a reader in the application's error box; nothing once the window closes.
  void showError(const QString& message);

  // --- mouse input and autopilot (window/navigation/mouse_input.cpp, autopilot.cpp)
  void FormMouseDown(QObject* sender, Qt::MouseButton button, int x, int y);
  void waitTick(double intervalDays);
  void autoWalk(int x, int y, bool keepBusy);
  void autoPush(int x, int y);

  // --- movies (window/movies/movie_player.cpp, completion.cpp)
  void MovieClick(QObject* sender);
  void LoadClick(QObject* sender);
  void mforward2Click(QObject* sender);
  void mback2Click(QObject* sender);
  void m10forward2Click(QObject* sender);
  void m10back2Click(QObject* sender);
  void mbacktostart2Click(QObject* sender);
  void mplay2Click(QObject* sender);
  void mstop2Click(QObject* sender);
  void movietimerTimer();
  void CompleteLevel();
  void SaveMovie();
  void setMovieButtonsEnabled(bool enabled);

  // --- sounds (window/ui/sound_effects.cpp)
  void PlayUndoSound();
  void PlayDoneSound();

  // --- layout and title screen (window/ui/tsokoban_layout.cpp)
  void layoutWindow();
  void layoutWindowFor(QSize screen);
  void startanimTimer();
  void drawOnTitle(int x, int y, const QImage& picture);
  // The screen size the window and its dialogs are laid out for.
  QSize screenSize() const;

  // --- controls on the window
  ImageView* titel2 = nullptr;
  ImageView* zeichenflaeche = nullptr;
  ImageView* titelflaeche = nullptr;
  QLineEdit* controller = nullptr;
  QFrame* gamefeld = nullptr;
  QFrame* moviefeld = nullptr;
  // --- game panel
  ImageView* playtitel = nullptr;
  TCoolButton* plusplus = nullptr;
  TCoolButton* minusminus = nullptr;
  TCoolButton* levelnummer = nullptr;
  TCoolButton* plus = nullptr;
  TCoolButton* minus = nullptr;
  TImageButton* start = nullptr;
  TImageButton* undobutton = nullptr;
  TImageButton* movie = nullptr;
  TImageButton* levelpack = nullptr;
  TImageButton* help = nullptr;
  TImageButton* exit = nullptr;
  TCoolButton* Steps = nullptr;
  TCoolButton* stepsview = nullptr;
  TCoolButton* Pushes = nullptr;
  TCoolButton* pushesview = nullptr;
  TCoolButton* time1 = nullptr;
  TCoolButton* timeview = nullptr;
  TCoolButton* autor = nullptr;
  TCoolButton* autorname = nullptr;
  TCoolButton* titel = nullptr;
  TCoolButton* titelname = nullptr;
  // --- movie panel
  ImageView* movietitel = nullptr;
  TCoolButton* plusplus2 = nullptr;
  TCoolButton* minusminus2 = nullptr;
  TCoolButton* levelnummer2 = nullptr;
  TCoolButton* plus2 = nullptr;
  TCoolButton* minus2 = nullptr;
  TImageButton* Load = nullptr;
  TImageButton* game = nullptr;
  TImageButton* levelpack2 = nullptr;
  TImageButton* helpmovie = nullptr;
  TImageButton* exit2 = nullptr;
  TSpeedButton* mstop = nullptr;
  TSpeedButton* mplay = nullptr;
  TSpeedButton* mbacktostart = nullptr;
  TSpeedButton* mback = nullptr;
  TSpeedButton* mforward = nullptr;
  TSpeedButton* m10back = nullptr;
  TSpeedButton* m10forward = nullptr;
  TCoolButton* msteps = nullptr;
  TCoolButton* mstepsview = nullptr;
  TCoolButton* mpushes = nullptr;
  TCoolButton* mpushesview = nullptr;
  // --- timers
  QTimer zeittime;
  QTimer focusset;
  QTimer zwinkern;
  QTimer startanim;
  QTimer movietimer;
  // --- dialogs and players, created once
  std::unique_ptr<SoundPlayer> soundplayer;
  TLevelpac* Levelpac = nullptr;
  Tmoviesafe* moviesafe = nullptr;
  HelpWindow* helpWindow = nullptr;
  std::unique_ptr<BoardRenderer> renderer;
  // The help file and its context number.
  QString helpFile = "kratovan.hlp";
  static constexpr int kHelpContext = 1000;
  // The random source of the blink.
  std::mt19937 blinkRandom{std::random_device{}()};

 signals:
  // A key reached FormKeyDown (after translation): for tests and the autopilot.
  void keyHandled(QObject* sender, int key);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createControls();
  void createGamePanel();
  void createMoviePanel();
  void connectHandlers();
  // Runs one event's handler; a read error ends it and is shown in the error box.
  template <typename Handler>
  void runHandler(Handler&& handler);

  QMetaObject::Connection focusConnection_;  // the screen's active-control notification
  bool started_ = false;
  bool closing_ = false;  // the window is closing: the autopilot makes no further move
  friend class TsokobanTestAccess;
};

}  // namespace kratovan
