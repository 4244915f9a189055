/*
 * Turns move history into movie bytes and back. decodeMovie records problems without failing, and
 * moveCodesOfMovie turns those records into refusals.
 */
#include "movies/movie_codec.h"

#include <algorithm>

namespace kratovan {
namespace {

constexpr char kEndOfMovie = 26;

bool isMoveDigit(char byte) { return byte >= '1' && byte <= '8'; }

}  // namespace

std::string encodeMovie(const MoveHistory& history, int count) {
  std::string bytes;
  for (int k = 1; k <= count; ++k) bytes += std::to_string(history.at(k));
  return bytes;
}

DecodedMovie decodeMovie(std::string_view bytes, int capacityMoves) {
  DecodedMovie movie;
  const std::size_t capacity = static_cast<std::size_t>(std::max(0, capacityMoves));
  for (std::size_t i = 0; i < bytes.size() && bytes[i] != kEndOfMovie; ++i) {
    if (!isMoveDigit(bytes[i]) && movie.firstInvalid == std::string_view::npos) movie.firstInvalid = i;
    // Tested after the digit check, so the first byte beyond the capacity is still judged: with
    // capacity 2, "129" yields entries 1 and 2, firstInvalid 2 and longerThanHistory.
    if (i == capacity) {
      movie.longerThanHistory = true;
      break;
    }
    // Invalid bytes are kept too: 'A' (65) becomes 17.
    movie.entries.push_back(static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[i]) - '0'));
  }
  return movie;
}

Result<std::vector<std::uint16_t>> moveCodesOfMovie(std::string_view bytes, int capacity) {
  DecodedMovie movie = decodeMovie(bytes, capacity);
  // Checked first, so an invalid byte is reported even when the movie is also too long.
  if (movie.firstInvalid != std::string_view::npos) {
    return Status::refused("byte " + std::to_string(movie.firstInvalid + 1) + " is no move code (\"1\" to \"8\")");
  }
  if (movie.longerThanHistory) {
    return Status::refused("more than " + std::to_string(capacity) + " moves");
  }
  return std::move(movie.entries);
}

}  // namespace kratovan
