// GameSession: the flow of play, without Qt. It owns the game state, the walk map
// and push planner, the level number shown, the movie position and the movie
// timer's beat, and runs the game's handlers: which key acts when, starting and
// stepping levels, opening packs, completion with the save question, presses on
// board cells with the autopilot's walks and push sequences, and the movie panel.
// A front end turns its events into these calls and shows what the session
// reports through its SessionView. An error a player can cause (a pack or movie
// that cannot be read) ends the handler it happens in and goes to the view's
// error box; nothing here throws. The player's work is kept in the records file
// of the working directory (solutions, the last attempt of each level, the
// last level played); a records file that cannot be used is reported once and
// play goes on without it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "io/status.h"
#include "levels/level_text_encoding.h"
#include "levels/pack_contents.h"
#include "navigation/autopilot.h"
#include "records/level_record.h"
#include "movies/movie_file.h"
#include "session/play_records.h"
#include "session/session_view.h"

namespace kratovan {

class PlayableCollection;  // levels/playable_collection.h

// Where a key comes from: the player's keyboard, or the autopilot and the movie
// player, whose keys pass the lock of a running sequence and of the movie panel.
enum class KeySource { Player, Synthesized };

enum class MouseButton { Left, Right, Other };

// A board cell, column x and row y, from 1 to the board's width and height.
struct BoardCell {
  int x = 0;
  int y = 0;
};

// What the board shows beside the planner's marks: the boxes that make the
// position lost by the quick deadlock check, and a hint's box and the cell it is
// pushed onto.
struct BoardMarks {
  std::vector<BoardCell> deadBoxes;
  std::optional<BoardCell> hintBox;
  std::optional<BoardCell> hintTarget;
};

struct Hint;
struct SessionSolver;
struct SolveOutcome;
struct SolverLimits;

enum class Panel { Game, Movie };

enum class MovieButton { Play, Stop, Forward, Back, TenForward, TenBack, BackToStart };

// The clock's text for a number of seconds, "hh:mm:ss"; hours are not limited to
// two digits.
std::string clockText(int seconds);

// The name of the collection a paste opens: its records' name and its title
// when the text names none. Its movies live in memory only, as each paste
// replaces the last.
inline const char* const kClipboardCollection = "clipboard";

// The level being played as text for the clipboard, in the open collection's
// encoding (its title and author; the rest is ASCII).
struct CopiedLevel {
  std::string text;
  TextEncoding encoding = TextEncoding::Utf8;
};

// How many levels of a collection are solved.
struct CollectionProgress {
  int solved = 0;
  int levels = 0;

  friend bool operator==(const CollectionProgress&, const CollectionProgress&) = default;
};

// While moves are made, the last attempt is kept at most this often.
constexpr int kAttemptKeepSeconds = 5;

class GameSession : private AutopilotDriver {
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
  int levelShown() const { return levelShown_; }
  // Whether a box is selected and (x, y) is one of its push targets.
  bool isPushTarget(int x, int y) const;

  // --- keys and levels
  // A key (Windows virtual key code, or a code of session/session_key_codes.h)
  // reaching the game: the title screen opens a pack first; arrows, Backspace,
  // redo, Enter and the keys to other levels act unless a sequence or the movie
  // panel holds the lock; keypad plus and minus always step the level number.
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

  // --- the movie panel
  // Shows the other panel (to: the panel asked for); opening the movie panel
  // loads the movie of the level shown.
  void switchPanel(Panel to);
  // Loads the stored movie of the level shown and restarts that level.
  void loadMovie();
  // A press of one of the seven movie buttons.
  void pressMovieButton(MovieButton button);
  // One beat of the movie timer.
  void tickMovie();

  // --- the clipboard (session_clipboard.cpp)
  // Opens the levels of pasted text (UTF-8) as the collection "clipboard" at its
  // first level; a solution after a level becomes its movie once it replays on
  // the level. Text without a level changes nothing and says so.
  void paste(const std::string& text);
  // The level being played, as it started, in the text format of levels,
  // followed by the moves made so far as LURD; nothing while no level is shown
  // (an error goes to the view for a board the text format cannot express).
  std::optional<CopiedLevel> copyLevel();

  // --- records
  // How many levels of the collection file (in the working directory) are
  // solved; nothing when the records are off or the file cannot be read.
  std::optional<CollectionProgress> progressOf(const std::string& file);
  // The collection file played last; nothing when none or the records are off.
  std::optional<std::string> lastCollection();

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

  // The front end is closing: no further move is made, running sequences end,
  // the running attempt is kept.
  void windowClosing();
  // True once windowClosing() was called.
  bool closing() const { return closing_; }

 private:
  // Shows an error through the view; the handler that met it ends.
  void report(const Status& status);

  // --- keys (session_keys.cpp)
  Status handleKey(int key, KeySource source);
  void moveByKey(int key);
  void undoMove();

  // --- redo and the keys to other levels (session_redo.cpp)
  void redoMove();
  // The level a key moves to (N, P, Page Up and Down, the main keyboard's plus
  // and minus, Home, End), or nothing for another key.
  std::optional<int> levelTargetOf(int key) const;
  Status goToLevel(int target);

