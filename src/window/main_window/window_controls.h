// The main window's controls as its design has them: the board, title and side
// images, the hidden key catcher, the game and movie panels and everything on
// them, with their looks, captions and places within their panels. Each control
// carries its given name as its object name (tests and the window find them by
// it). Created once by the main window, which owns them as their parent.
#pragma once

#include <QRect>

class QFrame;
class QLineEdit;
class QWidget;

namespace kratovan {

// The places of the level's author and title on the game panel, as designed
// and in the compact arrangement of a short window.
constexpr QRect kAuthorPlace(19, 486, 94, 25);
constexpr QRect kTitlePlace(2, 536, 129, 25);
constexpr QRect kCompactAuthorPlace(2, 387, 114, 18);
constexpr QRect kCompactTitlePlace(2, 420, 114, 18);

class ImageView;
class TCoolButton;
class TImageButton;
class TSpeedButton;

struct WindowControls {
  // --- on the window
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
  // The level's best solutions in two labelled rows, the fewest moves and the
  // fewest pushes, shown only for a solved level.
  TCoolButton* best = nullptr;
  TCoolButton* bestview = nullptr;
  TCoolButton* bestpushes = nullptr;
  TCoolButton* bestpushesview = nullptr;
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
  // The movie's step and length: "Step 12 of 184".
  TCoolButton* mstep = nullptr;
};

// Creates every control on window; the panels and the side picture start hidden.
WindowControls createControls(QWidget& window);

// Whether a window of this height cuts off the game panel's last rows (the
// author, the title, the best rows): below 600 pixels.
bool needsCompactGamePanel(int windowHeight);
// The game panel's rows below its buttons as designed, or compact: each count
// beside its label, so that all of them stay on screen down to 480 pixels.
void arrangeGamePanel(WindowControls& controls, bool compact);

}  // namespace kratovan
