// Movie bytes: the one encoder and the one decoder of the movie file format, one
// ASCII digit "1".."8" per move code, no header, a byte 26 ending the movie like
// the end of the file. Used by the movie files of the game, kratovan-tool and the
// fuzz checks; works on bytes in memory only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_state.h"
#include "io/status.h"

namespace kratovan {

// The bytes of history entries 1..count: each entry as decimal text (a move
// code is one digit).
std::string encodeMovie(const MoveHistory& history, int count);

// What the bytes of a movie file hold.
struct DecodedMovie {
  // Entry k := byte k − 48, for the bytes before the end or a byte 26, at most
  // the capacity asked for (MoveHistory::kCapacity unless given).
  std::vector<std::uint16_t> entries;
  // More bytes followed the entries kept (before the end or a 26).
  bool longerThanHistory = false;
  // Index (0..) of the first byte that is no move code "1".."8", among the
  // entries and the first byte beyond them; npos when there is none.
  std::size_t firstInvalid = std::string_view::npos;
};

DecodedMovie decodeMovie(std::string_view bytes, int capacity = MoveHistory::kCapacity);

// The move codes of a movie file's bytes, all of them moves: an error naming the
// position of a byte other than "1".."8", or for more than capacity moves (the
// history capacity of the level they are meant for).
Result<std::vector<std::uint16_t>> moveCodesOfMovie(std::string_view bytes, int capacity = MoveHistory::kCapacity);

}  // namespace kratovan
