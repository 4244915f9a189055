// The ends of a collection through the session. The last level counts like
// any other: solving it counts in the chooser's progress, and a collection
// whose other levels are solved resumes at it, whether it was left at the
// first level or at the one before the last; a pack and a text collection
// alike. The keys to other levels stop at the first and last level that can
// be played, as they stop at a pack's first and last.
#include <gtest/gtest.h>

#include "game/key_codes.h"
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

TEST(SessionCollectionEnds, SolvingTheLastLevelCountsInTheProgress) {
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

TEST(SessionCollectionEnds, AllButTheLastSolvedResumesAtTheLast) {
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

// Levels 1, 2, 5 and 6 cannot be played: 3 and 4 are the first and the last,
// where the keys stop without a word.
TEST(SessionCollectionEnds, TheKeysStopAtTheFirstAndLastPlayableLevel) {
  SessionFixture f;
  const std::string bad = "#####\n#@@.#\n#####\n", good = "#####\n#@$.#\n#####\n";
  test::writeBytes("gaps.sok", bad + "\n" + bad + "\n" + good + "\n" + good + "\n" + bad + "\n" + bad);
  f.view.packFile = "gaps.sok";
  f.key('A');
  ASSERT_EQ(f.state().levelNumber, "3");
  ASSERT_EQ(f.view.errors().size(), 1u);  // the levels that cannot be played, told once
  const struct Step {
    int key;
    const char* level;
  } steps[] = {{KeyLetterP, "3"}, {KeyPageUp, "3"}, {KeyMainMinus, "3"}, {KeyHome, "3"}, {KeyLetterN, "4"},
               {KeyLetterN, "4"}, {KeyPageDown, "4"}, {KeyMainPlus, "4"}, {KeyEnd, "4"},   {KeyLetterP, "3"}};
  f.view.calls.clear();
  for (const Step& step : steps) {
    f.key(step.key);
    EXPECT_EQ(f.state().levelNumber, step.level) << step.key;
    EXPECT_EQ(f.session.levelShown(), std::stoi(step.level)) << step.key;
  }
  EXPECT_EQ(f.view.errors(), std::vector<std::string>{});
  EXPECT_EQ(f.view.count("level-starting"), 2);  // to 4 and back to 3
}

}  // namespace
}  // namespace kratovan
