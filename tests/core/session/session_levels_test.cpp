// Levels and packs in the session: starting a level, stepping the level number
// within the pack, choosing another pack (also on the movie panel), packs and
// levels that cannot be read, and the clock.
#include <gtest/gtest.h>

#include <filesystem>

#include "session_fixture.h"

namespace kratovan {
namespace {

using test::SessionFixture;
using test::TextLevel;
using Calls = std::vector<std::string>;

const TextLevel kOnePush = {{"#####", "#@$.#", "#####"}, "Tester", "One"};

std::vector<TextLevel> levels(int count) { return std::vector<TextLevel>(count, kOnePush); }

TEST(SessionLevels, StartShowsTheLevelAndResetsCountersAndClock) {
  SessionFixture f;
  f.openPack({kOnePush, {{"######", "#@$ .#", "######"}, "Other", "Two"}});
  f.key(KeyPadPlus);
  f.view.calls.clear();
  f.session.startLevel();
  EXPECT_EQ(f.view.calls, (Calls{"level-starting", "captions=Other/Two", "redraw", "time=00:00:00", "start-clock",
                                 "steps=0", "pushes=0", "msteps=0", "mpushes=0", "level-started"}));
  EXPECT_EQ(f.state().levelNumber, "2");
  EXPECT_TRUE(f.state().gameActive);
  EXPECT_EQ(f.state().playerX, 2);
  EXPECT_EQ(f.cell(5, 2), CellGoal);
}

TEST(SessionLevels, LevelSteppingStaysInThePackAndNeverStartsALevel) {
  SessionFixture f;
  f.openPack(levels(14));
  f.session.stepLevelNumber(-10);
  EXPECT_EQ(f.session.levelShown(), 1);
  for (int i = 0; i < 4; ++i) f.session.stepLevelNumber(1);
  f.session.stepLevelNumber(-10);  // from 5, -10 gives 1
  EXPECT_EQ(f.session.levelShown(), 1);
  for (int i = 0; i < 10; ++i) f.session.stepLevelNumber(1);
  EXPECT_EQ(f.view.shown["level"], "11");
  f.session.stepLevelNumber(10);  // from count - 3, +10 gives count
  EXPECT_EQ(f.session.levelShown(), 14);
  EXPECT_EQ(f.view.shown["level"], "14");
  EXPECT_EQ(f.state().levelNumber, "1");  // stepping never starts the level
  EXPECT_EQ(f.view.count("level-starting"), 0);
}

TEST(SessionLevels, ChoosingAnotherPackStartsItsFirstLevelAlsoOnTheMoviePanel) {
  SessionFixture f;
  f.openPack(levels(5));
  f.startLevel(3);
  test::writeTextPack("other.dat", "Other", {{{"######", "#@ $.#", "######"}, "Someone", "First"}});
  std::filesystem::create_directory("other");
  test::writeBytes("other/ZEVA0001.MOV", "37");
  f.view.packFile = "other.dat";
  f.view.calls.clear();
  f.session.choosePack();
  EXPECT_EQ(f.view.shown["pack"], "Other");
  EXPECT_EQ(f.view.shown["level"], "1");
  EXPECT_EQ(f.state().packName, "other");
  EXPECT_EQ(f.state().levelNumber, "1");
  EXPECT_EQ(f.state().playerX, 2);
  EXPECT_EQ(f.view.count("pack-screen"), 1);  // the game panel is not flipped
  // The pack opened starts the level shown (3 of a one-level pack), then level 1.
  EXPECT_EQ(f.view.count("level-starting"), 2);
  // On the movie panel the new pack's first movie is loaded.
  f.session.switchPanel(Panel::Movie);
  f.view.packFile = "test.dat";
  f.session.choosePack();
  EXPECT_EQ(f.state().packName, "test");
  EXPECT_FALSE(f.view.movieButtonsEnabled);
  f.view.packFile = "other.dat";
  f.session.choosePack();
  EXPECT_TRUE(f.view.movieButtonsEnabled);
  EXPECT_EQ(f.state().movieLength, 2);
}

TEST(SessionLevels, AChooserClosedWithoutAChoiceIsNoErrorAndKeepsTheTitleScreen) {
  SessionFixture f;
  f.view.packFile = "";  // the chooser closed without a choice
  f.key(KeyRight);
  EXPECT_EQ(f.view.calls, (Calls{"end-title-animation", "choose-pack"}));
  EXPECT_TRUE(f.state().titleShown);
  EXPECT_FALSE(f.view.gamePanelVisible);
  f.key(KeyPadPlus);  // nor does the key act afterwards
  EXPECT_EQ(f.session.levelShown(), 1);
  // The next key or press opens the chooser again.
  f.press(3, 3);
  EXPECT_EQ(f.view.count("choose-pack"), 3);
  f.writePack({kOnePush});
  f.press(3, 3, MouseButton::Other);
  EXPECT_FALSE(f.state().titleShown);
  EXPECT_TRUE(f.view.gamePanelVisible);
  EXPECT_EQ(f.state().stepCount, 0);  // the press did nothing else
}

TEST(SessionLevels, APackThatCannotBeReadKeepsTheTitleScreen) {
  SessionFixture f;
  std::filesystem::create_directory("broken.dat");  // lists like a pack, cannot be read
  f.view.packFile = "broken.dat";
  f.key(KeyRight);
  ASSERT_EQ(f.view.calls.size(), 3u);
  EXPECT_EQ(f.view.calls[0], "end-title-animation");
  EXPECT_EQ(f.view.calls[1], "choose-pack");
  EXPECT_EQ(f.view.calls[2].rfind("error=", 0), 0u) << f.view.calls[2];
  EXPECT_TRUE(f.state().titleShown);
  EXPECT_FALSE(f.view.gamePanelVisible);
  // The next key or press opens the chooser again.
  f.press(3, 3);
  EXPECT_EQ(f.view.count("choose-pack"), 2);
  f.writePack({kOnePush});
  f.press(3, 3, MouseButton::Other);
  EXPECT_FALSE(f.state().titleShown);
}

TEST(SessionLevels, ADamagedPackOpenedDuringPlayShowsItsMessage) {
  SessionFixture f;
  f.openPack(levels(2));
  f.key(KeyPadPlus);
  f.session.startLevel();
  std::filesystem::create_directory("broken.dat");  // lists like a pack, cannot be read
  f.view.packFile = "broken.dat";
  f.view.calls.clear();
  f.session.choosePack();
  ASSERT_EQ(f.view.calls.size(), 3u);
  EXPECT_EQ(f.view.calls[2].rfind("error=", 0), 0u);
  EXPECT_NE(f.view.calls[2].find("broken.dat"), std::string::npos) << f.view.calls[2];
  EXPECT_EQ(f.state().packName, "test");  // the open pack stays
  EXPECT_EQ(f.session.levelShown(), 2);
  EXPECT_TRUE(f.state().gameActive);
}

TEST(SessionLevels, ALevelThatCannotBeLoadedEndsTheStartAfterTheLevelNumber) {
  SessionFixture f;
  f.openPack(levels(2));
  f.key(KeyRight);  // solved: counters kept, game stopped
  ASSERT_FALSE(f.state().gameActive);
  std::filesystem::remove("test.dat");
  f.key(KeyPadPlus);
  f.view.calls.clear();
  f.session.startLevel();
  ASSERT_EQ(f.view.calls.size(), 2u);
  EXPECT_EQ(f.view.calls[0], "level-starting");
  EXPECT_EQ(f.view.calls[1].rfind("error=", 0), 0u);
  EXPECT_EQ(f.state().levelNumber, "2");
  EXPECT_FALSE(f.state().gameActive);
  EXPECT_EQ(f.view.shown["steps"], "1");
}

TEST(SessionLevels, TheClockCountsTheSecondsOfARunningLevel) {
  SessionFixture f;
  f.openPack({kOnePush});
  for (int i = 0; i < 59; ++i) f.session.tickClock();
  EXPECT_EQ(f.view.shown["time"], "00:00:59");
  for (int i = 59; i < 3600; ++i) f.session.tickClock();
  EXPECT_EQ(f.view.shown["time"], "01:00:00");
  EXPECT_EQ(clockText(360000), "100:00:00");  // hours are not cut to two digits
  EXPECT_EQ(clockText(3723), "01:02:03");
  f.key(KeyRight);  // solved: the clock stops and stands still
  EXPECT_FALSE(f.view.clockRunning);
  f.session.tickClock();
  EXPECT_EQ(f.view.shown["time"], "01:00:00");
}

}  // namespace
}  // namespace kratovan
