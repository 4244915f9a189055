// PackContents: a whole level pack in memory (title and levels with their boards,
// keepers, authors and titles), and reading one back through the game's own
// readers (readPackHeaderFile, loadLevel). Used by the pack writer, the text
// collection importer and kratovan-tool; never writes a file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/compact_board.h"
#include "game/game_state.h"
#include "io/status.h"

namespace kratovan {

// A level as a collection keeps it: its board holds only the level's own cells
// (game/compact_board.h); it goes onto a GameState's Board to be played.
struct PackLevel {
  CompactBoard board{};
  int keeperX = 0;
  int keeperY = 0;
  std::string author;  // 8-bit text as shown by the game (trailing blanks dropped)
  std::string title;
};

// A new game state on level: its board and keeper, the rest as a state starts
// (on the heap: a state holds a whole board).
std::unique_ptr<GameState> gameStateOf(const PackLevel& level);
// The board and keeper of state as a level, without captions.
PackLevel levelOfPosition(const GameState& state);

struct PackContents {
  std::string title;
  std::vector<PackLevel> levels;
};

// Reads the pack file at path: the header, then every level the header counts,
// each through loadLevel. A file too short for the levels its header counts is
// an error naming the file.
Result<PackContents> readPackContents(const std::string& path);

// Counts over a board: boxes (on floor or goal) and goals (empty or covered).
int boxCount(const Board& board);
int goalCount(const Board& board);
int boxCount(const CompactBoard& board);
int goalCount(const CompactBoard& board);

}  // namespace kratovan
