// A solution of kratovan-tool solve as the level's movie file, in the layout of
// the game's working directory: "NAME/ZEVA0007.MOV" under the current folder,
// NAME the collection's file name up to its first dot. The moves are replayed
// by the game's rules on the level's board, as the game plays it, before
// anything is written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "io/status.h"
#include "solve_collection.h"

namespace kratovan {

// The movie's path for level number of the collection.
std::string solutionMoviePath(const SolveCollection& collection, int number);

// Writes moves (the solver's codes 1..8) as the movie of level number and
// returns its path. Refused, with the reason and nothing written: an existing
// movie (unless force), a level the game cannot play, more moves than the
// level's history holds, or a level solved before its first move. Any other
// error is a file that could not be written.
Result<std::string> writeSolutionMovie(const SolveCollection& collection, int number,
                                       const std::vector<std::uint16_t>& moves, bool force);

}  // namespace kratovan
