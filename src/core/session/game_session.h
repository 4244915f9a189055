// GameSession: the midend, the flow of play without Qt. It owns the game state
// (its mode flags set through setPlayMode) and whether the front end is
// closing, and runs the game's handlers: which key acts when, starting levels
// and the clipboard's copy. What it does not own it asks a collaborator for:
// the collection being played with the level shown, opened from the chooser,
// the browser or a paste (CollectionDoor), what the records learn at a level's
// start and at its completion with the save question (LevelRecording), the
// player's records and attempts (PlayerWork), what the chooser shows
// (Catalog), the solver's keys and its timer's beat (SolverKeys), Solve, Hint
// and the deadlock watch with the search thread (SolverAssistance), presses on
// the board with the autopilot (BoardPresses), the running level's history
// with undo and redo (PlayHistory), and the movie panel with its movie store
// (MoviePanel). Collaborators ask the session back only through KeyHandling,
// MovieHost and LevelStarts. A front end turns its events into these calls and
// shows what the session reports through its SessionView.
// An error a player can cause (a pack or movie that cannot be read) ends the
// handler it happens in and goes to the view's error box; nothing here throws.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/rules.h"
#include "io/status.h"
#include "levels/level_text_encoding.h"
#include "levels/pack_contents.h"
#include "records/records_database.h"
#include "session/board_cell.h"
#include "session/catalog.h"
#include "session/collection_door.h"
#include "session/key_handling.h"
#include "session/movie_panel.h"
#include "session/open_collection.h"
#include "session/player_work.h"
#include "session/session_view.h"

namespace kratovan {

class BoardPresses;
class LevelRecording;
class PlayHistory;
class SolverAssistance;
class SolverKeys;
struct SolverLimits;

// Where a key comes from: the player's keyboard, or the autopilot and the movie
// player, whose keys pass the lock of a running sequence and of the movie panel.
enum class KeySource { Player, Synthesized };

enum class MouseButton { Left, Right, Other };

// The clock's text for a number of seconds, "hh:mm:ss"; hours are not limited to
// two digits.
std::string clockText(int seconds);

// The level being played as text for the clipboard, in the open collection's
// encoding (its title and author; the rest is ASCII).
struct CopiedLevel {
  std::string text;
  TextEncoding encoding = TextEncoding::Utf8;
};

class GameSession : private KeyHandling, private MovieHost, private LevelStarts {
 public:
  // The state of a window just created: the title screen, facing down, no level.
  // The records are the file kRecordsFileName of the working directory.
  explicit GameSession(SessionView& view, RecordsOptions records = {});
  ~GameSession() override;
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // --- what the front end draws and asks
  const GameState& state() const { return state_; }
  // The level number the panels show, the one a start loads.
  int levelShown() const { return door_->levelShown(); }
  // Whether a box is selected and (x, y) is one of its push targets.
  bool isPushTarget(int x, int y) const;
  // The cell of the selected box, while one is selected.
  std::optional<BoardCell> selectedBox() const;

  // --- keys and levels
  // A key (a code of game/key_codes.h)
  // reaching the game: the title screen opens a pack first; arrows, Backspace,
  // redo, undo and redo by push and all the way, Enter and the keys to other
  // levels act unless a sequence or the movie panel holds the lock; keypad plus
  // and minus always step the level number.
  void keyDown(int key, KeySource source);
  // Starts (or restarts) the level shown.
  void startLevel();
  // Steps the level number shown by delta, within 1..the pack's level count.
  void stepLevelNumber(int delta);
  // Lets the player choose another pack and starts its first level.
  void choosePack();
  // Takes back one move of the running level.
  void undo();
  // One second of the clock.
  void tickClock();

  // --- the board
  // A mouse press; cell is the board cell under a press on the board image, none
  // for a press anywhere else. On the title screen any press opens a pack.
  void pressBoard(MouseButton button, std::optional<BoardCell> cell);
  // A drag: the left button pressed on cell from (pressBoard has served the
  // press) and released on cell to. From the selected box to one of its targets
  // it pushes the box there, from the keeper to a free cell he can reach it
  // walks there, as a second click on to would; anything else does nothing.
  void dragBoard(BoardCell from, BoardCell to);

