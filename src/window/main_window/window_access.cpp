#include "main_window/window_access.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLineEdit>

#include "cool_button.h"
#include "game/level_shape.h"
#include "image_button.h"
#include "speed_button.h"
#include "ui/design_fonts.h"
#include "ui/image_view.h"

namespace kratovan {
namespace {

QString tr(const char* text) { return QCoreApplication::translate("WindowAccess", text); }

// Every control with its name and, for what can be pressed, its tooltip; the
// game panel's buttons first, then the movie panel's, in Tab's order.
struct Entry {
  const char* name;
  const char* tooltip;
};

// The entries in the order of kControls below.
const Entry kEntries[] = {
    // game panel, in Tab's order
    {QT_TRANSLATE_NOOP("WindowAccess", "Level number up by ten"),
     QT_TRANSLATE_NOOP("WindowAccess", "++: the level number up by ten, without starting the level (Shift+keypad +)")},
    {QT_TRANSLATE_NOOP("WindowAccess", "Level number down by ten"),
     QT_TRANSLATE_NOOP("WindowAccess", "- -: the level number down by ten, without starting the level (Shift+keypad -)")},
    {QT_TRANSLATE_NOOP("WindowAccess", "Level number"),
     QT_TRANSLATE_NOOP("WindowAccess", "Level number: start the level shown (Enter)")},
    {QT_TRANSLATE_NOOP("WindowAccess", "Level number up"),
     QT_TRANSLATE_NOOP("WindowAccess", "+: the level number up by one, without starting the level (keypad +)")},
    {QT_TRANSLATE_NOOP("WindowAccess", "Level number down"),
     QT_TRANSLATE_NOOP("WindowAccess", "-: the level number down by one, without starting the level (keypad -)")},
    {QT_TRANSLATE_NOOP("WindowAccess", "Start"),
     QT_TRANSLATE_NOOP("WindowAccess", "START: start the level shown again (Enter)")},
    {QT_TRANSLATE_NOOP("WindowAccess", "Undo"),
     QT_TRANSLATE_NOOP("WindowAccess", "UNDO: take back a move (Backspace or Ctrl+Z)")},
    {QT_TRANSLATE_NOOP("WindowAccess", "Movie"),
     QT_TRANSLATE_NOOP("WindowAccess", "MOVIE: the movie panel, which replays the level's solution (M)")},
    {QT_TRANSLATE_NOOP("WindowAccess", "Levels"),
     QT_TRANSLATE_NOOP("WindowAccess", "LEVELS: choose another level collection (L)")},
    {QT_TRANSLATE_NOOP("WindowAccess", "Help"), QT_TRANSLATE_NOOP("WindowAccess", "HELP: how to play (F1)")},
    {QT_TRANSLATE_NOOP("WindowAccess", "Exit"), QT_TRANSLATE_NOOP("WindowAccess", "EXIT: end the game (Ctrl+Q)")},
    // movie panel, in Tab's order
    {QT_TRANSLATE_NOOP("WindowAccess", "Movie: level number up by ten"),
     QT_TRANSLATE_NOOP("WindowAccess", "++: the level number up by ten, without loading its movie (Shift+keypad +)")},
    {QT_TRANSLATE_NOOP("WindowAccess", "Movie: level number down by ten"),
     QT_TRANSLATE_NOOP("WindowAccess", "- -: the level number down by ten, without loading its movie (Shift+keypad -)")},
    {QT_TRANSLATE_NOOP("WindowAccess", "Movie: level number"),
     QT_TRANSLATE_NOOP("WindowAccess", "Level number: load the movie of the level shown (Enter)")},
    {QT_TRANSLATE_NOOP("WindowAccess", "Movie: level number up"),
     QT_TRANSLATE_NOOP("WindowAccess", "+: the level number up by one, without loading its movie (keypad +)")},
    {QT_TRANSLATE_NOOP("WindowAccess", "Movie: level number down"),
     QT_TRANSLATE_NOOP("WindowAccess", "-: the level number down by one, without loading its movie (keypad -)")},
    {QT_TRANSLATE_NOOP("WindowAccess", "Load"),
     QT_TRANSLATE_NOOP("WindowAccess", "LOAD: load the movie of the level shown (Enter)")},
    {QT_TRANSLATE_NOOP("WindowAccess", "Game"), QT_TRANSLATE_NOOP("WindowAccess", "GAME: back to the game panel (M)")},
    {QT_TRANSLATE_NOOP("WindowAccess", "Movie: levels"),
     QT_TRANSLATE_NOOP("WindowAccess", "LEVELS: choose another level collection (L)")},
    {QT_TRANSLATE_NOOP("WindowAccess", "Movie: help"), QT_TRANSLATE_NOOP("WindowAccess", "HELP: how to play (F1)")},
    {QT_TRANSLATE_NOOP("WindowAccess", "Movie: exit"), QT_TRANSLATE_NOOP("WindowAccess", "EXIT: end the game (Ctrl+Q)")},
    {QT_TRANSLATE_NOOP("WindowAccess", "Stop"), QT_TRANSLATE_NOOP("WindowAccess", "Stop the movie (Space while it plays)")},
    {QT_TRANSLATE_NOOP("WindowAccess", "Play"),
     QT_TRANSLATE_NOOP("WindowAccess", "Play the movie; press again to play faster (Space)")},
    {QT_TRANSLATE_NOOP("WindowAccess", "Back to the start"),
     QT_TRANSLATE_NOOP("WindowAccess", "Back to the start of the movie (R)")},
    {QT_TRANSLATE_NOOP("WindowAccess", "Step back"), QT_TRANSLATE_NOOP("WindowAccess", "One step back (comma)")},
    {QT_TRANSLATE_NOOP("WindowAccess", "Step forward"), QT_TRANSLATE_NOOP("WindowAccess", "One step forward (period)")},
    {QT_TRANSLATE_NOOP("WindowAccess", "Ten steps back"),
     QT_TRANSLATE_NOOP("WindowAccess", "Ten steps back (Shift+comma)")},
    {QT_TRANSLATE_NOOP("WindowAccess", "Ten steps forward"),
     QT_TRANSLATE_NOOP("WindowAccess", "Ten steps forward (Shift+period)")},
    // captions, read-outs and pictures: a name, no tooltip
    {QT_TRANSLATE_NOOP("WindowAccess", "Board"), nullptr},
    {QT_TRANSLATE_NOOP("WindowAccess", "Board picture"), nullptr},
    {QT_TRANSLATE_NOOP("WindowAccess", "Title picture"), nullptr},
    {QT_TRANSLATE_NOOP("WindowAccess", "Side picture"), nullptr},
    {QT_TRANSLATE_NOOP("WindowAccess", "Game panel"), nullptr},
    {QT_TRANSLATE_NOOP("WindowAccess", "Movie panel"), nullptr},
    {QT_TRANSLATE_NOOP("WindowAccess", "Game panel title"), nullptr},
    {QT_TRANSLATE_NOOP("WindowAccess", "Movie panel title"), nullptr},
    {QT_TRANSLATE_NOOP("WindowAccess", "Steps caption"), nullptr},
    {QT_TRANSLATE_NOOP("WindowAccess", "Steps"), nullptr},
    {QT_TRANSLATE_NOOP("WindowAccess", "Pushes caption"), nullptr},
    {QT_TRANSLATE_NOOP("WindowAccess", "Pushes"), nullptr},
    {QT_TRANSLATE_NOOP("WindowAccess", "Time caption"), nullptr},
    {QT_TRANSLATE_NOOP("WindowAccess", "Time"), nullptr},
    {QT_TRANSLATE_NOOP("WindowAccess", "Level by caption"), nullptr},
    {QT_TRANSLATE_NOOP("WindowAccess", "Level by"), nullptr},
    {QT_TRANSLATE_NOOP("WindowAccess", "Title caption"), nullptr},
    {QT_TRANSLATE_NOOP("WindowAccess", "Title"), nullptr},
    {QT_TRANSLATE_NOOP("WindowAccess", "Best moves caption"), nullptr},
    {QT_TRANSLATE_NOOP("WindowAccess", "Best moves"), nullptr},
    {QT_TRANSLATE_NOOP("WindowAccess", "Movie steps caption"), nullptr},
    {QT_TRANSLATE_NOOP("WindowAccess", "Movie steps"), nullptr},
    {QT_TRANSLATE_NOOP("WindowAccess", "Movie pushes caption"), nullptr},
    {QT_TRANSLATE_NOOP("WindowAccess", "Movie pushes"), nullptr},
    {QT_TRANSLATE_NOOP("WindowAccess", "Movie step"), nullptr},
    {QT_TRANSLATE_NOOP("WindowAccess", "Best pushes caption"), nullptr},
    {QT_TRANSLATE_NOOP("WindowAccess", "Best pushes"), nullptr},
};

constexpr int kGameButtons = 11;
constexpr int kMovieButtons = 17;

// The controls of kEntries, in the same order.
std::vector<QWidget*> allControls(const WindowControls& c) {
  return {c.plusplus,   c.minusminus,  c.levelnummer,  c.plus,        c.minus,     c.start,      c.undobutton,
          c.movie,      c.levelpack,   c.help,         c.exit,        c.plusplus2, c.minusminus2, c.levelnummer2,
          c.plus2,      c.minus2,      c.Load,         c.game,        c.levelpack2, c.helpmovie,  c.exit2,
          c.mstop,      c.mplay,       c.mbacktostart, c.mback,       c.mforward,  c.m10back,    c.m10forward,
          c.controller, c.zeichenflaeche, c.titelflaeche, c.titel2,   c.gamefeld,  c.moviefeld,  c.playtitel,
          c.movietitel, c.Steps,       c.stepsview,    c.Pushes,      c.pushesview, c.time1,     c.timeview,
          c.autor,      c.autorname,   c.titel,        c.titelname,   c.best,      c.bestview,   c.msteps,
          c.mstepsview, c.mpushes,     c.mpushesview,  c.mstep,       c.bestpushes, c.bestpushesview};
}

// A run of n cells of one kind, in words.
QString run(int n, const char* one, const char* many) {
  return n == 1 ? tr(one) : tr(many).arg(n);
}

QString cellRun(std::uint8_t code, bool outside, int n) {
  if (outside) return run(n, QT_TRANSLATE_NOOP("WindowAccess", "outside"), QT_TRANSLATE_NOOP("WindowAccess", "%1 outside"));
  switch (code) {
    case CellWall: return run(n, QT_TRANSLATE_NOOP("WindowAccess", "wall"), QT_TRANSLATE_NOOP("WindowAccess", "%1 walls"));
    case CellBox: return run(n, QT_TRANSLATE_NOOP("WindowAccess", "box"), QT_TRANSLATE_NOOP("WindowAccess", "%1 boxes"));
    case CellGoal: return run(n, QT_TRANSLATE_NOOP("WindowAccess", "goal"), QT_TRANSLATE_NOOP("WindowAccess", "%1 goals"));
    case CellBoxOnGoal:
      return run(n, QT_TRANSLATE_NOOP("WindowAccess", "box on a goal"), QT_TRANSLATE_NOOP("WindowAccess", "%1 boxes on goals"));
    case CellFloor: return run(n, QT_TRANSLATE_NOOP("WindowAccess", "floor"), QT_TRANSLATE_NOOP("WindowAccess", "%1 floor"));
    default: return run(n, QT_TRANSLATE_NOOP("WindowAccess", "obstacle"), QT_TRANSLATE_NOOP("WindowAccess", "%1 obstacles"));
  }
}

// A caption that fits its button: the font shrinks down to 9 pixels.
void setFittingText(TCoolButton& button, const QString& text, int pixelSize) {
  QFont font = arialBold(pixelSize);
  while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(text) > button.width() - 4) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  if (button.font() != font) button.setFont(font);
  if (button.text() != text) button.setText(text);
}

}  // namespace

