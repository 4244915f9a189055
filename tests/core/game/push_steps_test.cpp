// Undo and redo by push: the entries they reach for histories of walks,
// pushes of one box in a line and round a corner, and pushes of another box;
// the two are each other's reverse over a whole history.
#include "game/push_steps.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "game/rules.h"
#include "game/undo.h"
#include "support/board_text.h"

namespace kratovan {
namespace {

using test::stateFromRows;

// Two boxes: A right of the keeper, B below it and to the right.
GameState twoBoxes() {
  return stateFromRows({
      "#########",
      "#@$     #",
      "#   $   #",
      "#      .#",
      "#     ..#",
      "#########",
  });
}

int keyOf(char letter) {
  switch (letter) {
    case 'l': return KeyLeft;
    case 'u': return KeyUp;
    case 'r': return KeyRight;
    default: return KeyDown;
  }
}

// Plays LURD letters (case is the rules' business) and checks each is made.
void playMoves(GameState& state, const std::string& moves) {
  SilentView view;
  for (char letter : moves) {
    const MoveResult result = moveKeeper(state, keyOf(static_cast<char>(std::tolower(letter))), view);
    ASSERT_TRUE(isAccepted(result.outcome)) << moves << " at " << letter;
    ASSERT_EQ(isPushCode(state.moveHistory.at(state.stepCount)), std::isupper(letter) != 0) << moves << " at " << letter;
  }
}

void undoTo(GameState& state, int step) {
  SilentView view;
  bool selected = false;
  while (state.stepCount > step) undoMove(state, selected, view);
}

TEST(PushSteps, UndoGoesBackToTheLastPushOfAnotherBox) {
  const struct Case {
    const char* name;
    const char* moves;
    int target;
  } cases[] = {
      {"walks only go back to the start", "dduu", 0},
      {"one push and the walk to it", "drrRu", 0},
      {"pushes of one box in a line are one", "RRR", 0},
      // A: R; then walk to B and push it right twice.
      {"back to the end of the other box's push", "RdrRR", 1},
      // B pushed right, then round it and down: still B.
      {"round a corner it is the same box", "RdrRRurDD", 1},
      {"walks after the last push go with it", "RdrRRll", 1},
      // B pushed, then A pushed again: only A's push and the walk to it.
      {"the other box again", "RdrRRllluR", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameState state = twoBoxes();
    playMoves(state, c.moves);
    EXPECT_EQ(undoPushTarget(state), c.target);
  }
}

TEST(PushSteps, RedoGoesOnToTheLastPushOfTheNextBox) {
  const struct Case {
    const char* name;
    const char* moves;
    int from;
    int target;
  } cases[] = {
      {"walks only go on to the end", "dduu", 1, 4},
      {"the walk to a push and the push", "drrRu", 0, 4},
      {"pushes of one box in a line are one", "RRRl", 0, 3},
      {"it stops before another box's walk", "RdrRR", 0, 1},
      {"the next box up to its last push", "RdrRRll", 1, 5},
      {"round a corner it is the same box", "RdrRRurDDl", 1, 9},
      {"a push of the other box ends it", "RdrRRllluR", 1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameState state = twoBoxes();
    playMoves(state, c.moves);
    const int end = state.stepCount;
    undoTo(state, c.from);
    EXPECT_EQ(redoPushTarget(state, end), c.target);
    EXPECT_EQ(redoPushTarget(state, c.from), c.from) << "nothing to redo";
  }
}

// Undo by push from every box move's end lands on the one before, and redo by
// push from there comes back.
TEST(PushSteps, UndoAndRedoByPushAreEachOthersReverse) {
  GameState state = twoBoxes();
  playMoves(state, "RdrRRurDDulllluR");  // A, B (round the corner), A
  const int end = state.stepCount;
  const int ends[] = {16, 9, 1, 0};
  for (std::size_t i = 0; i + 1 < std::size(ends); ++i) {
    ASSERT_EQ(state.stepCount, ends[i]);
    const int back = undoPushTarget(state);
    EXPECT_EQ(back, ends[i + 1]);
    undoTo(state, back);
    EXPECT_EQ(redoPushTarget(state, end), ends[i]);
  }
}

}  // namespace
}  // namespace kratovan
