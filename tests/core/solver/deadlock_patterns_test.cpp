// Deadlock patterns on small boards, each checked against a breadth-first search
// over single moves written here: a lost position that only the sub-search finds,
// no solvable position ever called lost (boxes to spare too), and a learned
// pattern matched in other positions that contain it, and only in those.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

#include "game/game_state.h"
#include "solver/corral_pruning.h"
#include "solver/deadlock_check.h"
#include "solver/deadlock_patterns.h"
#include "solver/position_board.h"
#include "solver/solver.h"
#include "solver_fixtures.h"

namespace kratovan {
namespace {

using test::puzzleOf;

using test::positionKey;
using test::solvedNow;

std::vector<Puzzle> nextPositions(const Puzzle& p) {
  std::vector<Puzzle> next;
  for (const test::SingleMove& move : test::singleMoves(p)) next.push_back(move.after);
  return next;
}

// Whether any sequence of moves solves the position (by the game's rule: no empty goal).
bool solvable(const Puzzle& start) {
  std::set<std::string> seen{positionKey(start)};
  std::deque<Puzzle> queue{start};
  while (!queue.empty()) {
    const Puzzle p = queue.front();
    queue.pop_front();
    if (solvedNow(p)) return true;
    for (const Puzzle& next : nextPositions(p)) {
      if (seen.insert(positionKey(next)).second) queue.push_back(next);
    }
  }
  return false;
}

// Every position reachable from the start, each once, and whether it can still
// be solved (the solved positions and, backwards, every position with a move
// to a solvable one).
struct Reachable {
  std::vector<Puzzle> positions;
  std::vector<char> canSolve;
};

Reachable reachable(const Puzzle& start) {
  std::map<std::string, int> index{{positionKey(start), 0}};
  Reachable out;
  out.positions.push_back(start);
  std::vector<std::vector<int>> before(1);
  for (std::size_t head = 0; head < out.positions.size(); ++head) {
    for (const Puzzle& next : nextPositions(out.positions[head])) {
      const auto [at, added] = index.try_emplace(positionKey(next), static_cast<int>(out.positions.size()));
      if (added) {
        out.positions.push_back(next);
        before.emplace_back();
      }
      before[at->second].push_back(static_cast<int>(head));
    }
  }
  out.canSolve.assign(out.positions.size(), 0);
  std::vector<int> queue;
  for (std::size_t i = 0; i < out.positions.size(); ++i) {
    if (solvedNow(out.positions[i])) {
      out.canSolve[i] = 1;
      queue.push_back(static_cast<int>(i));
    }
  }
  for (std::size_t head = 0; head < queue.size(); ++head) {
    for (int from : before[queue[head]]) {
      if (!out.canSolve[from]) {
        out.canSolve[from] = 1;
        queue.push_back(from);
      }
    }
  }
  return out;
}

// A position laid out for the patterns: its level (walls and goals of the
// puzzle), its boxes on a board, and the keeper's normalised cell.
struct Laid {
  explicit Laid(const Puzzle& puzzle) : level(analyseLevel(puzzle)), board(level) {
    board.place(level.boxes.data(), static_cast<int>(level.boxes.size()));
    keeper = board.flood(level.keeper);
  }
  SolverLevel level;
  PositionBoard board;
  int keeper = 0;
};

// The boxes of `position` (a puzzle of `level`'s walls and goals) on `board`,
// and the keeper's cell on the analysed grid.
int placeOn(const SolverLevel& level, PositionBoard& board, const Puzzle& position) {
  std::vector<std::uint16_t> boxes;
  for (int y = 0; y < position.height; ++y) {
    for (int x = 0; x < position.width; ++x) {
      const std::uint8_t c = position.at(x, y);
      if (c == CellBox || c == CellBoxOnGoal) boxes.push_back(static_cast<std::uint16_t>(level.cellOf(x, y)));
    }
  }
  board.place(boxes.data(), static_cast<int>(boxes.size()));
  return level.cellOf(position.keeperColumn, position.keeperRow);
}

// Two boxes fence the top left corner; the keeper can only push them into it, so
// neither reaches a goal. No box is on a dead square or frozen, and the fenced
// area has pushes into it: the quick checks find nothing.
const std::vector<std::string> kFencedCorner = {"#######", "#  $ .#", "# $   #", "##  .@#", "#######"};

TEST(DeadlockPatterns, FindsALostPositionTheOtherChecksMiss) {
  const Puzzle puzzle = puzzleOf(kFencedCorner);
  ASSERT_FALSE(solvable(puzzle));
  EXPECT_TRUE(findDeadBoxes(puzzle).empty());
  Laid laid(puzzle);
  CorralPruning corrals(laid.level);
  EXPECT_NE(corrals.analyse(laid.board, laid.level.boxes.data(), 2), CorralPruning::Verdict::Deadlock);

  MemoryBudget budget(64 << 20);
  DeadlockPatterns patterns(laid.level, budget);
  const int box = laid.level.cellOf(3, 1);
  EXPECT_FALSE(patterns.matches(laid.board, box, laid.keeper));
  EXPECT_TRUE(patterns.learn(laid.board, box, laid.keeper));
  EXPECT_EQ(patterns.patternCount(), 1u);
  EXPECT_TRUE(patterns.matches(laid.board, box, laid.keeper));
  EXPECT_GT(budget.used(), 0u);

  // The solver proves it too.
  SolverLimits limits;
  limits.seconds = 30;
  const auto outcome = solve(puzzle, limits);
  ASSERT_TRUE(outcome.isOk());
  EXPECT_EQ(outcome.value().status, SolveStatus::Unsolvable);
}

TEST(DeadlockPatterns, NeverCallsASolvablePositionLost) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    bool someLost;  // some reachable position is lost and found so
  } cases[] = {
      {"the fenced corner opened by one more cell", {"#######", "#  $ .#", "# $   #", "#   .@#", "#######"}, true},
      {"boxes side by side in a room", {"#######", "#.  $ #", "# $$ .#", "#. @  #", "#######"}, true},
      {"a box to spare beside the fenced corner", {"#######", "#  $ .#", "# $  $#", "##  .@#", "#######"}, true},
      {"three boxes to spare", {"######", "# $$ #", "#.$ @#", "#  $ #", "######"}, false},
      // Every solution pushes one of the two boxes aside onto a dead square.
      {"a box to spare that must stand aside on a dead square", {"#######", "#   ###", "#@$$ .#", "#   ###", "#######"},
       true},
  };
  // A sub-search stopped at its size proves nothing: with room for two positions
  // only, nothing solvable is called lost either.
  for (const std::size_t states : {kPatternSearchStates, std::size_t{2}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", sub-search of " + std::to_string(states) + " positions");
      const Puzzle start = puzzleOf(c.rows);
      const SolverLevel level = analyseLevel(start);
      MemoryBudget budget(64 << 20);
      DeadlockPatterns patterns(level, budget, states);
      PositionBoard board(level);
      int lost = 0, checked = 0;
      // Every position reachable from the start, every box of it: a pattern is
      // learned only where no solution exists, and then matches only lost positions.
      const Reachable all = reachable(start);
      for (std::size_t i = 0; i < all.positions.size(); ++i) {
        const Puzzle& position = all.positions[i];
        const int keeper = placeOn(level, board, position);
        const bool canSolve = all.canSolve[i] != 0;
        for (int y = 0; y < position.height; ++y) {
          for (int x = 0; x < position.width; ++x) {
            const std::uint8_t cell = position.at(x, y);
            if (cell != CellBox && cell != CellBoxOnGoal) continue;
            ++checked;
            const bool found = patterns.matches(board, level.cellOf(x, y), keeper) ||
                               patterns.learn(board, level.cellOf(x, y), keeper);
            if (found) ++lost;
            EXPECT_FALSE(found && canSolve) << "box at " << x << "," << y << " keeper " << position.keeperColumn
                                            << "," << position.keeperRow;
          }
        }
      }
      EXPECT_GT(checked, 0);
      if (states == kPatternSearchStates) {
        EXPECT_EQ(lost > 0, c.someLost);
      }
    }
  }
}

