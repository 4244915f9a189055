// The one movie encoder and decoder: digits per move, a byte 26 or the end
// ending the movie, the history's capacity, and what the strict reading of the
// tool refuses.
#include "movies/movie_codec.h"

#include <gtest/gtest.h>

namespace kratovan {
namespace {

TEST(MovieCodec, EncodesEachEntryAsItsDigitAndDecodesItBack) {
  MoveHistory history;
  const std::uint16_t codes[] = {1, 5, 8, 3, 2, 4, 6, 7};
  // History positions count from 1 and the array from 0, so position 1 takes codes[0].
  for (int k = 1; k <= 8; ++k) history.set(k, codes[k - 1]);
  EXPECT_EQ(encodeMovie(history, 8), "15832467");
  // The count argument decides how much is written, not what the history holds: eight entries are
  // stored, yet 3 gives three digits and 0 an empty movie.
  EXPECT_EQ(encodeMovie(history, 3), "158");
  EXPECT_EQ(encodeMovie(history, 0), "");
  const DecodedMovie movie = decodeMovie("15832467");
  EXPECT_EQ(movie.entries, std::vector<std::uint16_t>(std::begin(codes), std::end(codes)));
  EXPECT_FALSE(movie.longerThanHistory);
  EXPECT_EQ(movie.firstInvalid, std::string_view::npos);
}

TEST(MovieCodec, DecodingKeepsWhatTheGameLoads) {
  // The explicit length 5 keeps the zero byte, which would otherwise end the literal. The last
  // literal is split because a hex escape would take the following 7s as further digits.
  const DecodedMovie odd = decodeMovie(std::string("12\r9\0", 5) + "0" + "\x1a" "77");
  // An entry is the byte minus 48 in 16 unsigned bits, so byte 13 wraps to 65501 and byte 0 to
  // 65488. The 77 after byte 26 leaves no entries.
  EXPECT_EQ(odd.entries, (std::vector<std::uint16_t>{1, 2, static_cast<std::uint16_t>(13 - 48), 9,
                                                     static_cast<std::uint16_t>(0 - 48), 0}));
  // This index counts from 0, and later invalid bytes do not move it.
  EXPECT_EQ(odd.firstInvalid, 2u);
  const DecodedMovie endless = decodeMovie(std::string(MoveHistory::kCapacity + 500, '3'));
  EXPECT_EQ(endless.entries.size(), static_cast<std::size_t>(MoveHistory::kCapacity));
  EXPECT_TRUE(endless.longerThanHistory);
  // The digit after byte 26 is no longer part of the movie, so a history filled exactly does not
  // count as exceeded.
  const DecodedMovie full = decodeMovie(std::string(MoveHistory::kCapacity, '3') + "\x1a" "3");
  EXPECT_FALSE(full.longerThanHistory);
  // The movie of a larger level: as many moves as its history holds.
  const DecodedMovie large = decodeMovie(std::string(MoveHistory::kCapacity + 500, '3'), MoveHistory::kMaxCapacity);
  EXPECT_EQ(large.entries.size(), static_cast<std::size_t>(MoveHistory::kCapacity + 500));
  EXPECT_FALSE(large.longerThanHistory);
  EXPECT_TRUE(decodeMovie(std::string(11, '3'), 10).longerThanHistory);
  EXPECT_TRUE(moveCodesOfMovie(std::string(6000, '1'), MoveHistory::kMaxCapacity).isOk());
  EXPECT_EQ(moveCodesOfMovie(std::string(11, '1'), 10).message(), "more than 10 moves");
}

TEST(MovieCodec, StrictCodesRefuseWhatIsNoMovie) {
  // Messages count bytes from 1, so the 9 in "129" is byte 3. The first fault from the front
  // decides: an x right after 5000 good codes is reported as a bad byte, not as one move too many.
  const struct {
    std::string bytes;
    std::string message;
  } cases[] = {
      {"129", "byte 3 is no move code (\"1\" to \"8\")"},
      {std::string(5001, '1'), "more than 5000 moves"},
      {std::string(5000, '1') + "x", "byte 5001 is no move code (\"1\" to \"8\")"},
      {"x" + std::string(6000, '1'), "byte 1 is no move code (\"1\" to \"8\")"},
  };
  for (const auto& c : cases) {
    const auto codes = moveCodesOfMovie(c.bytes);
    EXPECT_EQ(codes.code(), StatusCode::kRefused);
    EXPECT_EQ(codes.message(), c.message);
  }
  // The default limit is inclusive: 5000 moves pass and 5001 do not.
  EXPECT_EQ(moveCodesOfMovie(std::string(5000, '8')).value().size(), 5000u);
}

}  // namespace
}  // namespace kratovan
