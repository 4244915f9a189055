// The clipboard's half of the text format of levels, on bytes in memory: the
// levels of pasted text (read by the collection reader's rules) with the
// solution written after each, and a level with the moves made on it written as
// text another Sokoban program opens. Used by the game session; no Qt.
//
// A solution belongs to the level whose board it follows: the first run of
// lines after the board (before the next board) that hold only LURD text
// (l u r d L U R D, counts, parentheses, blanks), or the value of a
// "Solution:" line. A line of such letters directly above a board is that
// board's title, as the collection reader takes it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "io/status.h"
#include "levels/pack_contents.h"
#include "levels/playable_collection.h"

namespace kratovan {

struct PastedSolution {
  int level = 0;  // the level's number in the text (1..)
  int line = 0;   // the line (1..) where the solution starts
  std::string lurd;
};

struct PastedText {
  PlayableCollection levels;
  std::vector<PastedSolution> solutions;  // in the order of their levels
};

// The levels and solutions of text; name ("clipboard") begins the warnings.
PastedText readPastedText(std::string_view text, const std::string& name);

// The level as it starts, in the text format: its rows cut to the smallest
// rectangle holding its walls, boxes, goals and keeper, then "Title:" and
// "Author:" lines for those that are not empty, then the moves as LURD (lower
// case walks, upper case pushes) on one line when there are any. An error for
// a board the format cannot express (another cell code, the keeper off the
// board or not on a free cell) or a text holding a line end.
Result<std::string> levelWithMovesText(const PackLevel& level, const std::vector<std::uint16_t>& moves);

}  // namespace kratovan