TEST(DeadlockPatterns, APatternHoldsInEveryPositionThatContainsIt) {
  // The fenced corner in a larger room: learned from one position, then asked
  // about others with the keeper elsewhere and more boxes around.
  const std::vector<std::string> rows = {"#########", "#  $ .  #", "# $     #", "##  .@ .#", "#      $#",
                                         "#########"};
  const Puzzle start = puzzleOf(rows);
  const SolverLevel level = analyseLevel(start);
  MemoryBudget budget(64 << 20);
  DeadlockPatterns patterns(level, budget);
  PositionBoard board(level);
  const int fence = level.cellOf(3, 1);
  const int keeper = placeOn(level, board, start);
  ASSERT_TRUE(patterns.learn(board, fence, keeper));
  ASSERT_FALSE(solvable(start));

  struct Case {
    const char* name;
    std::vector<std::string> rows;
    bool lost;
  } cases[] = {
      {"the same boxes, the keeper elsewhere in its area",
       {"#########", "#  $ .  #", "# $     #", "##  .  .#", "#@     $#", "#########"}, true},
      {"another box far off moved", {"#########", "#  $ .  #", "# $    $#", "##  .  .#", "#   @   #", "#########"}, true},
      {"the far box moved beside the fence",
       {"#########", "#  $ .  #", "# $$    #", "##  . @.#", "#       #", "#########"}, true},
      {"the keeper inside the fenced corner",
       {"#########", "#@ $ .  #", "# $     #", "##  .  .#", "#      $#", "#########"}, false},
      {"one fence box moved off", {"#########", "#  $ .  #", "#  $    #", "##  .@ .#", "#      $#", "#########"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Puzzle position = puzzleOf(c.rows);
    const int at = placeOn(level, board, position);
    EXPECT_EQ(patterns.matches(board, fence, at), c.lost);
    if (c.lost) {
      EXPECT_FALSE(solvable(position));
    }
  }
}

}  // namespace
}  // namespace kratovan
