// The main window's controls, their look and bindings, the layout computed once
// from the screen, and the title screen's start animation.
#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QScreen>
#include <cmath>

#include "cool_button.h"
#include "image_button.h"
#include "speed_button.h"
#include "ui/button_art.h"
#include "ui/design_fonts.h"
#include "ui/tsokoban.h"

namespace kratovan {
namespace {

// Builds the controls from tables of fixed places and fits the size-dependent parts to the screen.
// Each table row names the window's field that receives the new button, so createControls must run
// before anything uses those pointers. layoutWindowFor then places the panels and images from
// computeLayout's result; it needs the pictures in graphics, because the title picture's size
// enters the calculation. It also sets introOffset, which startanimTimer counts down while drawing
// the strip onto the title picture.
const QColor kPanelNavy(0, 0, 64);
const QColor kButtonNavy(0, 0, 106);
const QColor kAqua(0, 255, 255);
const QColor kTeal(0, 128, 128);
const QColor kYellow(255, 255, 0);
const QColor kGreen(0, 128, 0);

const QColor kHighlightYellow(214, 214, 0);
const QColor kHighlightGreen(0, 206, 99);
const QColor kLightRed(255, 107, 107);
const QColor kPaleAzure(121, 185, 255);

// The style decides colours, font and use: applyStyle disables Label and Value, while LevelNumber
// and Stepper stay clickable.
enum class CoolStyle { Label, Value, LevelNumber, Stepper };

// One row of a button table. The position is relative to the panel, not to the window, and member
// is the field that will point to the button.
struct CoolButtonPlace {
  TCoolButton* Tsokoban::*member;
  int left, top, width, height;
  const char* caption;
  CoolStyle style;
};

// Width and height give the size of the drawn pictures; the button itself is only moved to left
// and top. The three colours go to wordButtonPictures.
struct ImageButtonPlace {
  TImageButton* Tsokoban::*member;
  int left, top, width, height;
  const char* word;
  QColor highlight, pressed, released;
};

// glyphWidth is separate from the button's width: mplay is 66 wide, yet its glyph is 18, like that
// of the 33 wide buttons.
struct SpeedButtonPlace {
  TSpeedButton* Tsokoban::*member;
  int left, top, width, height;
  SpeedSymbol symbol;
  int glyphWidth;
};

constexpr int kGlyphHeight = 24;

// Two steppers of 44 with a gap of 3 make 91, the width of levelnummer between them, so these
// widths change together. The captions are only the starting texts.
const CoolButtonPlace kGameCoolButtons[] = {
    {&Tsokoban::plusplus, 20, 44, 44, 25, "++", CoolStyle::Stepper},
    {&Tsokoban::minusminus, 67, 44, 44, 25, "- -", CoolStyle::Stepper},
    {&Tsokoban::levelnummer, 20, 72, 91, 25, "1", CoolStyle::LevelNumber},
    {&Tsokoban::plus, 20, 100, 44, 25, "+", CoolStyle::Stepper},
    {&Tsokoban::minus, 67, 100, 44, 25, "-", CoolStyle::Stepper},
    {&Tsokoban::Steps, 20, 316, 93, 25, "Steps", CoolStyle::Label},
    {&Tsokoban::stepsview, 22, 336, 89, 29, "0", CoolStyle::Value},
    {&Tsokoban::Pushes, 20, 366, 93, 25, "Pushes", CoolStyle::Label},
    {&Tsokoban::pushesview, 22, 386, 89, 29, "0", CoolStyle::Value},
    {&Tsokoban::time1, 22, 416, 89, 24, "Time", CoolStyle::Label},
    {&Tsokoban::timeview, 22, 436, 89, 26, "00:00:00", CoolStyle::Value},
    {&Tsokoban::autor, 22, 466, 89, 26, "Level by", CoolStyle::Label},
    {&Tsokoban::autorname, 19, 486, 94, 25, "Zub (QKV)", CoolStyle::Value},
    {&Tsokoban::titel, 22, 516, 89, 22, "Title", CoolStyle::Label},
    {&Tsokoban::titelname, 2, 536, 129, 25, "--", CoolStyle::Value},
};

// The rows are 28 apart, and each button is centred near x = 66 (27 + 79 / 2, 21 + 90 / 2), so a
// new width needs a new left as well.
const ImageButtonPlace kGameImageButtons[] = {
    {&Tsokoban::start, 27, 144, 79, 18, "START", kHighlightYellow, kHighlightYellow, kHighlightYellow},
    {&Tsokoban::undobutton, 32, 172, 69, 18, "UNDO", kHighlightGreen, kHighlightGreen, kHighlightGreen},
    {&Tsokoban::movie, 28, 200, 77, 18, "MOVIE", kLightRed, kPaleAzure, kPaleAzure},
    {&Tsokoban::levelpack, 21, 228, 90, 18, "LEVELS", kHighlightGreen, kHighlightGreen, kHighlightGreen},
    {&Tsokoban::help, 36, 256, 60, 18, "HELP", kHighlightYellow, kLightRed, kLightRed},
    {&Tsokoban::exit, 41, 284, 51, 18, "EXIT", kLightRed, kLightRed, kLightRed},
};

// The first five rows have the same places as in kGameCoolButtons, so the level controls sit alike
// in both panels.
const CoolButtonPlace kMovieCoolButtons[] = {
    {&Tsokoban::plusplus2, 20, 44, 44, 25, "++", CoolStyle::Stepper},
    {&Tsokoban::minusminus2, 67, 44, 44, 25, "- -", CoolStyle::Stepper},
    {&Tsokoban::levelnummer2, 20, 72, 91, 25, "1", CoolStyle::LevelNumber},
    {&Tsokoban::plus2, 20, 100, 44, 25, "+", CoolStyle::Stepper},
    {&Tsokoban::minus2, 67, 100, 44, 25, "-", CoolStyle::Stepper},
    {&Tsokoban::msteps, 21, 400, 90, 25, "Steps", CoolStyle::Label},
    {&Tsokoban::mstepsview, 22, 420, 89, 26, "0", CoolStyle::Value},
    {&Tsokoban::mpushes, 21, 450, 90, 25, "Pushes", CoolStyle::Label},
    {&Tsokoban::mpushesview, 22, 470, 89, 26, "0", CoolStyle::Value},
};

const ImageButtonPlace kMovieImageButtons[] = {
    {&Tsokoban::Load, 34, 144, 64, 18, "LOAD", kHighlightYellow, kHighlightYellow, kHighlightYellow},
    {&Tsokoban::game, 31, 172, 70, 18, "GAME", kLightRed, kLightRed, kLightRed},
    {&Tsokoban::levelpack2, 21, 200, 90, 18, "LEVELS", kHighlightGreen, kHighlightGreen, kHighlightGreen},
    {&Tsokoban::helpmovie, 36, 228, 60, 18, "HELP", kHighlightYellow, kLightRed, kHighlightYellow},
    {&Tsokoban::exit2, 41, 256, 51, 18, "EXIT", kLightRed, kLightRed, kLightRed},
};

// The buttons touch without gaps: rows start at 292, 325 and 358, and each row spans x = 17 to 116
// (33 + 66, 3 * 33, 49 + 50).
const SpeedButtonPlace kSpeedButtons[] = {
    {&Tsokoban::mstop, 17, 292, 33, 33, SpeedSymbol::Stop, 18},
    {&Tsokoban::mplay, 50, 292, 66, 33, SpeedSymbol::Play, 18},
    {&Tsokoban::mbacktostart, 17, 325, 33, 33, SpeedSymbol::BackToStart, 18},
    {&Tsokoban::mback, 50, 325, 33, 33, SpeedSymbol::Back, 18},
    {&Tsokoban::mforward, 83, 325, 33, 33, SpeedSymbol::Forward, 18},
    {&Tsokoban::m10back, 17, 358, 49, 33, SpeedSymbol::TenBack, 28},
    {&Tsokoban::m10forward, 66, 358, 50, 33, SpeedSymbol::TenForward, 28},
};

// smallValue counts only for Value, where it picks font size 13 instead of 17; the other styles
// ignore it.
void applyStyle(TCoolButton& button, CoolStyle style, bool smallValue) {
  switch (style) {
    case CoolStyle::Label:
      button.setFarbevor(kAqua), button.setFarbehin(kPanelNavy), button.setFarbepressed(kAqua);
      button.setFarbeSchatten(Qt::black);
      button.setFont(arialBold(17));
      button.setEnabled(false);
      break;
    case CoolStyle::Value:
      button.setFarbevor(kTeal), button.setFarbehin(kPanelNavy), button.setFarbepressed(kAqua);
      button.setFarbeSchatten(Qt::black);
      button.setFont(arialBold(smallValue ? 13 : 17));
      button.setEnabled(false);
      break;
    case CoolStyle::LevelNumber:
      button.setFarbevor(kTeal), button.setFarbehin(kButtonNavy), button.setFarbepressed(kAqua);
      button.setFarbeSchatten(Qt::black);
      button.setFont(arialBold(25));
      break;
    case CoolStyle::Stepper:
      button.setFarbevor(kYellow), button.setFarbehin(kButtonNavy), button.setFarbepressed(Qt::white);
      button.setFarbeSchatten(kGreen);
      button.setFont(arialBold(23));
      break;
  }
}

// The parent owns the panel. The background must be filled explicitly, or the black window would
// show through a frame without a border. The x of 0 is provisional until layoutWindowFor moves the
// panel; the size stays, and the panel starts hidden.
QFrame* makePanel(QWidget* parent, int width, int height) {
  auto* panel = new QFrame(parent);
  panel->setFrameShape(QFrame::NoFrame);
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, kPanelNavy);
  panel->setPalette(palette);
  panel->setGeometry(0, 14, width, height);
  panel->hide();
  return panel;
}

}  // namespace

