// The goal room: its door and its fill order (the deepest goals first, the one
// by the door last), none where the goals lie apart or the keeper starts among
// them; a level solved through its door by the goal macros and one through a
// tunnel by a tunnel macro, the solutions replayed by the rules of play.
#include <gtest/gtest.h>

#include "solver/goal_room.h"
#include "solver/push_search.h"
#include "solver/solution_moves.h"
#include "solver/solver.h"
#include "solver_fixtures.h"

namespace kratovan {
namespace {

using test::puzzleOf;

const std::vector<std::string> kRoomLevel = {
    "###########",  //
    "#.   #    #",  //
    "#.     $  #",  //
    "#.   # $  #",  //
    "######  $ #",  //
    "     #   @#",  //
    "     ######",
};

TEST(GoalRoom, HasItsDoorAndFillsTheDeepestGoalsFirst) {
  const SolverLevel level = analyseLevel(puzzleOf(kRoomLevel));
  const GoalRoom room = findGoalRoom(level);
  ASSERT_TRUE(room.found());
  // The smallest room: the door is the room's own cell by the gap in the wall.
  EXPECT_EQ(room.doors, std::vector<int>{level.cellOf(4, 2)});
  EXPECT_TRUE(room.inRoom[level.cellOf(3, 2)] && room.inRoom[level.cellOf(4, 1)]);
  EXPECT_FALSE(room.inRoom[level.cellOf(5, 2)]);
  const std::vector<std::uint16_t> order = {static_cast<std::uint16_t>(level.cellOf(1, 1)),
                                            static_cast<std::uint16_t>(level.cellOf(1, 3)),
                                            static_cast<std::uint16_t>(level.cellOf(1, 2))};
  EXPECT_EQ(room.order, order);
}

TEST(GoalRoom, NoneWhereTheGoalsLieApartOrTheKeeperStartsAmongThem) {
  const std::vector<std::vector<std::string>> levels = {
      {"#########", "#.  $  .#", "#### ####", "#   $   #", "#   @   #", "#########"},  // goals on both sides
      {"###########", "#.   #    #", "#.@    $  #", "#.   # $  #", "######  $ #", "     #    #",
       "     ######"},  // the keeper inside
  };
  for (const auto& rows : levels) EXPECT_FALSE(findGoalRoom(analyseLevel(puzzleOf(rows))).found());
}

TEST(GoalRoom, ALevelSolvedThroughItsDoorReplays) {
  const Puzzle puzzle = puzzleOf(kRoomLevel);
  // The weighted search with its macros alone: each macro step's pushes come back.
  const SolverLevel level = analyseLevel(puzzle);
  SearchControl control(10, nullptr, {});
  MemoryBudget budget(64 << 20);
  SearchSettings settings;
  settings.weight = 15;
  settings.goalMacros = true;
  PushSearch search(level, settings, control, budget);
  ASSERT_EQ(search.run(100000), SearchEnd::Solved);
  const auto moves = movesOfPushes(level, search.result().pushes);
  ASSERT_TRUE(moves.has_value());
  EXPECT_TRUE(replaySolution(puzzle, *moves).solved);
  // And the whole solver.
  const auto outcome = solve(puzzle, SolverLimits{});
  ASSERT_TRUE(outcome.isOk()) << outcome.message();
  ASSERT_EQ(outcome.value().status, SolveStatus::Solved);
  EXPECT_TRUE(replaySolution(puzzle, outcome.value().moves).solved);
}

TEST(TunnelMacro, ABoxPushedThroughATunnelInOneStepReplays) {
  // The box goes through the corridor (walls above and below) to the goal side;
  // the weighted search with macros takes the corridor as one step.
  const Puzzle puzzle = puzzleOf({"##############",  //
                                  "#    #########",  //
                                  "#@$         .#",  //
                                  "#    #########",  //
                                  "##############"});
  const SolverLevel level = analyseLevel(puzzle);
  auto searchWith = [&](bool macros) {
    SearchControl control(10, nullptr, {});
    MemoryBudget budget(64 << 20);
    SearchSettings settings;
    settings.weight = 15;
    settings.goalMacros = macros;
    PushSearch search(level, settings, control, budget);
    EXPECT_EQ(search.run(100000), SearchEnd::Solved);
    return search.result();
  };
  const SearchResult plain = searchWith(false), macro = searchWith(true);
  // Four pushes up to the tunnel, then the tunnel in one step.
  EXPECT_LT(macro.expansions, plain.expansions);
  EXPECT_EQ(macro.pushes.size(), 10u);
  const auto moves = movesOfPushes(level, macro.pushes);
  ASSERT_TRUE(moves.has_value());
  EXPECT_EQ(moves->size(), 10u);
  EXPECT_TRUE(replaySolution(puzzle, *moves).solved);
}

}  // namespace
}  // namespace kratovan
