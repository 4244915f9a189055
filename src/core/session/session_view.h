// SessionView: what the game session needs of its front end. Besides what the
// rules need (PlayView: the board, the counters, the undo sound) it shows the
// screens and captions, runs the clock and the movie timer on the session's
// word, asks the save question, lets the player choose a pack, shows errors and
// makes the autopilot's pause; the solver's part is SolverView. The main
// window implements it; tests implement it with a recorder. Implementations
// must not throw: the session calls them in the middle of its handlers, and what
// fails in them is theirs to show or swallow.
#pragma once

#include <optional>
#include <string>

#include "game/play_view.h"
#include "levels/level_text_encoding.h"
#include "session/solver_view.h"

namespace kratovan {

// What the save question tells: the level, the steps and pushes of the new
// solution and of the stored movie ("0" steps: none), and which answer Enter
// gives.
struct SaveQuestion {
  std::string level;
  std::string steps;
  std::string pushes;
  std::string storedSteps;
  std::string storedPushes;
  // The new solution has more moves than the stored movie: No is the default.
  bool noByDefault = false;
};

// A level's best recorded solutions: the fewest moves and the fewest pushes.
struct BestCounts {
  int moves = 0;
  int pushes = 0;

  friend bool operator==(const BestCounts&, const BestCounts&) = default;
};

// How long a notice stays: until it is cleared, or a moment (a few seconds).
enum class NoticeLength { UntilCleared, Moment };

class SessionView : public PlayView, public SolverView {
 public:
  // --- title screen and packs
  // A pack is being opened: the start animation stops where it is and the board
  // takes its cross cursor.
  virtual void endTitleAnimation() = 0;
  // Lets the player choose a pack (modal); the chosen file's name as the file
  // system spells it, empty when nothing was chosen.
  virtual std::string choosePackFile() = 0;
  // The open collection's title in the window's caption: a pack's 8-bit text as
  // stored (Windows-1252), a text collection's UTF-8.
  virtual void showPackTitle(const std::string& title, TextEncoding encoding) = 0;
  // The pack is open: the window takes the panels' colour and, with
  // toggleGamePanel, flips the game panel's visibility (shown on the title screen's
  // first pack).
  virtual void showPackScreen(bool toggleGamePanel) = 0;

  // --- levels
  // A level is being started: the side picture shows and the keeper blinks.
  virtual void levelStarting() = 0;
  // A level has started: the keyboard focus goes back to where every key is seen.
  virtual void levelStarted() = 0;
  // The selected level number, on both panels.
  virtual void showLevelNumber(int number) = 0;
  // The loaded level's author and title (a pack's 8-bit text as stored and
  // trimmed, a text collection's UTF-8).
  virtual void showLevelCaptions(const std::string& author, const std::string& title, TextEncoding encoding) = 0;

  // --- the clock
  // Switches the one-second clock on; a running clock keeps its beat.
  virtual void startClock() = 0;
  virtual void stopClock() = 0;
  // The clock's text, "hh:mm:ss".
  virtual void showTime(const std::string& text) = 0;

  // --- movies
  // The movie panel (movieMode) or the game panel is shown now; the movie buttons
  // are disabled with the switch.
  virtual void switchPanels(bool movieMode) = 0;
  // Enables or disables the seven movie buttons together.
  virtual void enableMovieButtons(bool enabled) = 0;
  // Starts the movie timer, or restarts a running one, with this interval.
  virtual void startMovieTimer(int intervalMs) = 0;
  virtual void stopMovieTimer() = 0;

  // --- completion
  virtual void playDoneSound() = 0;
  // Tells the player the level, steps and pushes of the solution beside those
  // of the stored movie and asks whether to save it (modal). True only for an
  // explicit yes.
  virtual bool askToSaveMovie(const SaveQuestion& question) = 0;

  // --- records
  // The level's best recorded solutions under the counters; nothing for a
  // level without a solution.
  virtual void showBestSolution(const std::optional<BestCounts>& best) = 0;

  // --- notices: one short line on the board's panel, telling what just
  // happened to the game (a solution found, a level resumed); not modal
  virtual void showNotice(const std::string& text, NoticeLength length) = 0;
  virtual void clearNotice() = 0;

  // --- errors and the autopilot
  // A file error a player can cause, shown as it is.
  virtual void showError(const std::string& message) = 0;
  // A notice that is no error, shown as it is: nothing to play on the
  // clipboard, the levels of a collection that cannot be played and the pasted
  // solutions refused, told when it opens. A front end without a notice box of
  // its own shows it as an error.
  virtual void showInformation(const std::string& message) { showError(message); }
  // The pause after each move of a walk or push sequence: the front end handles
  // what is pending (paints, timers, input, which may call the session again)
  // until its clock reading changes.
  virtual void autopilotPause() = 0;
};

}  // namespace kratovan
