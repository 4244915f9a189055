// Checks run on one input by the fuzz targets and by the regression test that
// replays saved inputs: each feeds the bytes to a reader of the core the way the
// game or the tool does and returns an empty string, or what went wrong.
// Memory errors are left to the sanitizers; the checks add what they cannot see.
#pragma once

#include <string>
#include <string_view>

namespace kratovan::fuzz {

// A folder of its own for the files a check writes (created once per process).
const std::string& scratchFolder();

// The bytes as a pack file: the header as the game and the chooser read it, and
// loadLevel on the levels the header counts and on numbers no pack holds.
std::string checkPackReader(std::string_view bytes);

// The bytes as a movie file, loaded and replayed on a small level.
std::string checkMovieLoader(std::string_view bytes);

// The bytes as a text collection: imported, the pack written and read back.
std::string checkTextCollection(std::string_view bytes);

// The bytes as a LURD solution, parsed and replayed on a small level.
std::string checkLurd(std::string_view bytes);

// The bytes as a board (225 codes, row by row) with keeper and clicked cell
// (0..255 each): walk map, push planner and push trace.
std::string checkNavigation(std::string_view bytes);

// The bytes as a records file: opened as the game opens it, every record and
// the resume data read, then a solution and an attempt written and read back.
std::string checkRecordsFile(std::string_view bytes);

}  // namespace kratovan::fuzz
