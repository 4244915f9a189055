// The editor's checks in plain words, the dead squares from the solver's
// analysis, Normalise and the trim.
#include <gtest/gtest.h>

#include "editor/editor_support.h"
#include "editor/level_checks.h"
#include "editor/level_shape_edits.h"

using namespace kratovan;
using namespace kratovan::test;

namespace {

using Rows = std::vector<std::string>;

TEST(LevelChecks, PlainWordsForEachCheck) {
  struct Expected {
    CheckState state;
    const char* text;
  };
  struct Case {
    const char* what;
    Rows rows;
    Expected keeper, boxesAndGoals, reach, outerWall;
    bool playable;
  };
  constexpr Expected oneKeeper{CheckState::Ok, "one keeper"};
  constexpr Expected allInReach{CheckState::Ok, "every box and goal within reach"};
  constexpr Expected closed{CheckState::Ok, "the outer wall is closed"};
  const Case cases[] = {
      {"empty board",
       {"   ", "   ", "   "},
       {CheckState::Problem, "no keeper yet"},
       {CheckState::Problem, "0 boxes, 0 goals: a level needs both"},
       {CheckState::Problem, "reach: place the keeper first"},
       {CheckState::Warning, "outer wall: place the keeper first"},
       false},
      {"a good level",
       {"#####", "#@$.#", "#####"}, oneKeeper, {CheckState::Ok, "1 box, 1 goal"}, allInReach, closed, true},
      {"too few boxes",
       {"######", "#@$..#", "######"}, oneKeeper, {CheckState::Problem, "1 box, 2 goals: too few boxes"}, allInReach,
       closed, false},
      {"a box to spare",
       {"######", "#@$$.#", "######"}, oneKeeper, {CheckState::Ok, "2 boxes, 1 goal (1 box to spare)"}, allInReach,
       closed, true},
      {"solved already",
       {"#####", "#@* #", "#####"}, oneKeeper, {CheckState::Problem, "1 box, 1 goal: every goal is covered already"},
       allInReach, closed, false},
      {"a room the keeper cannot enter",
       {"########", "#@$.#$.#", "########"}, oneKeeper, {CheckState::Ok, "2 boxes, 2 goals"},
       {CheckState::Problem, "1 box and 1 goal out of the keeper's reach"}, closed, false},
      {"an open outer wall plays, with the outside as wall",
       {"#####", "#@$. ", "#####"}, oneKeeper, {CheckState::Ok, "1 box, 1 goal"}, allInReach,
       {CheckState::Warning, "the outer wall is open: the outside counts as wall"}, true},
  };
  for (const Case& c : cases) {
    const LevelChecks checks = checkLevel(editedFromRows(c.rows));
    const std::pair<LevelCheck, Expected> pairs[] = {
        {checks.keeper, c.keeper}, {checks.boxesAndGoals, c.boxesAndGoals}, {checks.reach, c.reach},
        {checks.outerWall, c.outerWall}};
    for (const auto& [got, want] : pairs) {
      EXPECT_EQ(got.text, want.text) << c.what;
      EXPECT_EQ(got.state, want.state) << c.what << ": " << got.text;
    }
    EXPECT_EQ(checks.playable, c.playable) << c.what;
  }
}

TEST(LevelChecks, DeadSquaresAreTheSolversWithinTheKeepersArea) {
  // A room with one goal at its left: the corners away from the goal, and the
  // squares along the walls that lead to no goal, are dead.
  const EditedLevel level = editedFromRows({
      "######",
      "#.   #",
      "# $@ #",
      "#    #",
      "######",
      "   # #",  // a cell outside the keeper's area is never marked
      "   ###",
  });
  const LevelChecks checks = checkLevel(level);
  auto dead = [&](int x, int y) { return checks.dead[static_cast<std::size_t>(level.board.index(x, y))] != 0; };
  EXPECT_FALSE(dead(2, 2));  // the goal
  EXPECT_TRUE(dead(5, 2));   // top right corner
  EXPECT_TRUE(dead(5, 4));   // bottom right corner
  EXPECT_TRUE(dead(2, 4));   // bottom left corner
  EXPECT_TRUE(dead(3, 4));   // along the bottom wall, no goal on it
  EXPECT_FALSE(dead(3, 2));  // along the top wall, which holds the goal
  EXPECT_FALSE(dead(3, 3));  // the middle
  EXPECT_FALSE(dead(5, 6));  // outside
  EXPECT_EQ(checks.deadCount, 6);  // (5,2) (5,3) (5,4) (2,4) (3,4) (4,4)
  EXPECT_EQ(checks.deadSquares.text, "6 dead squares marked");
  // Without a goal nothing is dead: there is nothing to reach yet.
  const LevelChecks noGoal = checkLevel(editedFromRows({"#####", "#@$ #", "#####"}));
  EXPECT_EQ(noGoal.deadCount, 0);
}

TEST(Normalise, PutsTheLevelInTheStandardForm) {
  struct Case {
    const char* what;
    Rows before, after;
  };
  const Case cases[] = {
      {"trims the border and drops walls that border nothing",
       {"        ", " #####  ", " #@$.#  ", " ##### #", "        "},
       {"#####", "#@$.#", "#####"}},
      {"closes an open outer wall with walls outside it",
       {"#@$. ", "#####"},
       {"######", "#@$. #", "######"}},
      {"unreachable floor goes, boxes and goals out of reach stay with the walls beside them",
       {"#########", "#@$.# # #", "#####$###", "    #.#  ", "    ###  "},
       {"#####  ", "#@$.###", "#####$#", "    #.#", "    ###"}},
  };
  for (const Case& c : cases) {
    const EditedLevel once = normalisedLevel(editedFromRows(c.before));
    EXPECT_EQ(rowsOf(once), c.after) << c.what;
    EXPECT_EQ(normalisedLevel(once), once) << c.what << ": normalising twice changes nothing more";
  }
}

TEST(Normalise, KeepsTheCaptionsAndALevelWithoutKeeperIsOnlyTrimmed) {
  EditedLevel level = editedFromRows({"     ", " #$. ", "     "});
  level.title = "The title";
  level.author = "The author";
  const EditedLevel normal = normalisedLevel(level);
  EXPECT_EQ(rowsOf(normal), (Rows{"#$.", "   ", "   "}));
  EXPECT_EQ(normal.title, "The title");
  EXPECT_EQ(normal.author, "The author");
}

}  // namespace
