// Redo makes again exactly the move that was taken back: walks and pushes in
// all four directions, pushes onto and off goals, the keeper onto a goal. After
// each redo the keeper, the board, the counters and the history entry are what
// they were after as many of the player's own moves, whether every move was
// taken back first or only some, back and forth.
#include <gtest/gtest.h>

#include <set>

#include "game/key_codes.h"
#include "session_fixture.h"

namespace kratovan {
namespace {

using test::SessionFixture;

// Four boxes around the keeper and five goals below: never solved.
const test::TextLevel kCross = {{"#########",
                                 "#       #",
                                 "#   $   #",
                                 "#  $@$  #",
                                 "#   $   #",
                                 "#       #",
                                 "#.. . ..#",
                                 "#########"},
                                "Tester",
                                "Cross"};

// Each box pushed out and the keeper back to the middle; then round to the
// goal row, a push up off it, round again and two pushes down, the last onto
// a goal.
const int kMoves[] = {KeyUp,   KeyDown, KeyLeft, KeyRight, KeyRight, KeyLeft, KeyDown,  KeyUp,
                      KeyLeft, KeyDown, KeyDown, KeyDown,  KeyRight, KeyUp,   KeyLeft,  KeyUp,
                      KeyUp,   KeyRight, KeyDown, KeyDown};

struct Snapshot {
  int x, y, steps, pushes;
  Board board;
  std::uint16_t entry;  // the history entry of the last move (0 at the start)
};

Snapshot snapshotOf(const SessionFixture& f) {
  const GameState& s = f.state();
  return {s.playerX, s.playerY, s.stepCount, s.pushCount, s.board, s.moveHistory.at(s.stepCount)};
}

void expectAt(const SessionFixture& f, const Snapshot& expected, const std::string& when) {
  const Snapshot now = snapshotOf(f);
  EXPECT_EQ(now.x, expected.x) << when;
  EXPECT_EQ(now.y, expected.y) << when;
  EXPECT_EQ(now.steps, expected.steps) << when;
  EXPECT_EQ(now.pushes, expected.pushes) << when;
  EXPECT_EQ(now.entry, expected.entry) << when;
  EXPECT_TRUE(now.board == expected.board) << when;
}

// Plays kMoves by the player's keys; the position after each number of moves.
std::vector<Snapshot> playAll(SessionFixture& f) {
  std::vector<Snapshot> after{snapshotOf(f)};
  for (int key : kMoves) {
    f.key(key);
    after.push_back(snapshotOf(f));
    EXPECT_EQ(after.back().steps, static_cast<int>(after.size()) - 1) << "move " << after.size() - 1 << " refused";
  }
  return after;
}

TEST(SessionRedoReplay, TheMovesPlayedCoverEveryWalkAndPushAndNoSolve) {
  SessionFixture f;
  f.openPack({kCross});
  const std::vector<Snapshot> after = playAll(f);
  std::set<int> codes;
  for (int k = 1; k < static_cast<int>(after.size()); ++k) codes.insert(after[k].entry);
  EXPECT_EQ(codes, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(f.state().gameActive);
  EXPECT_EQ(cellAt(f.state().board, 5, 7), CellBoxOnGoal);
  EXPECT_EQ(f.view.errors(), std::vector<std::string>{});
}

TEST(SessionRedoReplay, EachRedoMakesTheMoveThatWasTakenBack) {
  SessionFixture f;
  f.openPack({kCross});
  const std::vector<Snapshot> after = playAll(f);
  const int n = static_cast<int>(after.size()) - 1;
  for (int k = n; k > 0; --k) f.key(KeyBackspace);
  expectAt(f, after[0], "everything taken back");
  for (int k = 1; k <= n; ++k) {
    f.key(KeyRedo);
    expectAt(f, after[k], "redo " + std::to_string(k));
  }
  f.key(KeyRedo);  // nothing above the last move
  expectAt(f, after[n], "a redo too many");
}

TEST(SessionRedoReplay, UndoAndRedoBackAndForthWalkTheSameMoves) {
  SessionFixture f;
  f.openPack({kCross});
  const std::vector<Snapshot> after = playAll(f);
  const int n = static_cast<int>(after.size()) - 1;
  // Steps back (negative) and forward from the end, never beyond either end.
  const int steps[] = {-3, 1, -1, 2, -7, 4, -10, 3, 11};
  int at = n;
  for (int step : steps) {
    for (int i = 0; i < std::abs(step); ++i) f.key(step < 0 ? KeyBackspace : KeyRedo);
    at += step;
    ASSERT_GE(at, 0);
    ASSERT_LE(at, n);
    expectAt(f, after[at], "at move " + std::to_string(at));
  }
  EXPECT_EQ(at, n);
}

// Restarting the level and redoing goes through the same moves from the start.
TEST(SessionRedoReplay, ARestartedLevelRedoesEveryMoveInTurn) {
  SessionFixture f;
  f.openPack({kCross});
  const std::vector<Snapshot> after = playAll(f);
  f.key(KeyEnter);
  expectAt(f, after[0], "restarted");
  for (int k = 1; k < static_cast<int>(after.size()); ++k) {
    f.key(KeyRedo);
    expectAt(f, after[k], "redo " + std::to_string(k));
  }
}

}  // namespace
}  // namespace kratovan
