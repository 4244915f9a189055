// Completion in the session: the done sound, the save question with the stored
// movie's length, a yes that saves and a no that keeps the stored movie, the
// level stopped with its clock; on the movie panel only the replay ends.
#include <gtest/gtest.h>

#include <filesystem>

#include "session_fixture.h"

namespace kratovan {
namespace {

using test::readBytes;
using test::SessionFixture;
using Calls = std::vector<std::string>;

const auto& kLevels = test::kFlowLevels;

TEST(SessionCompletion, SolvingAsksAndYesSavesTheMovie) {
  SessionFixture f;
  f.openPack(kLevels);
  f.view.saveAnswer = true;
  f.key(KeyRight);
  EXPECT_EQ(f.view.calls, (Calls{"redraw", "steps=1", "pushes=1", "msteps=1", "mpushes=1", "done-sound",
                                 "save-question=1/1/0", "stop-movie-timer", "stop-clock"}));
  EXPECT_EQ(readBytes("test/ZEVA0001.MOV"), "7");
  EXPECT_FALSE(f.state().gameActive);
  EXPECT_FALSE(f.view.clockRunning);
  EXPECT_EQ(f.state().stepCount, 0);
  EXPECT_EQ(f.view.shown["steps"], "1");  // the final counts stay on show
  // Keys do nothing until the next start.
  f.key(KeyLeft);
  EXPECT_EQ(f.state().playerX, 3);
}

TEST(SessionCompletion, TheStoredMovieLengthIsToldAndNoKeepsIt) {
  SessionFixture f;
  std::filesystem::create_directory("test");
  test::writeBytes("test/ZEVA0002.MOV", std::string(57, '3'));
  f.openPack(kLevels);
  f.startLevel(2);
  EXPECT_EQ(f.state().levelNumber, "2");
  f.key(KeyRight);
  f.key(KeyRight);
  EXPECT_EQ(f.view.count("save-question=2/2/57"), 1);
  EXPECT_EQ(readBytes("test/ZEVA0002.MOV"), std::string(57, '3'));
}

TEST(SessionCompletion, OnlyAYesOfTheSameQuestionSaves) {
  SessionFixture f;
  f.openPack(kLevels);
  f.startLevel(4);
  f.view.saveAnswer = true;
  f.key(KeyRight);
  ASSERT_EQ(readBytes("test/ZEVA0004.MOV"), "7");
  f.session.startLevel();
  f.view.saveAnswer = false;  // an earlier yes does not carry over
  for (int key : {KeyLeft, KeyRight, KeyRight}) f.key(key);
  EXPECT_EQ(f.view.count("save-question=4/3/1"), 1);
  EXPECT_EQ(readBytes("test/ZEVA0004.MOV"), "7");
}

// A yes whose movie cannot be written is told with the reason; the solution is
// in the records all the same and the level ends as after any save. (The tests
// run as root, so the failures are made by files standing in the way.)
TEST(SessionCompletion, AMovieThatCannotBeSavedIsTold) {
  struct Case {
    const char* what;
    void (*blockMovie)();
    const char* reason;
  };
  const Case cases[] = {
      {"a file where the movie folder belongs", [] { test::writeBytes("test", "not a folder"); }, "Not a directory"},
      {"a folder where the movie belongs",
       [] { std::filesystem::create_directories("test/ZEVA0001.MOV"); },
       "it is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SessionFixture f;
    c.blockMovie();
    f.openPack(kLevels);
    f.view.saveAnswer = true;
    f.key(KeyRight);
    const std::vector<std::string> errors = f.view.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("its movie could not be saved"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("ZEVA0001.MOV"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
    ASSERT_TRUE(test::recordOf(1).has_value());
    EXPECT_TRUE(test::recordOf(1)->solved);
    EXPECT_FALSE(f.state().gameActive);
    EXPECT_FALSE(f.view.clockRunning);
  }
}

TEST(SessionCompletion, TheClockRunsWhileTheQuestionIsOpen) {
  SessionFixture f;
  f.openPack(kLevels);
  f.view.whileAsked = [&] {
    f.session.tickClock();
    f.session.tickClock();
  };
  f.key(KeyRight);
  EXPECT_EQ(f.view.shown["time"], "00:00:02");
  f.session.tickClock();
  EXPECT_EQ(f.view.shown["time"], "00:00:02");  // stopped with the level
}

}  // namespace
}  // namespace kratovan
