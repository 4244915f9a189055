// The values the records database keeps per level: its key (collection file,
// level number, board hash), its best solutions and its last attempt with its
// marks. Plain
// data shared by the database, the game and kratovan-tool; no I/O here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/pack_contents.h"

namespace kratovan {

// Which level a record belongs to. The board hash (records/board_hash.h) keeps
// a renumbered or edited collection from mixing records.
struct LevelKey {
  std::string collection;  // the collection's file name, e.g. "1microban.dat"
  int level = 0;           // 1..
  std::string boardHash;

  friend bool operator==(const LevelKey&, const LevelKey&) = default;
};

// A solution as LURD (plain letters: lower case walks, upper case pushes) with
// its counts and the date it was found (ISO 8601). Helped: the player finished
// a solution the solver had found (its moves replayed by redo), rather than
// finding it alone.
struct SolutionRecord {
  std::string lurd;
  int moves = 0;
  int pushes = 0;
  std::string date;
  bool helped = false;

  friend bool operator==(const SolutionRecord&, const SolutionRecord&) = default;
};

// Where in its last attempt the player was: the moves made (0..its moves; the
// rest can be redone), and the first move that came from a solver's solution
// (1..; 0 when none did).
struct AttemptMarks {
  int position = 0;
  int solverFrom = 0;

  friend bool operator==(const AttemptMarks&, const AttemptMarks&) = default;
};

// Everything kept for one level.
struct LevelRecord {
  LevelKey key;
  bool solved = false;
  std::optional<SolutionRecord> bestByMoves;   // fewest moves, then fewest pushes
  std::optional<SolutionRecord> bestByPushes;  // fewest pushes, then fewest moves
  std::optional<std::string> attempt;          // LURD of the last attempt
  AttemptMarks attemptMarks;                   // of the last attempt (none without one)
};

// Which bests a recorded solution replaced.
struct BestsImproved {
  bool byMoves = false;
  bool byPushes = false;
};

// The key of level number (1..) of a collection.
LevelKey levelKeyOf(const std::string& collection, int number, const PackLevel& level);

// The keys of every level of a pack, in order (level 1 first).
std::vector<LevelKey> levelKeysOf(const std::string& collection, const PackContents& pack);

}  // namespace kratovan
