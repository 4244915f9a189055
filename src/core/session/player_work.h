// PlayerWork: the player's work on the running level, over the records
// database: the level's records key, its best solutions, solutions recorded,
// the last attempt kept (in memory for the run, and in the records) and given
// back for redo, the last level played, and the level a collection resumes at.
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
  // Records a solution (move codes 1..8) of the running level.
  Status recordSolution(const std::vector<std::uint16_t>& moves, int pushes, const std::string& date);

  // --- the attempt: the moves a player has made on the running level
  // The attempt has changed: a new move was made.
  void attemptChanged();
  // The history holds something else now (a movie): nothing is kept until
  // the next move.
  void historyReplaced() { changed_ = false; }
  // Keeps moves as the running level's attempt when it has changed since it
  // was last kept. An error for moves that cannot be written as LURD (the
  // attempt kept before stays).
  Status keepAttempt(const std::vector<std::uint16_t>& moves);
  // One second of play; true when the attempt is due to be kept.
  bool attemptDue();
  // The kept attempt of the running level as LURD; nothing when none is kept.
  // The attempt counts as unchanged from here.
  Result<std::optional<std::string>> keptAttempt();

  // --- collections
  // The level of the collection played now, unless it was the one last noted.
  Status notePlayed(const std::string& collection, int level);
  // The first unsolved level from the last one played on (wrapping round) of
  // the open collection, passing over levels that cannot be played; level 1
  // without records. A failure of the records gives the level found so far.
  int resumeLevel(const OpenCollection& collection, Status& failure);

 private:
  PlayRecords records_;
  std::optional<LevelKey> key_;
  bool changed_ = false;  // moves since the attempt was last kept
  int secondsSinceKept_ = 0;
  std::map<std::string, std::string> keptAttempts_;  // LURD by records key, also without records
  std::string lastPlayedNoted_;                       // the collection and level last written as played
  std::set<std::string> badRecordsTold_;              // records keys whose bad bests were told
};

}  // namespace kratovan
