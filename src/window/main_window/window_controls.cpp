#include "main_window/window_controls.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>

#include "cool_button.h"
#include "image_button.h"
#include "main_window/window_layout.h"
#include "speed_button.h"
#include "ui/button_art.h"
#include "ui/design_fonts.h"
#include "ui/image_view.h"
#include "ui/palette.h"

namespace kratovan {
namespace {

using namespace palette;

// SmallLabel and SmallValue differ from Label and Value only in their font size, 13 instead of 17.
enum class CoolStyle { Label, SmallLabel, Value, SmallValue, LevelNumber, Stepper };

struct CoolButtonPlace {
  TCoolButton* WindowControls::*member;
  const char* name;
  int left, top, width, height;
  const char* caption;  // in English; the marked ones are translated
  CoolStyle style;
};

struct ImageButtonPlace {
  TImageButton* WindowControls::*member;
  const char* name;
  int left, top, width, height;
  const char* word;  // in English, translated
  QColor highlight, pressed, released;
};

// The glyph has its own width because it is smaller than the button: mplay is 66 by 33 with a
// glyph of 18 by 24.
struct SpeedButtonPlace {
  TSpeedButton* WindowControls::*member;
  const char* name;
  int left, top, width, height;
  SpeedSymbol symbol;
  int glyphWidth;
};

constexpr int kGlyphHeight = 24;
// Just tall enough for the lowest row, bestview: 571 + 15 = 586. A row placed lower would be
// clipped by the panel.
constexpr int kGamePanelHeight = 586;
constexpr int kMoviePanelHeight = 595;

using W = WindowControls;

// The captions and button words are translated in this context.
const char* const kContext = "kratovan::WindowControls";

QString translated(const char* text) { return QCoreApplication::translate(kContext, text); }

const CoolButtonPlace kGameCoolButtons[] = {
    {&W::plusplus, "plusplus", 20, 44, 44, 25, "++", CoolStyle::Stepper},
    {&W::minusminus, "minusminus", 67, 44, 44, 25, "- -", CoolStyle::Stepper},
    {&W::levelnummer, "levelnummer", 20, 72, 91, 25, "1", CoolStyle::LevelNumber},
    {&W::plus, "plus", 20, 100, 44, 25, "+", CoolStyle::Stepper},
    {&W::minus, "minus", 67, 100, 44, 25, "-", CoolStyle::Stepper},
    {&W::Steps, "Steps", 20, 316, 93, 25, QT_TRANSLATE_NOOP("kratovan::WindowControls", "Steps"), CoolStyle::Label},
    {&W::stepsview, "stepsview", 22, 336, 89, 29, "0", CoolStyle::Value},
    {&W::Pushes, "Pushes", 20, 366, 93, 25,
     QT_TRANSLATE_NOOP("kratovan::WindowControls", "Pushes"), CoolStyle::Label},
    {&W::pushesview, "pushesview", 22, 386, 89, 29, "0", CoolStyle::Value},
    {&W::time1, "time1", 22, 416, 89, 24, QT_TRANSLATE_NOOP("kratovan::WindowControls", "Time"), CoolStyle::Label},
    {&W::timeview, "timeview", 22, 436, 89, 26, "00:00:00", CoolStyle::Value},
    {&W::autor, "autor", 22, 466, 89, 26, QT_TRANSLATE_NOOP("kratovan::WindowControls", "Level by"), CoolStyle::Label},
    {&W::autorname, "autorname", kAuthorPlace.left(), kAuthorPlace.top(), kAuthorPlace.width(), kAuthorPlace.height(),
     "Zub (QKV)", CoolStyle::SmallValue},
    {&W::titel, "titel", 22, 516, 89, 22, QT_TRANSLATE_NOOP("kratovan::WindowControls", "Title"), CoolStyle::Label},
    {&W::titelname, "titelname", kTitlePlace.left(), kTitlePlace.top(), kTitlePlace.width(), kTitlePlace.height(),
     "--", CoolStyle::SmallValue},
    {&W::best, "best", 2, 557, 86, 15, QT_TRANSLATE_NOOP("kratovan::WindowControls", "Best moves"), CoolStyle::SmallLabel},
    {&W::bestview, "bestview", 88, 557, 41, 15, "", CoolStyle::SmallValue},
    {&W::bestpushes, "bestpushes", 2, 571, 86, 15, QT_TRANSLATE_NOOP("kratovan::WindowControls", "Best pushes"), CoolStyle::SmallLabel},
    {&W::bestpushesview, "bestpushesview", 88, 571, 41, 15, "", CoolStyle::SmallValue},
};

// The rows below the buttons in a window too short for the panel's design,
// whose last rows would lie below the screen: each count beside its label, the
// labels small, so that everything down to the best rows stays on screen in the
// 466 pixels a 480-pixel screen leaves, and within the 116 pixels of the
// panel's width it shows on a 640-pixel one.
const CoolButtonPlace kCompactRows[] = {
    {&W::Steps, "Steps", 2, 306, 60, 22, QT_TRANSLATE_NOOP("kratovan::WindowControls", "Steps"), CoolStyle::SmallLabel},
    {&W::stepsview, "stepsview", 62, 306, 54, 22, "", CoolStyle::Value},
    {&W::Pushes, "Pushes", 2, 328, 60, 22, QT_TRANSLATE_NOOP("kratovan::WindowControls", "Pushes"), CoolStyle::SmallLabel},
    {&W::pushesview, "pushesview", 62, 328, 54, 22, "", CoolStyle::Value},
    {&W::time1, "time1", 2, 350, 40, 22, QT_TRANSLATE_NOOP("kratovan::WindowControls", "Time"), CoolStyle::SmallLabel},
    {&W::timeview, "timeview", 42, 350, 74, 22, "", CoolStyle::SmallValue},
    {&W::autor, "autor", 2, 372, 114, 15, QT_TRANSLATE_NOOP("kratovan::WindowControls", "Level by"), CoolStyle::SmallLabel},
    {&W::autorname, "autorname", kCompactAuthorPlace.left(), kCompactAuthorPlace.top(), kCompactAuthorPlace.width(),
     kCompactAuthorPlace.height(), "", CoolStyle::SmallValue},
    {&W::titel, "titel", 2, 405, 114, 15, QT_TRANSLATE_NOOP("kratovan::WindowControls", "Title"), CoolStyle::SmallLabel},
    {&W::titelname, "titelname", kCompactTitlePlace.left(), kCompactTitlePlace.top(), kCompactTitlePlace.width(),
     kCompactTitlePlace.height(), "", CoolStyle::SmallValue},
    {&W::best, "best", 2, 440, 82, 13, QT_TRANSLATE_NOOP("kratovan::WindowControls", "Best moves"), CoolStyle::SmallLabel},
    {&W::bestview, "bestview", 84, 440, 32, 13, "", CoolStyle::SmallValue},
    {&W::bestpushes, "bestpushes", 2, 453, 82, 13, QT_TRANSLATE_NOOP("kratovan::WindowControls", "Best pushes"), CoolStyle::SmallLabel},
    {&W::bestpushesview, "bestpushesview", 84, 453, 32, 13, "", CoolStyle::SmallValue},
};

const ImageButtonPlace kGameImageButtons[] = {
    {&W::start, "start", 27, 144, 79, 18,
     QT_TRANSLATE_NOOP("kratovan::WindowControls", "START"), kHighlightYellow, kHighlightYellow, kHighlightYellow},
    {&W::undobutton, "undobutton", 32, 172, 69, 18,
     QT_TRANSLATE_NOOP("kratovan::WindowControls", "UNDO"), kHighlightGreen, kHighlightGreen, kHighlightGreen},
    {&W::movie, "movie", 28, 200, 77, 18,
     QT_TRANSLATE_NOOP("kratovan::WindowControls", "MOVIE"), kLightRed, kPaleAzure, kPaleAzure},
    {&W::levelpack, "levelpack", 21, 228, 90, 18,
     QT_TRANSLATE_NOOP("kratovan::WindowControls", "LEVELS"), kHighlightGreen, kHighlightGreen, kHighlightGreen},
    {&W::help, "help", 36, 256, 60, 18,
     QT_TRANSLATE_NOOP("kratovan::WindowControls", "HELP"), kHighlightYellow, kLightRed, kLightRed},
    {&W::exit, "exit", 41, 284, 51, 18,
     QT_TRANSLATE_NOOP("kratovan::WindowControls", "EXIT"), kLightRed, kLightRed, kLightRed},
};

const CoolButtonPlace kMovieCoolButtons[] = {
    {&W::plusplus2, "plusplus2", 20, 44, 44, 25, "++", CoolStyle::Stepper},
    {&W::minusminus2, "minusminus2", 67, 44, 44, 25, "- -", CoolStyle::Stepper},
    {&W::levelnummer2, "levelnummer2", 20, 72, 91, 25, "1", CoolStyle::LevelNumber},
    {&W::plus2, "plus2", 20, 100, 44, 25, "+", CoolStyle::Stepper},
    {&W::minus2, "minus2", 67, 100, 44, 25, "-", CoolStyle::Stepper},
    {&W::msteps, "msteps", 21, 400, 90, 25, QT_TRANSLATE_NOOP("kratovan::WindowControls", "Steps"), CoolStyle::Label},
    {&W::mstepsview, "mstepsview", 22, 420, 89, 26, "0", CoolStyle::Value},
    {&W::mpushes, "mpushes", 21, 450, 90, 25,
     QT_TRANSLATE_NOOP("kratovan::WindowControls", "Pushes"), CoolStyle::Label},
    {&W::mpushesview, "mpushesview", 22, 470, 89, 26, "0", CoolStyle::Value},
    {&W::mstep, "mstep", 2, 502, 121, 25, "", CoolStyle::SmallValue},
};

const ImageButtonPlace kMovieImageButtons[] = {
    {&W::Load, "Load", 34, 144, 64, 18,
     QT_TRANSLATE_NOOP("kratovan::WindowControls", "LOAD"), kHighlightYellow, kHighlightYellow, kHighlightYellow},
    {&W::game, "game", 31, 172, 70, 18,
     QT_TRANSLATE_NOOP("kratovan::WindowControls", "GAME"), kLightRed, kLightRed, kLightRed},
    {&W::levelpack2, "levelpack2", 21, 200, 90, 18,
     QT_TRANSLATE_NOOP("kratovan::WindowControls", "LEVELS"), kHighlightGreen, kHighlightGreen, kHighlightGreen},
    {&W::helpmovie, "helpmovie", 36, 228, 60, 18,
     QT_TRANSLATE_NOOP("kratovan::WindowControls", "HELP"), kHighlightYellow, kLightRed, kHighlightYellow},
    {&W::exit2, "exit2", 41, 256, 51, 18,
     QT_TRANSLATE_NOOP("kratovan::WindowControls", "EXIT"), kLightRed, kLightRed, kLightRed},
};

// The buttons form a gapless block from 17 to 116: 33 + 66, then 33 + 33 + 33, then 49 + 50 wide.
// Changing one width means shifting its neighbours. The block ends at 358 + 33 = 391, above msteps
// at 400.
const SpeedButtonPlace kSpeedButtons[] = {
    {&W::mstop, "mstop", 17, 292, 33, 33, SpeedSymbol::Stop, 18},
    {&W::mplay, "mplay", 50, 292, 66, 33, SpeedSymbol::Play, 18},
    {&W::mbacktostart, "mbacktostart", 17, 325, 33, 33, SpeedSymbol::BackToStart, 18},
    {&W::mback, "mback", 50, 325, 33, 33, SpeedSymbol::Back, 18},
    {&W::mforward, "mforward", 83, 325, 33, 33, SpeedSymbol::Forward, 18},
    {&W::m10back, "m10back", 17, 358, 49, 33, SpeedSymbol::TenBack, 28},
    {&W::m10forward, "m10forward", 66, 358, 50, 33, SpeedSymbol::TenForward, 28},
};

// All four parameters have the same type, so arguments in the wrong order compile without
// complaint.
void setColours(TCoolButton& button, const QColor& front, const QColor& back, const QColor& pressed,
                const QColor& shadow) {
  button.setFarbevor(front);
  button.setFarbehin(back);
  button.setFarbepressed(pressed);
  button.setFarbeSchatten(shadow);
}

// The four styles of colour buttons; captions and read-outs are disabled.
void applyStyle(TCoolButton& button, CoolStyle style) {
  // There is no default branch, so a compiler can warn when a new style is not handled here.
  switch (style) {
    case CoolStyle::Label:
    case CoolStyle::SmallLabel:
      setColours(button, kAqua, kPanelNavy, kAqua, Qt::black);
      button.setFont(arialBold(style == CoolStyle::SmallLabel ? 13 : 17));
      button.setEnabled(false);
      break;
    case CoolStyle::Value:
    case CoolStyle::SmallValue:
      setColours(button, kTeal, kPanelNavy, kAqua, Qt::black);
      button.setFont(arialBold(style == CoolStyle::SmallValue ? 13 : 17));
      button.setEnabled(false);
      break;
    // Unlike the other read-outs the level number stays enabled, and it shares the steppers'
    // background colour.
    case CoolStyle::LevelNumber:
      setColours(button, kTeal, kButtonNavy, kAqua, Qt::black);
      button.setFont(arialBold(25));
      break;
    case CoolStyle::Stepper:
      setColours(button, kYellow, kButtonNavy, Qt::white, kGreen);
      button.setFont(arialBold(23));
      break;
  }
}

// Returns the pointer with its own type, so a control can be created, named and assigned in one
// expression without a cast.
template <typename Control>
Control* named(Control* control, const char* name) {
  control->setObjectName(name);
  return control;
}

// The left edge is 0 here because the real one depends on the screen size, which computeLayout
// works with.
QFrame* makePanel(QWidget& window, const char* name, int width, int height) {
  auto* panel = named(new QFrame(&window), name);
  panel->setFrameShape(QFrame::NoFrame);
  // Without this a child widget does not paint its palette's background, and the window would show
  // through.
  panel->setAutoFillBackground(true);
  QPalette colours = panel->palette();
  colours.setColor(QPalette::Window, kPanelNavy);
  panel->setPalette(colours);
  panel->setGeometry(0, kPanelTop, width, height);
  // An explicitly hidden child stays hidden when its window is shown, so a panel appears only when
  // it is shown itself.
  panel->hide();
  return panel;
}

ImageView* makePanelTitle(QWidget* panel, const char* name, const char* word, QRect bounds) {
  auto* title = named(new ImageView(panel), name);
  title->setGeometry(bounds);
  title->setPicture(panelTitlePicture(translated(word), bounds.size()));
  return title;
}

template <typename Places>
void createCoolButtons(WindowControls& controls, QWidget* panel, const Places& places) {
  for (const CoolButtonPlace& place : places) {
    auto* button = named(new TCoolButton(panel), place.name);
    button->setGeometry(place.left, place.top, place.width, place.height);
    button->setText(translated(place.caption));
    applyStyle(*button, place.style);
    controls.*place.member = button;
  }
}

template <typename Places>
void createImageButtons(WindowControls& controls, QWidget* panel, const Places& places) {
  for (const ImageButtonPlace& place : places) {
    auto* button = named(new TImageButton(panel), place.name);
    // A longer word in another language widens its button about the same
    // centre, so that its letters keep the size of the design's.
    const QString word = translated(place.word);
    const QSize size(wordButtonWidth(word, QSize(place.width, place.height)), place.height);
    const WordButtonPictures pictures =
        wordButtonPictures(word, size, place.highlight, place.pressed, place.released);
    button->move(place.left - (size.width() - place.width) / 2, place.top);
    button->setBrushColor(kPanelNavy);
    button->setBitmap(pictures.normal);
    button->setBitmapOver(pictures.over);
    button->setBitmapDown(pictures.down);
    button->setBitmapUp(pictures.up);
    controls.*place.member = button;
  }
}

// Reads its table directly instead of taking it as a parameter, as only the movie panel has such
// buttons.
void createSpeedButtons(WindowControls& controls, QWidget* panel) {
  for (const SpeedButtonPlace& place : kSpeedButtons) {
    auto* button = named(new TSpeedButton(panel), place.name);
    button->setGeometry(place.left, place.top, place.width, place.height);
    button->setGlyph(speedButtonGlyph(place.symbol, QSize(place.glyphWidth, kGlyphHeight)));
    controls.*place.member = button;
  }
}

// Places the buttons of places by their bounds and style, keeping their captions.
template <typename Places>
void replace(WindowControls& controls, const Places& places) {
  for (const CoolButtonPlace& place : places) {
    TCoolButton* button = controls.*place.member;
    button->setGeometry(place.left, place.top, place.width, place.height);
    applyStyle(*button, place.style);
  }
}

}  // namespace

bool needsCompactGamePanel(int windowHeight) { return windowHeight < kPanelTop + kGamePanelHeight; }

void arrangeGamePanel(WindowControls& controls, bool compact) {
  replace(controls, kGameCoolButtons);
  if (compact) replace(controls, kCompactRows);
}

WindowControls createControls(QWidget& window) {
  WindowControls c;
  c.titel2 = named(new ImageView(&window), "titel2");
  c.titel2->setStretch(true);
  c.titel2->hide();
  c.zeichenflaeche = named(new ImageView(&window), "zeichenflaeche");
  c.titelflaeche = named(new ImageView(&window), "titelflaeche");
  c.titelflaeche->setAutoSize(true);
  c.controller = named(new QLineEdit("controller", &window), "controller");
  c.controller->setGeometry(264, -50, 121, 24);
  c.controller->setFont(systemFont());
  c.gamefeld = makePanel(window, "gamefeld", kGamePanelWidth, kGamePanelHeight);
  c.moviefeld = makePanel(window, "moviefeld", kMoviePanelWidth, kMoviePanelHeight);

  c.playtitel = makePanelTitle(c.gamefeld, "playtitel", "GAME", {19, 4, 94, 25});
  createCoolButtons(c, c.gamefeld, kGameCoolButtons);
  for (TCoolButton* best : {c.best, c.bestview, c.bestpushes, c.bestpushesview}) best->hide();
  createImageButtons(c, c.gamefeld, kGameImageButtons);

  c.movietitel = makePanelTitle(c.moviefeld, "movietitel", "MOVIE", {16, 4, 101, 23});
  createCoolButtons(c, c.moviefeld, kMovieCoolButtons);
  createImageButtons(c, c.moviefeld, kMovieImageButtons);
  createSpeedButtons(c, c.moviefeld);
  return c;
}

}  // namespace kratovan
