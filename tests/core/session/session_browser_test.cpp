// Opening a level from the level browser: from the title screen the collection
// opens and the level starts; in the collection being played it goes to the
// level as the level keys do (the abandoned attempt kept, the running level
// left as it is); another collection opens first; WatchBest plays the best
// solution in the movie panel.
#include <gtest/gtest.h>

#include "session_fixture.h"

namespace kratovan {
namespace {

using test::kFlowLevels;
using test::SessionFixture;

TEST(SessionBrowser, FromTheTitleScreenTheCollectionOpensAtTheLevel) {
  SessionFixture f;
  test::writeTextPack("test.dat", "Test Pack", kFlowLevels);
  f.session.openLevel("test.dat", 3);
  EXPECT_FALSE(f.state().titleShown);
  EXPECT_EQ(f.state().packTitle, "Test Pack");
  EXPECT_EQ(f.state().levelNumber, "3");
  EXPECT_EQ(f.session.levelShown(), 3);
  EXPECT_EQ(f.view.shown["level"], "3");
  EXPECT_TRUE(f.state().gameActive);
  EXPECT_EQ(f.view.errors(), std::vector<std::string>{});
}

TEST(SessionBrowser, InTheOpenCollectionItGoesToTheLevelAsTheLevelKeysDo) {
  SessionFixture f;
  f.openPack(kFlowLevels);
  f.session.openLevel("test.dat", 2);
  f.key(KeyRight);  // one push of the two: an attempt
  ASSERT_EQ(f.state().stepCount, 1);
  // The running level is not started again.
  f.session.openLevel("test.dat", 2);
  EXPECT_EQ(f.state().stepCount, 1);
  f.session.openLevel("test.dat", 4);
  EXPECT_EQ(f.state().levelNumber, "4");
  EXPECT_EQ(f.state().stepCount, 0);
  const auto kept = test::recordOf(2);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->attempt, "R");
  // Back at level 2 the attempt is there to redo.
  f.session.openLevel("test.dat", 2);
  f.key(KeyRedo);
  EXPECT_EQ(f.state().stepCount, 1);
}

TEST(SessionBrowser, AnotherCollectionOpensFirstAndWatchBestPlaysTheBest) {
  SessionFixture f;
  f.openPack(kFlowLevels);
  f.view.saveAnswer = false;
  f.key(KeyRight);  // level 1 solved in one push
  test::writeTextPack("other.dat", "Other", {kFlowLevels[1], kFlowLevels[0]});
  f.session.openLevel("other.dat", 2);
  EXPECT_EQ(f.state().packTitle, "Other");
  EXPECT_EQ(f.state().levelNumber, "2");
  f.session.openLevel("test.dat", 1, GameSession::LevelOpening::WatchBest);
  EXPECT_EQ(f.state().packTitle, "Test Pack");
  EXPECT_EQ(f.state().levelNumber, "1");
  EXPECT_TRUE(f.state().movieMode);
  EXPECT_EQ(f.state().movieLength, 1);
  EXPECT_EQ(f.view.errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kratovan
