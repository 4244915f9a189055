// Presses on board cells in the session: walks, selections, push sequences key
// by key with their counters and their undo, presses and keys during a sequence,
// a push that solves the level, walks and pushes on a solved level, closing
// during a sequence, and the title screen. Each autopilot key is followed by one
// pause of the view, so the pauses count the keys sent.
#include <gtest/gtest.h>

#include "navigation/push_planner.h"
#include "session_fixture.h"

namespace kratovan {
namespace {

using test::SessionFixture;
using test::TextLevel;
using test::fullBoardRows;

enum LevelNumber { OpenRoom = 1, TwoBoxes, GoalAbove, Corridor };

// The open room has the box at (5, 5), the keeper at (5, 7) and one goal, in the
// corner (14, 14) far from the box's way up, so that the level is not solved by
// its first move (the push planner tests show that the goal changes none of the
// entries on that way).
std::vector<TextLevel> packLevels() {
  return {
      {fullBoardRows(true, {{5, 5, '$'}, {5, 7, '@'}, {14, 14, '.'}}), "T", "Open room"},
      {fullBoardRows(true, {{4, 4, '$'}, {10, 10, '$'}, {7, 7, '@'}, {14, 14, '.'}}), "T", "Two boxes"},
      // One push up puts the box on the goal.
      {fullBoardRows(true, {{5, 5, '$'}, {5, 4, '.'}, {5, 7, '@'}}), "T", "Goal above"},
      // The box can only go right: the keeper's own cell is no target.
      {{"#######", "#@ $ .#", "#######"}, "T", "Corridor"},
  };
}

struct Board : SessionFixture {
  explicit Board(int level) {
    openPack(packLevels());
    if (level != 1) startLevel(level);
    view.calls.clear();
  }
  int targets() const {
    int n = 0;
    for (int x = 1; x <= kBoardSide; ++x) {
      for (int y = 1; y <= kBoardSide; ++y) n += session.isPushTarget(x, y) ? 1 : 0;
    }
    return n;
  }
};

TEST(SessionMouse, OpenRoomPushSequenceKeysCountersAndUndo) {
  Board f(OpenRoom);
  f.press(5, 5);
  EXPECT_TRUE(f.session.isPushTarget(5, 3));
  f.view.pauses = 0;
  f.press(5, 3);
  EXPECT_EQ(f.view.pauses, 3);  // the step, then two pushes
  // Recorded like key presses: a walk up, then two pushes up.
  EXPECT_EQ(f.state().moveHistory.at(1), 1);
  EXPECT_EQ(f.state().moveHistory.at(2), 5);
  EXPECT_EQ(f.state().moveHistory.at(3), 5);
  EXPECT_EQ(f.state().stepCount, 3);
  EXPECT_EQ(f.state().pushCount, 2);
  EXPECT_EQ(f.view.shown["steps"], "3");
  EXPECT_EQ(f.view.shown["pushes"], "2");
  EXPECT_EQ(f.cell(5, 3), CellBox);
  EXPECT_EQ(f.state().playerY, 4);
  EXPECT_FALSE(f.state().autopilotBusy);
  EXPECT_EQ(f.targets(), 0);  // the selection was cleared by the first key

  // Each right press takes back one move, on a board cell or beside the board;
  // the fourth finds nothing left to undo.
  const struct {
    bool onBoard;
    int steps, pushes, keeperY, boxY;
  } undos[] = {{true, 2, 1, 5, 4}, {false, 1, 0, 6, 5}, {true, 0, 0, 7, 5}, {true, 0, 0, 7, 5}};
  for (const auto& u : undos) {
    if (u.onBoard) f.press(9, 9, MouseButton::Right);
    else f.session.pressBoard(MouseButton::Right, std::nullopt);
    EXPECT_EQ(f.state().stepCount, u.steps);
    EXPECT_EQ(f.state().pushCount, u.pushes);
    EXPECT_EQ(f.state().playerX, 5);
    EXPECT_EQ(f.state().playerY, u.keeperY);
    EXPECT_EQ(f.cell(5, u.boxY), CellBox);
  }
  EXPECT_EQ(f.view.pauses, 3);  // undo sends no key
}

TEST(SessionMouse, WalksAndPressesOnTheSelectedBox) {
  Board f(OpenRoom);
  // The keeper's own cell with no box selected: a walk of no steps.
  f.press(5, 7);
  EXPECT_EQ(f.view.pauses, 0);
  EXPECT_FALSE(f.state().autopilotBusy);
  // A walk to a cell that is no target: three steps left, which clear the
  // selection.
  f.press(5, 5);
  ASSERT_FALSE(f.session.isPushTarget(2, 7));
  f.press(2, 7);
  EXPECT_EQ(f.view.pauses, 3);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(f.state().moveHistory.at(k), 4);  // walks left
  EXPECT_EQ(f.targets(), 0);
  EXPECT_EQ(f.state().playerX, 2);
  EXPECT_EQ(f.state().stepCount, 3);
  // The selected box's own cell: a sequence of no push, the selection on show.
  f.press(5, 5);
  const int targets = f.targets();
  EXPECT_GT(targets, 1);
  f.press(5, 5);
  EXPECT_EQ(f.view.pauses, 3);
  EXPECT_EQ(f.targets(), targets);
  EXPECT_EQ(f.state().stepCount, 3);
  EXPECT_FALSE(f.state().autopilotBusy);
}

TEST(SessionMouse, ThePressOfAWalkKeepsTheSelectionItsFirstStepClearsIt) {
  Board f(Corridor);
  f.press(4, 2);
  ASSERT_TRUE(f.session.isPushTarget(5, 2));
  ASSERT_FALSE(f.session.isPushTarget(2, 2));
  f.press(2, 2);  // reachable, no step to take: no key clears it
  EXPECT_EQ(f.view.pauses, 0);
  EXPECT_TRUE(f.session.isPushTarget(5, 2));
  f.press(3, 2);  // one step
  EXPECT_EQ(f.view.pauses, 1);
  EXPECT_FALSE(f.session.isPushTarget(5, 2));
  EXPECT_EQ(f.state().playerX, 3);
}

TEST(SessionMouse, ASecondBoxReplacesTheSelectionAWallClearsIt) {
  Board f(TwoBoxes);
  f.press(4, 4);
  EXPECT_TRUE(f.session.isPushTarget(4, 4));
  EXPECT_FALSE(f.session.isPushTarget(10, 10));
  f.view.calls.clear();
  f.press(10, 10);
  EXPECT_EQ(f.view.calls, (std::vector<std::string>{"redraw"}));  // the new targets on show
  EXPECT_TRUE(f.session.isPushTarget(10, 10));
  EXPECT_FALSE(f.session.isPushTarget(4, 4));  // the other box stays put
  f.press(1, 1);
  EXPECT_EQ(f.targets(), 0);
  EXPECT_EQ(f.view.pauses, 0);
  EXPECT_EQ(f.state().stepCount, 0);
}

TEST(SessionMouse, PressesKeysAndButtonsDuringASequenceDoNothing) {
  Board f(OpenRoom);
  f.press(5, 5);
  std::vector<bool> busyAtNestedPress;
  f.view.whilePaused = [&](int n) {
    if (n != 1) return;
    busyAtNestedPress.push_back(f.state().autopilotBusy);
    f.press(8, 8);
    f.press(3, 7);
    f.press(9, 9, MouseButton::Right);
    f.session.pressBoard(MouseButton::Right, std::nullopt);
    f.key(KeyLeft);
    f.key(KeyBackspace);
    f.key(KeyEnter);
    f.session.undo();
    f.session.startLevel();
    f.session.switchPanel(Panel::Movie);
    f.session.choosePack();
  };
  f.press(5, 3);
  EXPECT_EQ(busyAtNestedPress, std::vector<bool>{true});
  EXPECT_EQ(f.view.pauses, 3);
  EXPECT_EQ(f.state().stepCount, 3);
  EXPECT_EQ(f.state().pushCount, 2);
  EXPECT_EQ(f.state().playerX, 5);
  EXPECT_EQ(f.state().playerY, 4);
  EXPECT_EQ(f.cell(5, 3), CellBox);
  EXPECT_TRUE(f.state().gameActive);
  EXPECT_FALSE(f.state().movieMode);
  EXPECT_EQ(f.view.count("choose-pack"), 0);
  EXPECT_EQ(f.view.count("level-starting"), 0);
  EXPECT_FALSE(f.state().autopilotBusy);
  // Once the sequence is over, presses act again.
  f.press(9, 9, MouseButton::Right);
  EXPECT_EQ(f.state().stepCount, 2);
}

TEST(SessionMouse, APushThatSolvesEndsTheSequenceWithOneQuestion) {
  Board f(GoalAbove);
  f.press(5, 5);
  ASSERT_TRUE(f.session.isPushTarget(5, 3));  // one push beyond the goal
  bool busyWhileAsked = true;
  f.view.whileAsked = [&] { busyWhileAsked = f.state().autopilotBusy; };
  f.press(5, 3);
  EXPECT_EQ(f.view.pauses, 2);  // the step and the solving push
  EXPECT_EQ(f.view.count("save-question=3/2/0"), 1);
  EXPECT_FALSE(busyWhileAsked);
  EXPECT_EQ(f.cell(5, 4), CellBoxOnGoal);
  EXPECT_EQ(f.view.shown["steps"], "2");
  EXPECT_EQ(f.view.shown["pushes"], "1");
  EXPECT_FALSE(f.state().gameActive);
  EXPECT_FALSE(f.state().autopilotBusy);
}

TEST(SessionMouse, WalksAndPushesOnASolvedLevelEnd) {
  Board f(GoalAbove);
  f.key(KeyUp);
  f.key(KeyUp);
  ASSERT_FALSE(f.state().gameActive);
  // A walk that went on without end is stopped by closing, so that the checks
  // below fail at once.
  f.view.whilePaused = [&](int n) {
    if (n == 20) f.session.windowClosing();
  };
  f.press(3, 7);  // the keys change nothing now: the walk must end by itself
  EXPECT_FALSE(f.state().autopilotBusy);
  EXPECT_LE(f.view.pauses, 1);
  EXPECT_EQ(f.state().playerX, 5);
  EXPECT_EQ(f.state().playerY, 5);
  // So must a push sequence.
  f.press(5, 4);
  ASSERT_TRUE(f.session.isPushTarget(7, 4));
  f.view.pauses = 0;
  f.press(7, 4);
  EXPECT_FALSE(f.state().autopilotBusy);
  EXPECT_LE(f.view.pauses, 1);
  EXPECT_EQ(f.cell(5, 4), CellBoxOnGoal);
  EXPECT_EQ(f.state().playerX, 5);
  EXPECT_EQ(f.state().playerY, 5);
}

TEST(SessionMouse, ClosingDuringASequenceEndsIt) {
  for (const bool push : {false, true}) {
    SCOPED_TRACE(push ? "push" : "walk");
    Board f(OpenRoom);
    if (push) f.press(5, 5);
    f.view.whilePaused = [&](int n) {
      if (n == 2) f.session.windowClosing();
    };
    if (push) f.press(5, 3);
    else f.press(12, 7);
    EXPECT_EQ(f.view.pauses, 2);
    EXPECT_EQ(f.state().stepCount, 2);
    EXPECT_FALSE(f.state().autopilotBusy);
    EXPECT_EQ(f.state().playerX, push ? 5 : 7);
    EXPECT_EQ(f.state().playerY, push ? 5 : 7);
  }
}

TEST(SessionMouse, AnyPressOnTheTitleScreenOpensThePackAndDoesNothingElse) {
  const struct {
    const char* name;
    MouseButton button;
    bool onBoard;
  } cases[] = {
      {"left on a cell", MouseButton::Left, true},
      {"right on a cell", MouseButton::Right, true},
      {"right elsewhere", MouseButton::Right, false},
      {"middle elsewhere", MouseButton::Other, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SessionFixture f;
    f.writePack(packLevels(), "Mouse");
    f.session.pressBoard(c.button, c.onBoard ? std::optional<BoardCell>({5, 6}) : std::nullopt);
    EXPECT_FALSE(f.state().titleShown);
    EXPECT_TRUE(f.state().gameActive);
    EXPECT_EQ(f.view.shown["pack"], "Mouse");
    EXPECT_EQ(f.state().stepCount, 0);
    EXPECT_EQ(f.state().playerX, 5);
    EXPECT_EQ(f.state().playerY, 7);
  }
}

TEST(SessionMouse, LeftAndMiddlePressesOnTheMoviePanelMoveNothing) {
  Board f(OpenRoom);
  f.session.switchPanel(Panel::Movie);
  f.view.calls.clear();
  f.press(5, 6);
  f.press(5, 5);
  f.press(5, 6, MouseButton::Other);
  EXPECT_EQ(f.view.pauses, 0);
  EXPECT_TRUE(f.view.calls.empty());
  EXPECT_EQ(f.state().playerY, 7);
}

}  // namespace
}  // namespace kratovan