  // --- levels (session_levels.cpp)
  Status startShownLevel();
  Status loadShownLevel();
  // chosen: whether a pack was chosen (and opened, unless the status says otherwise).
  Status openLevelPack(bool togglePanel, bool& chosen);
  // chosen: whether the chooser named a pack.
  Status readPackHeader(bool& chosen);
  // The collection read is open: the caption, the pack screen, the level it
  // resumes at (or level 1), started.
  Status showOpenedCollection(bool togglePanel, bool resume);
  // Reads the text collection file into memory and makes it the open one.
  Status openTextCollectionFile(const std::string& file);
  // Makes collection the open one: records name, movie folder and title.
  void openTextCollection(std::unique_ptr<PlayableCollection> collection, const std::string& file,
                          bool moviesInMemory);
  Status loadTextLevel();
  // The encoding of the open collection's texts.
  TextEncoding textEncoding() const;
  // Shows the open collection's warnings, all in one box, and forgets them.
  void reportWarnings();
  // The playable level nearest target in direction (+1 or -1) of the open text
  // collection, within 1..levelCount; target itself for a pack.
  int playableLevel(int target, int direction) const;

  // --- board presses and the autopilot (session_mouse.cpp)
  Status pressCell(BoardCell cell);
  Status sendKey(int key) override;
  void pause() override;
  bool stopping() const override { return closing_; }

  // --- movies (session_movies.cpp)
  Status loadShownMovie();
  // The stored movie of level levelText, from its file or, for a pasted
  // collection, from memory; as kratovan::loadMovie.
  Result<MovieLoad> loadStoredMovie(GameState& into, const std::string& levelText) const;
  // The stored movie's size of the running level, "0" for none.
  std::string storedMovieSize() const;
  // Keeps the history 1..stepCount as the running level's movie.
  void saveStoredMovie();
  Status stepForward();
  void stepBack();
  Status backToStart();
  void play();
  void stopMovieTimer();

  // --- completion (session_completion.cpp)
  void completeLevel();
  void saveMovie();

  // --- the solver (session_solver.cpp)
  Status startSearch(bool hint);
  // H: makes the hint shown for this position, or looks for one.
  Status hintKey();
  // Stops a running search and forgets it; nothing is shown of it.
  void cancelSearch();
  void deliverSolution(const Result<SolveOutcome>& found);
  void deliverHint(const Result<Hint>& found);
  void playSolution(const std::vector<std::uint16_t>& moves);
  // After a push: the warning's sound when the position was not lost before.
  void warnOfDeadlock(bool lostBefore);
  bool positionLost() const;

  // --- records, resume and the last attempt (session_records.cpp)
  // The level's board was loaded at its start: its records key, its best
  // solutions shown, and on the game panel its kept attempt ready for redo.
  void levelLoaded();
  // The records name of the open collection: its file name.
  std::string collectionFile() const;
  // A move of the player on the game panel: what lay above it in the history is
  // gone, and the attempt has changed.
  void noteNewMove();
  // Keeps the running attempt (history 1..historyEnd_) when it has changed.
  void keepAttempt();
  // Puts the kept attempt of the running level into the history, for redo.
  void restoreAttempt();
  void showBestSolution();
  // Records a solution (move codes 1..8) of the running level.
  void recordSolution(const std::vector<std::uint16_t>& codes, int pushes, const std::string& date);
  void notePlayed();
  // The first unsolved level from the last one played on (wrapping round);
  // level 1 without records.
  int resumeLevel();
  // The records key of level number of a pack file; nothing when it cannot be
  // read. Kept for the run.
  std::optional<LevelKey> keyOfPackLevel(const std::string& file, int number);
  // The text collection file in the working directory, read at most once while
  // it stays the same size and age; nullptr when it cannot be read.
  const PlayableCollection* listedTextCollection(const std::string& file);

  SessionView& view_;
  GameState state_;
  // The navigation records are large (the planner's scratch above all): kept
  // apart, so that a session is small enough for a test's stack.
  std::unique_ptr<WalkMap> walkMap_;
  std::unique_ptr<PushPlanner> pushPlanner_;
  int levelShown_ = 1;
  bool movieTimerRunning_ = false;
  int movieTimerInterval_ = 0;
  bool closing_ = false;

  // --- the player's work
  PlayRecords records_;
  PackLevel loadedLevel_;             // the running level as loaded at its start, with its captions
  std::optional<LevelKey> levelKey_;  // its records key
  int historyEnd_ = 0;                // the last history entry redo can replay
  bool attemptChanged_ = false;       // moves since the attempt was last kept
  int secondsSinceKept_ = 0;
  std::map<std::string, std::string> keptAttempts_;  // LURD by records key, also without records
  std::map<std::string, std::optional<LevelKey>> packLevelKeys_;  // by "file\nnumber"
  std::string lastPlayedNoted_;       // the collection and level last written as played

  std::unique_ptr<SessionSolver> solver_;  // the running search, the hint, the deadlock check
  // --- the open text collection (none while a pack is open)
  std::unique_ptr<PlayableCollection> textCollection_;
  std::string collectionFile_;           // its records name: the file name, or "clipboard"
  bool moviesInMemory_ = false;          // a pasted collection's movies are not written
  std::map<int, std::vector<std::uint16_t>> memoryMovies_;  // by level number
  std::vector<std::string> pendingWarnings_;  // shown, in one box, once the collection has opened
  struct ListedText {
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    std::unique_ptr<PlayableCollection> collection;
  };
  std::map<std::string, ListedText> listedTexts_;  // by file name
  bool bundledPacksChecked_ = false;  // the packs bundled before (session/bundled_migration.h)
};

}  // namespace kratovan
