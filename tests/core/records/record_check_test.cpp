// The check of records read back from the database: a solution whose counts are
// out of range or do not match its LURD, or whose LURD does not solve its level
// by the rules of play with its last move, is dropped with a line saying why,
// and the bests are chosen again from what passed.
#include "records/record_check.h"

#include <gtest/gtest.h>

#include "support/board_text.h"

namespace kratovan {
namespace {

// A corridor: one push to the right twice solves it ("rRR", 3 moves, 2 pushes).
PackLevel corridor() {
  const test::TextBoard drawn = test::boardFromRows({"#######", "#@ $ .#", "#######"});
  PackLevel level;
  level.board = drawn.board;
  level.keeperX = drawn.keeperX;
  level.keeperY = drawn.keeperY;
  return level;
}

SolutionRecord solution(const std::string& lurd, int moves, int pushes) {
  return SolutionRecord{lurd, moves, pushes, "2024-05-01T12:00:00Z"};
}

TEST(RecordCheck, ASolutionPassesOnlyWhenItsCountsAndItsReplayHoldUp) {
  const std::string history = "5001 moves are more than the 5000 the level's history holds";
  const struct {
    const char* name;
    SolutionRecord solution;
    std::string problem;       // on the level; "" when it passes
    bool needsLevel = false;   // the solution passes on its own
  } cases[] = {
      {"the shortest solution", solution("rRR", 3, 2), ""},
      {"a longer one", solution("rlrRR", 5, 2), ""},
      {"negative counts", solution("rRR", -1, -5), "-1 moves are not 1 to 100000"},
      {"no moves", solution("", 0, 0), "0 moves are not 1 to 100000"},
      {"too many moves for any level", solution(std::string(100001, 'r'), 100001, 0),
       "100001 moves are not 1 to 100000"},
      {"negative pushes", solution("rRR", 3, -5), "-5 pushes are not 0 to the 3 moves"},
      {"more pushes than moves", solution("rRR", 3, 4), "4 pushes are not 0 to the 3 moves"},
      {"text that is no LURD", solution("r\x1b]0;x\a", 7, 0), "the moves hold a character other than l u r d L U R D"},
      {"LURD with counts in it", solution("r2R", 3, 2), "the moves hold a character other than l u r d L U R D"},
      {"fewer letters than moves", solution("rRR", 4, 2), "the moves hold 3 moves, not the 4 recorded"},
      {"capitals and pushes differ", solution("rrR", 3, 2), "the moves hold 1 push, not the 2 recorded"},
      {"a walk letter that pushes", solution("rrR", 3, 1),
       "on the level, invalid move 2: 'r' walks but the move pushes a box", true},
      {"into a wall", solution("lRR", 3, 2), "on the level, invalid move 1: a wall is in the way", true},
      {"short of the goal", solution("rR", 2, 1), "the moves do not solve the level", true},
      {"moves after the solve", solution("rRRl", 4, 2), "the level is solved after 3 of the 4 moves", true},
      {"more than a pack level's history", solution(std::string(5000, 'r') + "R", 5001, 1), history, true},
  };
  const PackLevel level = corridor();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Status onLevel = checkSolutionOnLevel(c.solution, level);
    EXPECT_EQ(onLevel.message(), c.problem);
    EXPECT_EQ(onLevel.isOk() ? StatusCode::kOk : StatusCode::kRefused, onLevel.code());
    EXPECT_EQ(checkSolutionRecord(c.solution).message(), c.needsLevel ? "" : c.problem);
  }
}

// Level 2 of the rooms of the tool's tests: a best by moves (14 moves, 5
// pushes) and another best by pushes (16 moves, 3 pushes).
PackLevel room() {
  const test::TextBoard drawn =
      test::boardFromRows({"#######", "#   ###", "#   $ #", "#@  . #", "#######"});
  return PackLevel{drawn.board, drawn.keeperX, drawn.keeperY, "", ""};
}

LevelRecord recordWith(std::optional<SolutionRecord> byMoves, std::optional<SolutionRecord> byPushes) {
  LevelRecord record;
  record.key = LevelKey{"rooms.dat", 2, "0123456789abcdef"};
  record.solved = true;
  record.bestByMoves = std::move(byMoves);
  record.bestByPushes = std::move(byPushes);
  record.attempt = "rl";
  return record;
}

TEST(RecordCheck, BadBestsAreDroppedAndTheBestsChosenAgainFromWhatPassed) {
  const SolutionRecord fewMoves = solution("rrrruLLulDldRR", 14, 5);
  const SolutionRecord fewPushes = solution("rrrruLdlluurDldR", 16, 3);
  const SolutionRecord longer = solution("rlrrrruLLulDldRR", 16, 5);
  const SolutionRecord tampered = solution("rrrruLLulDldRR", -1, -5);
  const SolutionRecord unsolved = solution("rrrruLLulDld", 12, 3);
  const PackLevel level = room();
  const struct {
    const char* name;
    LevelRecord record;
    const PackLevel* level;
    LevelRecord expected;
    std::vector<std::string> problems;
  } cases[] = {
      {"both pass", recordWith(fewMoves, fewPushes), &level, recordWith(fewMoves, fewPushes), {}},
      {"one solution best in both", recordWith(fewMoves, fewMoves), &level, recordWith(fewMoves, fewMoves), {}},
      {"the best by moves tampered", recordWith(tampered, fewPushes), &level, recordWith(fewPushes, fewPushes),
       {"best by moves (moves -1, pushes -5): -1 moves are not 1 to 100000"}},
      {"the best by pushes does not solve", recordWith(fewMoves, unsolved), &level, recordWith(fewMoves, fewMoves),
       {"best by pushes (moves 12, pushes 3): the moves do not solve the level"}},
      {"a best by moves that is not", recordWith(longer, fewPushes), &level, recordWith(fewPushes, fewPushes), {}},
      {"a best by pushes that is not", recordWith(fewMoves, longer), &level, recordWith(fewMoves, fewMoves), {}},
      {"neither passes", recordWith(tampered, unsolved), &level, recordWith(std::nullopt, std::nullopt),
       {"best by moves (moves -1, pushes -5): -1 moves are not 1 to 100000",
        "best by pushes (moves 12, pushes 3): the moves do not solve the level"}},
      {"without the level only the counts", recordWith(tampered, unsolved), nullptr, recordWith(unsolved, unsolved),
       {"best by moves (moves -1, pushes -5): -1 moves are not 1 to 100000"}},
      {"one solution best in both that fails", recordWith(unsolved, unsolved), &level,
       recordWith(std::nullopt, std::nullopt),
       {"best by moves and by pushes (moves 12, pushes 3): the moves do not solve the level"}},
      {"solved without a best", recordWith(std::nullopt, std::nullopt), &level, recordWith(std::nullopt, std::nullopt),
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CheckedRecord checked = checkLevelRecord(c.record, c.level);
    LevelRecord expected = c.expected;
    expected.solved = expected.bestByMoves.has_value();
    EXPECT_EQ(checked.record.key, expected.key);
    EXPECT_EQ(checked.record.solved, expected.solved);
    EXPECT_EQ(checked.record.bestByMoves, expected.bestByMoves);
    EXPECT_EQ(checked.record.bestByPushes, expected.bestByPushes);
    EXPECT_EQ(checked.record.attempt, expected.attempt);
    EXPECT_EQ(checked.problems, c.problems);
  }
}

}  // namespace
}  // namespace kratovan
