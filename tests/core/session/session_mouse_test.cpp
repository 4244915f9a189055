// Presses on board cells in the session: walks, selections, push sequences key
// by key with their counters and their undo, presses and keys during a sequence,
// a push that solves the level, walks and pushes on a solved level, closing
// during a sequence, and the title screen; drags from the selected box or the
// keeper. Each autopilot key is followed by one pause of the view, so the pauses
// count the keys sent.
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

// --- drags: a press on a cell, then the release over another

TEST(SessionMouse, TheSelectedBoxIsTheOneLastPressedUntilAMoveClearsIt) {
  Board f(TwoBoxes);
  EXPECT_FALSE(f.session.selectedBox().has_value());
  f.press(4, 4);
  EXPECT_EQ(f.session.selectedBox(), (BoardCell{4, 4}));
  f.press(10, 10);
  EXPECT_EQ(f.session.selectedBox(), (BoardCell{10, 10}));
  f.press(2, 2);  // a wall: no box, no selection
  EXPECT_FALSE(f.session.selectedBox().has_value());
  f.press(4, 4);
  f.key(KeyLeft);
  EXPECT_FALSE(f.session.selectedBox().has_value());
}

TEST(SessionMouse, ADragFromTheSelectedBoxToATargetMakesThePushesOfAClickThere) {
  // The press selected the box; its release over a marked cell does what a
  // second click there does, key for key.
  Board dragged(OpenRoom);
  dragged.press(5, 5);
  dragged.view.pauses = 0;
  dragged.session.dragBoard({5, 5}, {5, 3});
  Board clicked(OpenRoom);
  clicked.press(5, 5);
  clicked.view.pauses = 0;
  clicked.press(5, 3);
  EXPECT_EQ(dragged.view.pauses, 3);
  EXPECT_EQ(dragged.view.pauses, clicked.view.pauses);
  EXPECT_EQ(dragged.cell(5, 3), CellBox);
  EXPECT_EQ(dragged.state().stepCount, clicked.state().stepCount);
  EXPECT_EQ(dragged.state().pushCount, 2);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(dragged.state().moveHistory.at(i), clicked.state().moveHistory.at(i));
  EXPECT_FALSE(dragged.state().autopilotBusy);
}

TEST(SessionMouse, ADragFromTheKeeperWalksToAFreeCellHeReaches) {
  Board f(OpenRoom);
  f.press(5, 7);  // the keeper's own cell: a walk of no steps
  EXPECT_EQ(f.state().stepCount, 0);
  f.session.dragBoard({5, 7}, {9, 9});
  EXPECT_EQ(f.state().playerX, 9);
  EXPECT_EQ(f.state().playerY, 9);
  EXPECT_EQ(f.state().stepCount, 6);
  EXPECT_EQ(f.state().pushCount, 0);
  EXPECT_FALSE(f.state().autopilotBusy);
}

TEST(SessionMouse, DragsThatAreNoClickTwoDoNothing) {
  // The release cell of each drag, and where the drag starts from.
  const struct {
    const char* what;
    bool selectFirst;
    BoardCell from, to;
  } cases[] = {
      {"from the selected box to a cell it cannot reach", true, {5, 5}, {2, 2}},
      {"from the selected box to its own cell", true, {5, 5}, {5, 5}},
      {"from a box that is not selected", false, {5, 5}, {5, 3}},
      {"from a free cell that is not the keeper's", true, {7, 7}, {9, 9}},
      {"from the keeper onto the box", false, {5, 7}, {5, 5}},
      {"from the keeper onto a wall", false, {5, 7}, {1, 1}},
      {"from the keeper off the board", false, {5, 7}, {20, 20}},
  };
  for (const auto& c : cases) {
    Board f(OpenRoom);
    if (c.selectFirst) f.press(5, 5);
    f.view.calls.clear();
    f.view.pauses = 0;
    f.session.dragBoard(c.from, c.to);
    EXPECT_EQ(f.view.pauses, 0) << c.what;
    EXPECT_EQ(f.state().stepCount, 0) << c.what;
    EXPECT_EQ(f.cell(5, 5), CellBox) << c.what;
    EXPECT_EQ(f.session.selectedBox().has_value(), c.selectFirst) << c.what;
  }
}

TEST(SessionMouse, DragsOnTheMoviePanelAndTheTitleScreenMoveNothing) {
  Board f(OpenRoom);
  f.press(5, 5);
  f.session.switchPanel(Panel::Movie);
  f.session.dragBoard({5, 7}, {9, 9});
  EXPECT_EQ(f.state().stepCount, 0);
  SessionFixture title;
  title.writePack(packLevels());
  title.session.dragBoard({5, 7}, {9, 9});
  EXPECT_TRUE(title.state().titleShown);
  EXPECT_EQ(title.view.count("choose-pack"), 0);
}

}  // namespace
}  // namespace kratovan