// For a screen of 800 x 600: boardSize 555, sideWidth 122, side picture 110 x 554 at top 23,
// gamefeldLeft 674, moviefeldLeft -1, board at (122, 22).
WindowLayout computeLayout(QSize screen, QSize titlePicture) {
  WindowLayout l;
  const int h = screen.height();
  const int w = screen.width();
  l.boardSize = h - 45;
  l.sideWidth = (w - l.boardSize) / 2;
  int sideW = l.sideWidth - 12;
  // Multiplying first keeps the 119:600 proportion: 110 gives 554, whereas 600 / 119 truncated to
  // 5 would give 550.
  int sideH = sideW * 600 / 119;
  l.sidePictureLeft = {0, w - sideW};
  int sideTop = 0;
  // On wide screens the height is the limit, so the width follows from it: 1920 x 1080 would need
  // a height of 2168, and the picture becomes 214 x 1080.
  if (h < sideH) {
    sideH = h;
    sideW = h * 119 / 600;
  } else {
    // Dividing by 2.0 keeps the half for the rounding: a difference of 45 gives 22, one of 47
    // gives 24.
    sideTop = static_cast<int>(std::nearbyint((h - sideH) / 2.0));  // halves to even
  }
  l.sidePicture = QRect(l.sidePictureLeft[0], sideTop, sideW, sideH);
  // 130 here and 125 below are the panel widths that createControls passes to makePanel; they must
  // agree, or the panels sit off centre. A side narrower than its panel makes the bracket
  // negative, which shifts the panel outward.
  l.gamefeldLeft = w - 130 - (l.sideWidth - 130) / 2;
  l.moviefeldLeft = (l.sideWidth - 125) / 2;
  l.titleImage = QRect((w - titlePicture.width()) / 2, (h - titlePicture.height()) / 2,
                       titlePicture.width(), titlePicture.height());
  l.boardImage = QRect((w - l.boardSize) / 2, (h - l.boardSize) / 2, l.boardSize, l.boardSize);
  return l;
}

