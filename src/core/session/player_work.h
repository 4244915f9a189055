// PlayerWork: the player's work on the running level, over the records
// database: the level's records key, its best solutions, solutions recorded,
// the last attempt kept (in memory for the run, and in the records) with the
// move the player was at, given back for redo, the last level played, and the
// level a collection resumes at. It also follows a solution of the solver
// through the history: shown in the movie panel, handed to the game as redo,
// and a solve that replays its moves marked as helped.
// The game session tells it what happens in play; every records failure comes
// back as a Status for the session to show (PlayRecords turns the records off
// after the first), and play goes on without them. No Qt.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "io/status.h"
#include "records/level_record.h"
#include "session/play_records.h"
#include "session/session_view.h"

namespace kratovan {

class OpenCollection;

// While moves are made, the last attempt is kept at most this often.
constexpr int kAttemptKeepSeconds = 5;

// An attempt kept: its moves as LURD and where in them the player was.
struct KeptAttempt {
  std::string lurd;
  AttemptMarks marks;
};

// A solution of the solver in the history: entries from..to, after the moves
// the player had made when S was pressed.
struct ShownSolution {
  int from = 0;
  int to = 0;
};

class PlayerWork {
 public:
  // The records file at path (created on the first write).
  explicit PlayerWork(const std::string& path, RecordsOptions options = {});

  // The records, for the catalog and the carrying over of old packs.
  PlayRecords& records() { return records_; }

  // --- the running level
  // A level was loaded: its records key (nothing: none, as after a load that
  // failed, so that nothing is recorded for a board that is not the level's).
  void levelLoaded(std::optional<LevelKey> key);
  const std::optional<LevelKey>& key() const { return key_; }
  // The best solutions of the running level among those that replay on level
  // (as loaded at its start; nullptr checks their counts and letters only);
  // nothing without a solved record. A stored best that does not pass its
  // check is not shown, and told in failure once a run; a records failure
  // comes back there too.
  std::optional<BestCounts> best(const PackLevel* level, Status& failure);
  // Records a solution (move codes 1..8) of the running level; helped: the
  // player finished a solution of the solver.
  Status recordSolution(const std::vector<std::uint16_t>& moves, int pushes, const std::string& date,
                        bool helped = false);

  // --- the attempt: the moves a player has made on the running level
  // The attempt has changed: a move was made, taken back or made again.
  void attemptChanged();
  // A new move was made as history entry step: what lay above it is gone,
  // and with it the solver's moves from there on.
  void movesReplacedFrom(int step);
  // The history holds something else now (a movie): nothing is kept until
  // the next move.
  void historyReplaced() { changed_ = false; }
  // Keeps moves as the running level's attempt, with position the moves made
  // of them, when it has changed since it was last kept. An error for moves
  // that cannot be written as LURD (the attempt kept before stays).
  Status keepAttempt(const std::vector<std::uint16_t>& moves, int position);
  // One second of play; true when the attempt is due to be kept.
  bool attemptDue();
  // The kept attempt of the running level; nothing when none is kept. The
  // attempt counts as unchanged from here, and its solver's moves as the ones
  // in the history.
  Result<std::optional<KeptAttempt>> keptAttempt();
  // The move the player was at in the attempt keptAttempt gave last (0: none).
  int keptPosition() const { return keptPosition_; }

  // --- the solver's solution in the player's game
  // A solution of the solver was put into the history for the movie panel.
  void solutionShown(ShownSolution solution) { shown_ = solution; }
  // The movie panel holds something else now.
  void shownSolutionGone() { shown_.reset(); }
  // The solution shown in the movie panel, which the game takes over: from
  // here on its moves are the attempt's, to be made by redo.
  std::optional<ShownSolution> takeShownSolution();
  // A solve of steps moves replays moves of the solver's.
  bool helped(int steps) const { return solverFrom_ > 0 && steps >= solverFrom_; }

  // --- collections
  // The level of the collection played now, unless it was the one last noted.
  Status notePlayed(const std::string& collection, int level);
  // The first unsolved level from the last one played on (wrapping round) of
  // the open collection, passing over levels that cannot be played; level 1
  // without records. A failure of the records gives the level found so far.
  int resumeLevel(const OpenCollection& collection, Status& failure);
  // The level is the one last played of the collection resumeLevel looked at:
  // its attempt goes on where the player was.
  bool resumesAt(int level) const { return level == lastPlayedLevel_; }

 private:
  PlayRecords records_;
  std::optional<LevelKey> key_;
  bool changed_ = false;  // moves since the attempt was last kept
  int secondsSinceKept_ = 0;
  std::map<std::string, KeptAttempt> keptAttempts_;  // by records key, also without records
  int keptPosition_ = 0;
  int solverFrom_ = 0;                               // the first history entry from the solver, 0: none
  std::optional<ShownSolution> shown_;
  int lastPlayedLevel_ = 0;                          // of the collection resumeLevel looked at
  std::string lastPlayedNoted_;                       // the collection and level last written as played
  std::set<std::string> badRecordsTold_;              // records keys whose bad bests were told
};

}  // namespace kratovan
