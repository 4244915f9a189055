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

// The bytes as a text collection: its levels for play as a paste and as a file
// (placed, copied with their pasted solution and read back), imported, the pack
// written and read back.
std::string checkTextCollection(std::string_view bytes);

// The bytes as a LURD solution, parsed and replayed on a small level.
std::string checkLurd(std::string_view bytes);

// The bytes as a board with keeper and clicked cell (bytes 0..3, 0..255 each):
// walk map, push planner and push trace. Up to 229 bytes: a 15 x 15 board, its
// 225 codes row by row from byte 4. A longer input: a board of any size, width
// and height byte 229 and 230 (each modulo 64, plus 1), its codes row by row
// from byte 231. Missing bytes read as 0.
std::string checkNavigation(std::string_view bytes);

// The bytes as a records file: opened as the game opens it, every record and
// the resume data read, then a solution and an attempt written and read back.
std::string checkRecordsFile(std::string_view bytes);

}  // namespace kratovan::fuzz