void describeControls(const WindowControls& controls) {
  const std::vector<QWidget*> all = allControls(controls);
  for (std::size_t i = 0; i < all.size() && i < std::size(kEntries); ++i) {
    QWidget* control = all[i];
    if (!control) continue;
    control->setAccessibleName(tr(kEntries[i].name));
    if (kEntries[i].tooltip) {
      control->setToolTip(tr(kEntries[i].tooltip));
      control->setAccessibleDescription(tr(kEntries[i].tooltip));
    }
  }
  controls.zeichenflaeche->setAccessibleDescription(QCoreApplication::translate(
      "WindowAccess", "The board: the arrow keys walk and push, T tells the position in words"));
}

std::vector<QWidget*> focusChain(const WindowControls& controls, bool moviePanel) {
  const std::vector<QWidget*> all = allControls(controls);
  const auto first = all.begin() + (moviePanel ? kGameButtons : 0);
  const auto last = first + (moviePanel ? kMovieButtons : kGameButtons);
  std::vector<QWidget*> chain;
  for (auto it = first; it != last; ++it) {
    if ((*it)->isVisible() && (*it)->isEnabled()) chain.push_back(*it);
  }
  return chain;
}

void refreshDescriptions(const WindowControls& c, const GameState& state) {
  for (TCoolButton* readout : {c.stepsview, c.pushesview, c.timeview, c.autorname, c.titelname, c.bestview,
                               c.bestpushesview, c.mstepsview, c.mpushesview}) {
    if (readout->accessibleDescription() != readout->text()) readout->setAccessibleDescription(readout->text());
  }
  setFittingText(*c.mstep, movieStepText(state), 13);
  c.mstep->setAccessibleDescription(c.mstep->text());
  QString board = boardDescription(state);
  if (state.movieMode) board += " " + movieStepText(state) + ".";
  if (c.controller->accessibleDescription() != board) c.controller->setAccessibleDescription(board);
}

