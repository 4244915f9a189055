// LURD solutions: the notation with counts and groups, its errors, replaying
// through the rules (refused moves, strict case, stopping when solved), and the
// conversions to and from movie codes.
#include "levels/lurd.h"

#include <gtest/gtest.h>

#include "movies/movie_codec.h"
#include "support/board_text.h"

namespace kratovan {
namespace {

using test::stateFromRows;

// The moves written back as letters, to compare expansions.
std::string lettersOf(const std::vector<LurdMove>& moves) {
  std::string text;
  for (const LurdMove& move : moves) {
    // Any key other than left, up or right is written as d, so a wrong key shows up as a d in the
    // comparison.
    const char c = move.key == KeyLeft ? 'l' : move.key == KeyUp ? 'u' : move.key == KeyRight ? 'r' : 'd';
    // Capitals lie 32 below the small letters in ASCII: r is 114 and R is 82.
    text += move.upper ? static_cast<char>(c - 32) : c;
  }
  return text;
}

TEST(ParseLurd, CountsGroupsAndWhiteSpace) {
  // A count applies to the next letter or group, and groups nest: in 2(l3(u)R) the inner part
  // gives uuu, the group luuuR, and the whole ten moves.
  const std::pair<const char*, const char*> cases[] = {
      {"lurdLURD", "lurdLURD"},
      {"3r2U", "rrrUU"},
      {"2(dull)", "dulldull"},
      {"2(l3(u)R)", "luuuRluuuR"},
      {" r \n\t d\r\n", "rd"},
      {"1 2 r", "rrrrrrrrrrrr"},  // white space inside a count is ignored
      {"", ""},
      {"3()", ""},
  };
  for (const auto& [text, expanded] : cases) {
    const auto moves = parseLurd(text);
    ASSERT_TRUE(moves.isOk()) << text << ": " << moves.message();
    EXPECT_EQ(lettersOf(moves.value()), expanded) << text;
  }
}

TEST(ParseLurd, AByteOrderMarkIsSkipped) {
  const auto moves = parseLurd("\xEF\xBB\xBF" "rR");
  ASSERT_TRUE(moves.isOk()) << moves.message();
  EXPECT_EQ(lettersOf(moves.value()), "rR");
  // The mark is skipped only at the very start. Later its first byte, 0xEF or 239, is an unknown
  // character like any other.
  EXPECT_EQ(parseLurd("r\xEF\xBB\xBF").message(), "unknown character byte 239 at character 2");
}

TEST(ParseLurd, ErrorsNameWhatAndWhere) {
  // Positions count from 1 and name the cause, not where reading stopped: 2(rl points at the
  // bracket left open, 2(r3) at the 3. The twenty-digit count is above what 64 bits hold, so it
  // must reach the limit without wrapping round.
  const std::pair<std::string, const char*> cases[] = {
      {"rrx", "unknown character 'x' at character 3"},
      {"r\x01", "unknown character byte 1 at character 2"},
      {"3", "count without a move after it at character 1"},
      {"2(r3)", "count without a move after it at character 4"},
      {"0r", "count 0 at character 1"},
      {"2(rl", "unmatched '(' at character 2"},
      {"rl)", "unmatched ')' at character 3"},
      {"5001r", "more than 5000 moves"},
      {"99999999999999999999(ud)", "more than 5000 moves"},
      {"100(100(r))", "more than 5000 moves"},
      {std::string(101, '(') + "r" + std::string(101, ')'), "nested too deeply"},
  };
  for (const auto& [text, message] : cases) {
    const auto moves = parseLurd(text);
    ASSERT_FALSE(moves.isOk()) << text;
    EXPECT_NE(moves.message().find(message), std::string::npos) << text << ": " << moves.message();
  }
  // The limit itself is allowed; 5001 is the first count refused.
  EXPECT_TRUE(parseLurd("5000r").isOk());
  // For a level whose history holds more: its own limit, in counts and groups.
  EXPECT_EQ(parseLurd("5001r", MoveHistory::kMaxCapacity).value().size(), 5001u);
  // The limit applies to the expanded moves: 100 times 100 is 10000, refused by default but
  // allowed here.
  EXPECT_EQ(parseLurd("100(100(r))", MoveHistory::kMaxCapacity).value().size(), 10000u);
  EXPECT_NE(parseLurd("100001r", MoveHistory::kMaxCapacity).message().find("more than 100000 moves"), std::string::npos);
  EXPECT_NE(parseLurd("6(r)", 5).message().find("more than 5 moves"), std::string::npos);
  // A hundred nested groups are accepted; the table above has 101, the first depth refused.
  EXPECT_TRUE(parseLurd(std::string(100, '(') + "r" + std::string(100, ')')).isOk());
}

// Two pushes to the right solve this room: the box goes from column 3 to the goal in column 5 and
// the keeper ends in column 4. The free row below allows walks without a push.
const std::vector<std::string> kRoom = {
    "######",
    "#@$ .#",
    "#    #",
    "######",
};

// Each call starts from a fresh room. The notation must be valid, because value() of a failed
// parse ends the program; only the replay may fail. The state is handed out even then.
Result<ReplayResult> replay(const std::string& lurd, bool strict, GameState* out = nullptr) {
  GameState state = stateFromRows(kRoom);
  const auto result = replayMoves(state, parseLurd(lurd).value(), strict);
  if (out) *out = state;
  return result;
}

TEST(ReplayMoves, SolvedNotSolvedAndTheCounts) {
  GameState state;
  const auto solved = replay("rr", false, &state);
  ASSERT_TRUE(solved.isOk());
  EXPECT_TRUE(solved.value().solved);
  EXPECT_EQ(solved.value().moves, 2);
  EXPECT_EQ(solved.value().pushes, 2);
  EXPECT_EQ(state.moveHistory.at(1), 7);  // push right
  // The keeper goes down, two to the right, up and down again, passing below the box. The capital
  // R only walks, which is accepted because the replay is not strict.
  const auto walk = replay("dRrud", false);
  ASSERT_TRUE(walk.isOk());
  EXPECT_FALSE(walk.value().solved);
  EXPECT_EQ(walk.value().moves, 5);
  EXPECT_EQ(walk.value().pushes, 0);
  // Moves after the solving one are not played, as in the game.
  const auto extra = replay("RRdl", false);
  ASSERT_TRUE(extra.isOk());
  EXPECT_EQ(extra.value().moves, 2);
  EXPECT_EQ(extra.value().unusedMoves, 2);
}

TEST(ReplayMoves, RefusedMovesAndStrictCase) {
  // In the second row the keeper goes down, then right to column 5; the next r is the fifth move
  // and meets the wall. The moves after it don't matter.
  const std::pair<const char*, const char*> cases[] = {
      {"u", "invalid move 1: a wall is in the way"},
      {"dRrrruuu", "invalid move 5: a wall is in the way"},
      {"ddr", "invalid move 2: a wall is in the way"},
  };
  for (const auto& [lurd, message] : cases) {
    const auto result = replay(lurd, false);
    ASSERT_FALSE(result.isOk()) << lurd;
    EXPECT_EQ(result.message(), message) << lurd;
  }
  GameState blocked = stateFromRows({"#####", "#@$$#", "#####"});
  const auto box = replayMoves(blocked, parseLurd("R").value(), false);
  EXPECT_EQ(box.message(), "invalid move 1: the box is blocked");
  // The row has no wall, so the step left meets the edge of the board, which has its own message.
  GameState edge = stateFromRows({"@$"});
  EXPECT_EQ(replayMoves(edge, parseLurd("l").value(), false).message(), "invalid move 1: the keeper would leave the board");
  GameState obstacle = stateFromRows({"@5"});
  EXPECT_EQ(replayMoves(obstacle, parseLurd("r").value(), false).message(), "invalid move 1: an obstacle is in the way");

  // Strict replay takes a capital as a push and a small letter as a walk, and refuses a move that
  // turns out to be the other kind.
  EXPECT_TRUE(replay("RR", true).isOk());
  EXPECT_EQ(replay("rR", true).message(), "invalid move 1: 'r' walks but the move pushes a box");
  EXPECT_EQ(replay("D", true).message(), "invalid move 1: 'D' pushes but the move only walks");
}

TEST(MovieCodes, ToLurdAndBack) {
  const auto codes = moveCodesOfMovie("1234" "5678");
  ASSERT_TRUE(codes.isOk());
  EXPECT_EQ(codes.value(), (std::vector<std::uint16_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  // Codes 1 to 4 are walks up, down, right and left; adding 4 gives the push in the same
  // direction.
  EXPECT_EQ(lurdOfMoveCodes(codes.value()).value(), "udrlUDRL");
  EXPECT_EQ(lettersOf(movesOfMoveCodes(codes.value())), "udrlUDRL");
  EXPECT_EQ(moveCodesOfMovie("37\x1a" "99").value().size(), 2u);  // byte 26 ends the movie
  EXPECT_TRUE(moveCodesOfMovie("").value().empty());
  EXPECT_EQ(moveCodesOfMovie("129").message(), "byte 3 is no move code (\"1\" to \"8\")");
  EXPECT_EQ(moveCodesOfMovie(std::string(5001, '1')).message(), "more than 5000 moves");
  EXPECT_EQ(lurdOfMoveCodes({3, 0}).message(), "move 2 has code 0, which is no move");

  GameState state;
  // The first r pushes the box to column 4 (7), the keeper walks down (2), twice right (3, 3) and
  // up (1), and the l pushes the box back (8). The codes follow what happened, not the case typed,
  // so the text read back is RdrruL.
  ASSERT_TRUE(replay("rdrrul", false, &state).isOk());
  EXPECT_EQ(encodeMovie(state.moveHistory, state.stepCount), "723318");
  const std::string bytes = encodeMovie(state.moveHistory, state.stepCount);
  EXPECT_EQ(lurdOfMoveCodes(moveCodesOfMovie(bytes).value()).value(), "RdrruL");
  GameState movie = stateFromRows(kRoom);
  // Strict replay succeeds because code 7 turns into a capital R, matching the push.
  const auto fromMovie = replayMoves(movie, movesOfMoveCodes({7, 7}), true);
  ASSERT_TRUE(fromMovie.isOk());
  EXPECT_TRUE(fromMovie.value().solved);
  GameState bad = stateFromRows(kRoom);
  // movesOfMoveCodes reports no error for code 9; the replay is what refuses the move.
  // lurdOfMoveCodes above fails by itself on a code that is no move.
  EXPECT_EQ(replayMoves(bad, movesOfMoveCodes({9}), false).message(), "invalid move 1: no direction");
}

}  // namespace
}  // namespace kratovan