// Siblings created later lie on top: the title image over the board image, and the panels over
// both. The panels must exist before their contents are created.
void Tsokoban::createControls() {
  titel2 = new ImageView(this);
  titel2->setStretch(true);
  titel2->hide();
  zeichenflaeche = new ImageView(this);
  titelflaeche = new ImageView(this);
  titelflaeche->setAutoSize(true);
  controller = new QLineEdit("controller", this);
  // With a top of -50 and a height of 24 the edit lies above the window's edge: out of sight, but
  // still able to hold the focus, which a hidden widget could not.
  controller->setGeometry(264, -50, 121, 24);
  controller->setFont(systemFont());
  gamefeld = makePanel(this, 130, 586);
  moviefeld = makePanel(this, 125, 595);
  createGamePanel();
  createMoviePanel();
}

namespace {

// A template, so that the array arrives with its length and the range loop works on tables of
// different sizes.
template <typename Places>
void createCoolButtons(Tsokoban& window, QWidget* panel, const Places& places) {
  for (const CoolButtonPlace& place : places) {
    auto* button = new TCoolButton(panel);
    button->setGeometry(place.left, place.top, place.width, place.height);
    button->setText(place.caption);
    // Only these two Value rows get the smaller font; they are recognised by their field, not by
    // their caption.
    const bool small = place.member == &Tsokoban::autorname || place.member == &Tsokoban::titelname;
    applyStyle(*button, place.style, small);
    window.*place.member = button;
  }
}

template <typename Places>
void createImageButtons(Tsokoban& window, QWidget* panel, const Places& places) {
  for (const ImageButtonPlace& place : places) {
    auto* button = new TImageButton(panel);
    const WordButtonPictures pictures = wordButtonPictures(
        place.word, QSize(place.width, place.height), place.highlight, place.pressed, place.released);
    button->move(place.left, place.top);
    button->setBrushColor(kPanelNavy);
    button->setBitmap(pictures.normal);
    button->setBitmapOver(pictures.over);
    button->setBitmapDown(pictures.down);
    button->setBitmapUp(pictures.up);
    window.*place.member = button;
  }
}

}  // namespace

