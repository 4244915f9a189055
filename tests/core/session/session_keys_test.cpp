// The session's key handling: the first key on the title screen, which keys act
// on the game panel, the movie panel and during a sequence, keypad plus and
// minus in every mode, Enter and Backspace, and keys after closing.
#include <gtest/gtest.h>

#include "session_fixture.h"

namespace kratovan {
namespace {

using test::SessionFixture;
using Calls = std::vector<std::string>;

const auto& kLevels = test::kFlowLevels;

TEST(SessionKeys, FirstKeyOnTheTitleOpensThePackAndActsOnce) {
  SessionFixture f;
  f.writePack(kLevels);
  ASSERT_TRUE(f.state().titleShown);
  f.key(KeyRight);  // the push solves level 1
  EXPECT_FALSE(f.state().titleShown);
  const Calls opening = {"end-title-animation", "choose-pack", "pack=Test Pack", "pack-screen toggle",
                         "level-starting", "captions=Tester/One", "redraw", "time=00:00:00", "start-clock",
                         "steps=0", "pushes=0", "msteps=0", "mpushes=0", "level-started"};
  ASSERT_GE(f.view.calls.size(), opening.size());
  EXPECT_EQ(Calls(f.view.calls.begin(), f.view.calls.begin() + opening.size()), opening);
  EXPECT_TRUE(f.view.gamePanelVisible);
  // The same key moved the keeper at once, and its push solved the level.
  EXPECT_EQ(f.view.shown["steps"], "1");
  EXPECT_EQ(f.view.shown["pushes"], "1");
  EXPECT_EQ(f.view.count("save-question=1/1/0"), 1);
  EXPECT_FALSE(f.state().gameActive);
  EXPECT_EQ(f.view.shown["author"], "Tester");
  EXPECT_EQ(f.view.shown["title"], "One");
}

TEST(SessionKeys, AnyKeyOnTheTitleOpensThePackAndEnterStartsTheLevelAgain) {
  SessionFixture f;
  f.writePack(kLevels);
  f.key('A');  // a letter does nothing else
  EXPECT_FALSE(f.state().titleShown);
  EXPECT_EQ(f.state().stepCount, 0);
  EXPECT_TRUE(f.state().gameActive);
  EXPECT_EQ(f.view.count("level-starting"), 1);
  SessionFixture g;
  g.writePack(kLevels);
  g.key(KeyEnter);  // opens the pack, starts level 1, then starts it a second time
  EXPECT_EQ(g.view.count("choose-pack"), 1);
  EXPECT_EQ(g.view.count("level-starting"), 2);
}

TEST(SessionKeys, KeypadPlusMinusInEveryMode) {
  SessionFixture f;
  f.openPack(kLevels);
  f.key(KeyPadPlus);
  EXPECT_EQ(f.session.levelShown(), 2);
  EXPECT_EQ(f.view.shown["level"], "2");
  EXPECT_EQ(f.state().levelNumber, "1");  // the keypad steps without starting
  // On the movie panel: keypad minus acts, the arrows of the keyboard do nothing.
  f.session.switchPanel(Panel::Movie);
  f.key(KeyPadMinus);
  EXPECT_EQ(f.session.levelShown(), 1);
  f.key(KeyRight);
  EXPECT_EQ(f.state().stepCount, 0);
  EXPECT_EQ(f.state().playerX, 2);
}

TEST(SessionKeys, DuringAWalkKeypadPlusActsAndArrowsAreDropped) {
  // The pause lets the player's keys in while the walk runs.
  SessionFixture room;
  room.openPack({{{"#######", "#@   .#", "#######"}}, {{"#"}}, {{"#"}}});
  int shownDuringWalk = 0;
  room.view.whilePaused = [&](int n) {
    if (n != 1) return;
    room.key(KeyPadPlus);
    room.key(KeyDown);
    room.key(KeyLeft);
    shownDuringWalk = room.session.levelShown();
  };
  room.press(4, 2);
  EXPECT_EQ(shownDuringWalk, 2);
  EXPECT_EQ(room.state().stepCount, 2);  // the walk's own keys only
  EXPECT_EQ(room.state().playerX, 4);
}

TEST(SessionKeys, EnterRestartsKeepingFacingBackspaceNeedsARunningLevel) {
  SessionFixture f;
  f.openPack(kLevels);
  f.key(KeyUp);  // bump: facing up
  EXPECT_EQ(f.state().facing, 1);
  f.key(KeyEnter);
  EXPECT_EQ(f.state().facing, 1);
  f.startLevel(3);  // no goals: the first move solves it
  f.key(KeyRight);
  EXPECT_FALSE(f.state().gameActive);
  const int x = f.state().playerX;
  f.key(KeyBackspace);
  EXPECT_EQ(f.state().playerX, x);
  EXPECT_EQ(f.view.count("undo-sound"), 0);
}

TEST(SessionKeys, BackspaceAndUndoTakeBackOneMoveWithTheSound) {
  SessionFixture f;
  f.openPack(kLevels);
  f.startLevel(2);
  f.key(KeyRight);
  f.view.calls.clear();
  f.key(KeyBackspace);
  EXPECT_EQ(f.view.calls, (Calls{"steps=0", "pushes=0", "msteps=0", "mpushes=0", "redraw", "undo-sound"}));
  EXPECT_EQ(f.state().playerX, 2);
  EXPECT_EQ(f.cell(3, 2), CellBox);
  f.key(KeyRight);
  f.session.undo();  // the undo button
  EXPECT_EQ(f.state().stepCount, 0);
  EXPECT_EQ(f.view.count("undo-sound"), 2);
}

TEST(SessionKeys, NoKeyActsOnceTheWindowIsClosing) {
  SessionFixture f;
  f.openPack(kLevels);
  f.session.windowClosing();
  f.key(KeyRight);
  f.key(KeyPadPlus);
  EXPECT_EQ(f.state().stepCount, 0);
  EXPECT_EQ(f.session.levelShown(), 1);
}

}  // namespace
}  // namespace kratovan