  // --- the movie panel
  // Shows the other panel (to: the panel asked for); opening the movie panel
  // loads the movie of the level shown.
  void switchPanel(Panel to);
  // Loads the stored movie of the level shown and restarts that level.
  void reloadMovie();
  // A press of one of the seven movie buttons.
  void pressMovieButton(MovieButton button);
  // One beat of the movie timer.
  void tickMovie();

  // --- the clipboard (session_clipboard.cpp)
  // Ctrl+C or Ctrl+Insert (key: the key that came with Ctrl or Shift): copies
  // the level being played; on the title screen, where there is nothing to
  // copy, the key acts as any key does there.
  std::optional<CopiedLevel> copyKey(int key);
  // Opens the levels of pasted text (UTF-8) as the collection "clipboard" at its
  // first level; a solution after a level becomes its movie once it replays on
  // the level. Text without a level changes nothing and says so.
  void paste(const std::string& text);
  // The level being played, as it started, in the text format of levels,
  // followed by the moves made so far as LURD; nothing while no level is shown
  // (an error goes to the view for a board the text format cannot express).
  std::optional<CopiedLevel> copyLevel();

  // --- the chooser's catalog: the front end asks it directly
  Catalog& catalog() { return *catalog_; }
  // As the catalog answers them, with a failure shown in the error box.
  std::optional<CollectionProgress> progressOf(const std::string& file);
  std::optional<std::string> lastCollection();

  // --- the level browser (session_browser.cpp)
  enum class LevelOpening { Play, WatchBest };
  // Opens level number of the collection file, as the keys to other levels go
  // to a level: the abandoned attempt is kept, the level running already is
  // not started again, and on the movie panel the level's movie is loaded.
  // Another collection (or the first, from the title screen) is opened first
  // as a pack chosen in the chooser opens. With WatchBest the player's best
  // solution by moves then plays in the movie panel.
  void openLevel(const std::string& file, int number, LevelOpening how = LevelOpening::Play);
  // The file of the collection being played, for the browser; empty on the
  // title screen and for a paste, which is no file.
  std::string collectionFile() const;

  // --- the solver (session_solver.cpp): S solves from the position on the
  // board and plays the solution in the movie panel, H shows the next push of a
  // solution and a second H makes it, Escape cancels a running search; a key or
  // press that changes the position cancels it too.
  // One beat of the solver timer: a search that has ended shows what it found,
  // a running one its progress.
  void tickSolver();
  // A solve or hint search is running.
  bool searching() const;
  // The marks of the position on the board now.
  BoardMarks boardMarks() const;
  // The limits of the searches S and H start (tests shorten them).
  void setSearchLimits(const SolverLimits& solve, const SolverLimits& hint);
  // The interval a solution found by S starts playing at (default 200 ms, as
  // the play button starts a movie); play presses speed it up from there.
  void setSolutionPlayInterval(int intervalMs);

  // The front end is closing: no further move is made, running sequences end,
  // the running attempt is kept.
  void windowClosing();
  // True once windowClosing() was called.
  bool closing() const { return closing_; }

 private:
  // --- keys (session_keys.cpp)
  Status handleKey(int key, KeySource source);

  // --- levels (session_levels.cpp): the level shown started, for the movie
  // panel and the collection door too.
  Status startShownLevel() override;

  // --- what the board presses and the movie player ask of the key handling,
  // and the collection door whether the front end is closing (session_mouse.cpp)
  Status synthesizedKey(int key) override;
  bool stopping() const override { return closing_; }
  // What the movie panel asks about the level shown (session_movies.cpp).
  int shownLevel() const override { return door_->levelShown(); }
  void showRunningLevel() override;

  SessionView& view_;
  GameState state_;
  bool closing_ = false;

  std::unique_ptr<PlayerWork> work_;
  std::unique_ptr<Catalog> catalog_;
  std::unique_ptr<SolverAssistance> solver_;
  std::unique_ptr<BoardPresses> board_;
  std::unique_ptr<PlayHistory> history_;
  std::unique_ptr<MoviePanel> movie_;
  std::unique_ptr<CollectionDoor> door_;
  std::unique_ptr<LevelRecording> recording_;
  std::unique_ptr<SolverKeys> solverKeys_;
};

}  // namespace kratovan