void Tsokoban::createGamePanel() {
  playtitel = new ImageView(gamefeld);
  playtitel->setGeometry(19, 4, 94, 25);
  playtitel->setPicture(panelTitlePicture("GAME", QSize(94, 25)));
  createCoolButtons(*this, gamefeld, kGameCoolButtons);
  createImageButtons(*this, gamefeld, kGameImageButtons);
}

// Only this panel has speed buttons, so their loop stands here and not in a shared helper.
void Tsokoban::createMoviePanel() {
  movietitel = new ImageView(moviefeld);
  movietitel->setGeometry(16, 4, 101, 23);
  movietitel->setPicture(panelTitlePicture("MOVIE", QSize(101, 23)));
  createCoolButtons(*this, moviefeld, kMovieCoolButtons);
  createImageButtons(*this, moviefeld, kMovieImageButtons);
  for (const SpeedButtonPlace& place : kSpeedButtons) {
    auto* button = new TSpeedButton(moviefeld);
    button->setGeometry(place.left, place.top, place.width, place.height);
    button->setGlyph(speedButtonGlyph(place.symbol, QSize(place.glyphWidth, kGlyphHeight)));
    this->*place.member = button;
  }
}

QSize Tsokoban::screenSize() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen, 800 x 600 keeps the layout usable. geometry() is the full screen, including
  // areas that the desktop reserves for its bars.
  return screen ? screen->geometry().size() : QSize(800, 600);
}

void Tsokoban::layoutWindow() { layoutWindowFor(screenSize()); }

// Also restarts the intro and resets the two mode flags, so calling it during play does more than
// move controls.
void Tsokoban::layoutWindowFor(QSize screen) {
  setGeometry(0, 0, screen.width(), screen.height());
  layout = computeLayout(screen, graphics.titlePicture.size());
  titel2->setGeometry(layout.sidePicture);
  titel2->setPicture(graphics.sidePicture);
  gamefeld->move(layout.gamefeldLeft, 14);
  moviefeld->move(layout.moviefeldLeft, 14);
  state.introOffset = 640;
  state.gameActive = true;
  state.moviePlaying = false;
  titelflaeche->setGeometry(layout.titleImage);
  zeichenflaeche->setGeometry(layout.boardImage);
  titelflaeche->setPicture(graphics.titlePicture);
}

void Tsokoban::startanimTimer() {
  // The offset falls from 640 by 4 per tick, so 160 ticks draw the strip, from x = -636 to x = 0;
  // the next tick stops the timer.
  if (state.introOffset <= 0) {
    startanim.stop();
    return;
  }
  state.introOffset -= 4;
  drawOnTitle(-state.introOffset, 0, graphics.introStrip);
}

void Tsokoban::drawOnTitle(int x, int y, const QImage& picture) {
  // A reference to the view's own picture: the drawing stays in it, and each tick paints over the
  // last. update() is needed because painting into an image does not repaint the widget.
  QImage& title = titelflaeche->picture();
  if (title.isNull()) return;
  QPainter painter(&title);
  // Source mode replaces the pixels, transparency included, instead of blending, so the strip's
  // previous position cannot shine through.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(x, y, picture);
  painter.end();
  titelflaeche->update();
}

}  // namespace kratovan
