// MoviePanel: the movie panel for the game session. It owns the movie store of
// the open collection, the movie timer's beat and the interval a solver's
// solution starts playing at; it switches panels, loads the stored movie of
// the level shown and replays it: every forward step is the arrow key of the
// next movie entry, handed to the session's key handling as a synthesized key
// (KeyHandling), every backward step one undo of the history, so replayed
// moves are made, counted, drawn and tested for completion like the player's
// own. A solver's solution plays here too, after the moves made. What it needs
// of the level shown it asks the session through MovieHost; it never opens a
// collection and never completes a level.
#pragma once

#include <cstdint>
#include <vector>

#include "game/game_state.h"
#include "io/status.h"
#include "session/key_handling.h"
#include "session/movie_store.h"
#include "session/session_view.h"

namespace kratovan {

class BoardPresses;
class PlayHistory;
class PlayerWork;
class SolverAssistance;

enum class Panel { Game, Movie };

enum class MovieButton { Play, Stop, Forward, Back, TenForward, TenBack, BackToStart };

// What the movie panel asks of the game session about the level shown.
class MovieHost {
 public:
  virtual ~MovieHost() = default;
  // The level number shown, whose movie the panel loads.
  virtual int shownLevel() const = 0;
  // Starts (or restarts) the level shown; an error for a level that cannot be loaded.
  virtual Status startShownLevel() = 0;
  // The level number shown becomes the running level's.
  virtual void showRunningLevel() = 0;
};

class MoviePanel {
 public:
  MoviePanel(GameState& state, SessionView& view, PlayerWork& work, PlayHistory& history,
             SolverAssistance& solver, BoardPresses& board, KeyHandling& keys, MovieHost& host);
  MoviePanel(const MoviePanel&) = delete;
  MoviePanel& operator=(const MoviePanel&) = delete;

  // Where the open collection's movies are kept (replaced with the collection).
  MovieStore& store() { return store_; }

  // Shows the other panel (to: the panel asked for); opening the movie panel
  // loads the movie of the level shown. Nothing while a sequence runs.
  void switchPanel(Panel to);
  // Loads the stored movie of the level shown and restarts that level.
  Status loadShownMovie();
  // A press of one of the seven movie buttons.
  void pressButton(MovieButton button);
  // One beat of the movie timer.
  void tick();
  // Stops the movie timer.
  void stop();
  // Plays a solution found by the solver from the position on the board.
  void playSolution(const std::vector<std::uint16_t>& moves);
  // The interval a solution found by S starts playing at.
  void setSolutionPlayInterval(int intervalMs);

 private:
  Status stepForward();
  void stepBack();
  Status backToStart();
  // Continuous play, starting at startInterval unless it runs already.
  void play(int startInterval);

  GameState& state_;
  SessionView& view_;
  PlayerWork& work_;
  PlayHistory& history_;
  SolverAssistance& solver_;
  BoardPresses& board_;
  KeyHandling& keys_;
  MovieHost& host_;
  MovieStore store_;
  struct Beat {
    bool running = false;
    int interval = 0;
  } beat_;
  int solutionStart_;  // the interval a solution found by S starts playing at
};

}  // namespace kratovan
