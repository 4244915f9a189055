// The checks a record read from the records database passes before it is shown
// or exported: each best solution's counts are in range and match its LURD, and
// the LURD replays on its level by the rules of play, solving it with its last
// move. A file edited by hand or damaged thus never shows as a best. Called by
// kratovan-tool's records and the game's panel of bests; reads no file.
#pragma once

#include <string>
#include <vector>

#include "io/status.h"
#include "levels/pack_contents.h"
#include "records/level_record.h"

namespace kratovan {

// What is wrong with the solution on its own, or OK: moves from 1 to
// MoveHistory::kMaxCapacity, pushes from 0 to the moves, a LURD of the letters
// l u r d L U R D only, as many letters as moves and as many upper-case ones
// as pushes. A failure is refused and says what is wrong.
Status checkSolutionRecord(const SolutionRecord& solution);

// checkSolutionRecord, then no more moves than the level's history holds, and
// the LURD replayed on level (its board and keeper as loaded) with the case of
// every letter checked (upper case exactly for a push): refused unless its
// last move solves the level.
Status checkSolutionOnLevel(const SolutionRecord& solution, const PackLevel& level);

// A record after its check: its bests that passed, and one line for each
// solution that did not ("best by moves (moves -1, pushes -5): ...", or "best
// by moves and by pushes (...)" for one solution that is both).
struct CheckedRecord {
  LevelRecord record;
  std::vector<std::string> problems;
};

// Checks both bests of record: with checkSolutionOnLevel when level is given,
// else (its level is not at hand) with checkSolutionRecord only. A solution
// that fails is dropped. The bests are then chosen again among the solutions
// that passed, each by its own order (so one that passes stands for both when
// the other fails); a record left without a solution is not solved. The key
// and the attempt stay as they were read.
CheckedRecord checkLevelRecord(const LevelRecord& record, const PackLevel* level);

}  // namespace kratovan
