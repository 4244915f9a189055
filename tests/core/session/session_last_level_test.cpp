// The last level of a collection counts like any other, through the session:
// solving it counts in the chooser's progress, and a collection whose other
// levels are solved resumes at it, whether it was left at the first level or
// at the one before the last; a pack and a text collection alike.
#include <gtest/gtest.h>

#include "session/session_key_codes.h"
#include "session_fixture.h"

namespace kratovan {
namespace {

using test::SessionFixture;

// Three levels, each solved by one push right.
const std::vector<std::vector<std::string>> kLevels = {
    {"#####", "#@$.#", "#####"}, {"######", "# @$.#", "######"}, {"#######", "#  @$.#", "#######"}};

struct Kind {
  const char* file;
  void (*write)();
};
const Kind kKinds[] = {
    {"test.dat",
     [] {
       std::vector<test::TextLevel> pack;
       for (const auto& rows : kLevels) pack.push_back({rows});
       test::writeTextPack("test.dat", "Test Pack", pack);
     }},
    {"set.sok",
     [] {
       std::string text;
       for (const auto& rows : kLevels) {
         for (const std::string& row : rows) text += row + "\n";
         text += "\n";
       }
       test::writeBytes("set.sok", text);
     }},
};

std::string progressText(const std::optional<CollectionProgress>& progress) {
  return progress ? std::to_string(progress->solved) + "/" + std::to_string(progress->levels) : "none";
}

// Opens the collection of kind with a key on the title screen, at the level it
// resumes at.
void open(SessionFixture& f, const Kind& kind) {
  kind.write();
  f.view.packFile = kind.file;
  f.key('A');
  ASSERT_EQ(f.state().levelCount, 3);
}

TEST(SessionLastLevel, SolvingTheLastLevelCountsInTheProgress) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.file);
    SessionFixture f;
    open(f, kind);
    f.key(KeyEnd);
    ASSERT_EQ(f.state().levelNumber, "3");
    f.key(KeyRight);
    ASSERT_FALSE(f.state().gameActive);  // solved
    EXPECT_EQ(progressText(f.session.progressOf(kind.file)), "1/3");
    f.key(KeyHome);
    f.key(KeyRight);
    EXPECT_EQ(progressText(f.session.progressOf(kind.file)), "2/3");
    EXPECT_EQ(f.view.errors(), std::vector<std::string>{});
  }
}

TEST(SessionLastLevel, AllButTheLastSolvedResumesAtTheLast) {
  const struct Case {
    const char* name;
    int leftAt;  // the level running when the window closed
  } cases[] = {{"left at the first level", 1}, {"left at the one before the last", 2}};
  for (const Kind& kind : kKinds) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kind.file) + ", " + c.name);
      SessionFixture f;
      open(f, kind);
      f.key(KeyRight);  // level 1 solved
      f.key(KeyLetterN);
      f.key(KeyRight);  // level 2 solved
      f.startLevel(c.leftAt);
      f.session.windowClosing();
      ASSERT_EQ(progressText(f.session.progressOf(kind.file)), "2/3");

      test::RecordingSessionView view;
      view.packFile = kind.file;
      GameSession next(view);
      next.keyDown('A', KeySource::Player);
      EXPECT_EQ(next.state().levelNumber, "3");
      EXPECT_EQ(view.shown["level"], "3");
      EXPECT_EQ(view.errors(), std::vector<std::string>{});
    }
  }
}

}  // namespace
}  // namespace kratovan
