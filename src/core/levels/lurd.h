// LURD solutions: the text notation of moves ('l' 'u' 'r' 'd' walk, 'L' 'U' 'R'
// 'D' push, run-length counts such as "3r", groups such as "2(dull)", white
// space ignored), replaying them through moveKeeper, and converting between LURD
// and the move codes of movie files. Parsing works on bytes in memory; nothing
// a player writes can make it fail other than with a message.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_state.h"
#include "io/status.h"

namespace kratovan {

// One letter of a solution: its arrow key and whether it was written in upper
// case (a push).
struct LurdMove {
  int key = 0;
  bool upper = false;
};

// The longest solution accepted unless asked otherwise: what the move history
// of a pack level can hold.
constexpr int kMaxLurdMoves = MoveHistory::kCapacity;

// Expands a LURD text into moves (a leading UTF-8 byte-order mark is skipped;
// positions count from after it). An error naming the position (1..) for an
// unknown character, a count without a move after it, a count of 0, an
// unmatched parenthesis, groups nested deeper than 100, or more moves than
// maxMoves (the history capacity of the level they are meant for).
Result<std::vector<LurdMove>> parseLurd(std::string_view text, int maxMoves = kMaxLurdMoves);

// What a replay found.
struct ReplayResult {
  bool solved = false;
  int moves = 0;   // moves made (up to the one that solved the level)
  int pushes = 0;
  int unusedMoves = 0;  // moves after the one that solved the level
};

// Replays moves on state (a loaded level) through moveKeeper. A move the rules
// refuse gives the error "invalid move K: <reason>", the reason being what
// moveKeeper reports. With strict, a lower-case letter that pushed a box or an
// upper-case one that only walked is invalid too (the error comes after the
// move). Replaying stops at the move that solves the level, as the game does.
Result<ReplayResult> replayMoves(GameState& state, const std::vector<LurdMove>& moves, bool strict);

// The LURD text of move codes (1..8): lower case for walks, upper case for pushes.
// An error naming the position of a code outside 1..8.
Result<std::string> lurdOfMoveCodes(const std::vector<std::uint16_t>& codes);

// The move codes (1..4 walks up, down, right, left; 5..8 the pushes) of a LURD
// text, by the letters' case; errors as parseLurd's.
Result<std::vector<std::uint16_t>> moveCodesOfLurd(std::string_view text, int maxMoves = kMaxLurdMoves);

// The moves of move codes 1..8 (upper case for the push codes 5..8); a code
// outside 1..8 gives a move with key 0, which replayMoves refuses.
std::vector<LurdMove> movesOfMoveCodes(const std::vector<std::uint16_t>& codes);

}  // namespace kratovan