QString boardDescription(const GameState& state) {
  if (state.titleShown)
    return QCoreApplication::translate("WindowAccess", "No level is open yet; any key opens the level chooser.");
  return QCoreApplication::translate("WindowAccess", "Level %1 of %2: %3 moves, %4 pushes.")
      .arg(QString::fromStdString(state.levelNumber))
      .arg(state.levelCount)
      .arg(state.stepCount)
      .arg(state.pushCount);
}

QString positionText(const GameState& state) {
  const Board& board = state.board;
  const std::vector<std::uint8_t> outside = outsideFloor(board, state.playerX, state.playerY);
  auto isOutside = [&](int x, int y) {
    const auto i = static_cast<std::size_t>(board.index(x, y));
    return i < outside.size() && outside[i] != 0;
  };
  QStringList rows;
  for (int y = 1; y <= board.height(); ++y) {
    // Cells outside the level at the row's end are left unsaid.
    int end = board.width();
    while (end >= 1 && isOutside(end, y)) --end;
    QStringList parts;
    for (int x = 1; x <= end;) {
      if (x == state.playerX && y == state.playerY) {
        parts << (cellAt(board, x, y) == CellGoal ? QCoreApplication::translate("WindowAccess", "keeper on a goal")
                                                  : QCoreApplication::translate("WindowAccess", "keeper"));
        ++x;
        continue;
      }
      const std::uint8_t code = cellAt(board, x, y);
      const bool out = isOutside(x, y);
      int n = 1;
      while (x + n <= end && cellAt(board, x + n, y) == code && isOutside(x + n, y) == out &&
             !(x + n == state.playerX && y == state.playerY))
        ++n;
      parts << cellRun(code, out, n);
      x += n;
    }
    if (!parts.isEmpty())
      rows << QCoreApplication::translate("WindowAccess", "Row %1: %2.").arg(y).arg(parts.join(", "));
  }
  return rows.join(" ");
}

QString movieStepText(const GameState& state) {
  if (state.movieLength <= 0) return QCoreApplication::translate("WindowAccess", "No movie");
  return QCoreApplication::translate("WindowAccess", "Step %1 of %2").arg(state.moviePos).arg(state.movieLength);
}

}  // namespace kratovan
