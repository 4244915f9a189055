// The collection door on its own, with a host that starts the level shown as
// the session does (its number taken, its board placed by the open collection)
// and records each start: the chooser closed or naming a file that cannot be
// read leaves the title screen, a good file opens at its resumed level; the
// keys to other levels clamp, pass over levels that cannot be played in the
// key's direction and never restart the running level; a paste opens its
// levels with the solutions that replay as movies and refuses the others; the
// browser's file is opened once and a level that cannot be played is left
// alone; nothing opens once the front end is closing.
#include "session/collection_door.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/key_codes.h"
#include "session/board_presses.h"
#include "session/catalog.h"
#include "session/movie_panel.h"
#include "session/play_history.h"
#include "session/player_work.h"
#include "session/solver_assistance.h"
#include "support/recording_view.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

const std::string kOnePush = "#####\n#@$.#\n#####\n";
const std::string kTwoKeepers = "#####\n#@@.#\n#####\n";
const std::string kNoKeeper = "#####\n# $.#\n#####\n";
// Levels 1, 3, 4 and 6 cannot be played; 2 and 5 can.
const std::string kGappy = kTwoKeepers + "\n" + kOnePush + "\n" + kNoKeeper + "\n" + kTwoKeepers + "\n" + kOnePush +
                           "\n" + kNoKeeper;

class Host : public KeyHandling, public MovieHost, public LevelStarts {
 public:
  explicit Host(GameState& state) : state_(state) {}
  Status synthesizedKey(int) override { return Status::ok(); }
  bool stopping() const override { return closing; }
  int shownLevel() const override { return door->levelShown(); }
  Status startShownLevel() override {
    starts.push_back(door->levelShown());
    state_.levelNumber = std::to_string(door->levelShown());
    return door->collection().load(state_, door->levelShown()).status();
  }
  void showRunningLevel() override {}

  CollectionDoor* door = nullptr;
  std::vector<int> starts;  // the level shown at each start
  bool closing = false;

 private:
  GameState& state_;
};

struct Door {
  test::TempWorkDir dir;
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  test::RecordingSessionView view;
  Host host{*state};
  PlayerWork work{"records.db"};
  Catalog catalog{work.records()};
  SolverAssistance solver{view};
  BoardPresses board{*state, view, host, solver};
  PlayHistory history{*state, view, work, solver, board.selection()};
  MoviePanel movie{*state, view, work, history, solver, board, host, host};
  CollectionDoor door{*state, view, work, catalog, history, solver, movie, host};

  Door() { host.door = &door; }
  // Opens file (written with text first) from the title screen.
  void openFromTitle(const std::string& file, const std::string& text) {
    test::writeBytes(file, text);
    view.packFile = file;
    bool chosen = false;
    ASSERT_TRUE(door.openFromTitle(chosen).isOk());
    ASSERT_TRUE(chosen);
    host.starts.clear();
  }
};

TEST(CollectionDoor, OnlyAFileThatCanBeReadLeavesTheTitleScreen) {
  Door d;
  bool chosen = true;
  d.view.packFile = "";
  EXPECT_TRUE(d.door.openFromTitle(chosen).isOk());
  EXPECT_FALSE(chosen);
  d.view.packFile = "missing.sok";
  EXPECT_FALSE(d.door.openFromTitle(chosen).isOk());
  EXPECT_TRUE(chosen);
  EXPECT_TRUE(d.state->titleShown);
  EXPECT_EQ(d.state->levelCount, 0);
  EXPECT_TRUE(d.host.starts.empty());
  EXPECT_EQ(d.view.count("pack-screen toggle"), 0);
  EXPECT_EQ(d.door.collectionFile(), "");

  test::writeBytes("gappy.sok", "Title: Gaps\n\n" + kGappy);
  d.view.packFile = "gappy.sok";
  EXPECT_TRUE(d.door.openFromTitle(chosen).isOk());
  EXPECT_FALSE(d.state->titleShown);
  EXPECT_EQ(d.state->levelCount, 6);
  EXPECT_EQ(d.state->packTitle, "Gaps");
  EXPECT_EQ(d.view.count("pack-screen toggle"), 1);
  // It resumes at its first level that can be played, started once.
  EXPECT_EQ(d.host.starts, std::vector<int>{2});
  EXPECT_EQ(d.door.levelShown(), 2);
  EXPECT_EQ(d.view.shown["level"], "2");
  EXPECT_EQ(d.door.collectionFile(), "gappy.sok");
}

TEST(CollectionDoor, TheKeysToOtherLevelsClampAndPassOverLevelsThatCannotBePlayed) {
  struct Case {
    int from;
    int target;
    int reached;
  };
  for (const Case c : {Case{2, 3, 5}, Case{2, 4, 5}, Case{5, 4, 2}, Case{5, 1, 2}, Case{2, 6, 5}, Case{2, 99, 5},
                       Case{5, -3, 2}, Case{5, 6, 5}, Case{2, 2, 2}}) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.target));
    Door d;
    d.openFromTitle("gappy.sok", kGappy);
    if (c.from != 2) {
      ASSERT_TRUE(d.door.goToLevel(c.from).isOk());
    }
    d.host.starts.clear();
    EXPECT_TRUE(d.door.goToLevel(c.target).isOk());
    EXPECT_EQ(d.door.levelShown(), c.reached);
    // The level running already is not started again.
    EXPECT_EQ(d.host.starts, c.reached == c.from ? std::vector<int>{} : std::vector<int>{c.reached});
  }
  // The level number itself steps within the collection, playable or not.
  Door d;
  d.openFromTitle("gappy.sok", kGappy);
  d.door.stepLevelNumber(1);
  EXPECT_EQ(d.door.levelShown(), 3);
  d.door.stepLevelNumber(10);
  EXPECT_EQ(d.door.levelShown(), 6);
  d.door.stepLevelNumber(-10);
  EXPECT_EQ(d.door.levelShown(), 1);
  EXPECT_TRUE(d.host.starts.empty());
}

TEST(CollectionDoor, APasteKeepsTheSolutionsThatReplayAsMoviesAndRefusesTheOthers) {
  Door d;
  d.door.paste("no level here\n");
  EXPECT_TRUE(d.state->titleShown);
  EXPECT_EQ(d.state->levelCount, 0);
  ASSERT_EQ(d.view.errors().size(), 1u);
  EXPECT_EQ(d.view.errors()[0].rfind("The clipboard holds no Sokoban level to play", 0), 0u);
  d.view.take();

  d.door.paste("######\n#@$ .#\n######\n2R\n\n" + kOnePush + "uR\n");
  EXPECT_FALSE(d.state->titleShown);
  EXPECT_EQ(d.state->levelCount, 2);
  EXPECT_TRUE(d.door.collection().pasted());
  EXPECT_EQ(d.door.collectionFile(), "");  // a paste is no file
  EXPECT_EQ(d.host.starts, std::vector<int>{1});
  ASSERT_EQ(d.view.errors().size(), 1u);
  EXPECT_EQ(d.view.errors()[0].rfind("The solution of level 2 (line 9) is refused: ", 0), 0u) << d.view.errors()[0];
  GameState movie;
  ASSERT_TRUE(d.door.collection().load(movie, 1).isOk());
  const auto first = d.movie.store().load(movie, "1");
  ASSERT_TRUE(first.isOk());
  EXPECT_EQ(first.value(), MovieLoad::Loaded);
  EXPECT_EQ(movie.movieLength, 2);
  EXPECT_EQ(d.movie.store().load(movie, "2").value(), MovieLoad::NotFound);
}

TEST(CollectionDoor, TheBrowserOpensItsFileOnceAndLeavesALevelThatCannotBePlayed) {
  Door d;
  test::writeBytes("gappy.sok", kGappy);
  d.door.openLevel("gappy.sok", 5, false);
  EXPECT_FALSE(d.state->titleShown);
  EXPECT_EQ(d.door.levelShown(), 5);
  EXPECT_EQ(d.host.starts, (std::vector<int>{2, 5}));  // its resumed level, then the one asked for
  EXPECT_EQ(d.view.count("pack-screen toggle"), 1);
  d.view.take();  // the levels that cannot be played were told
  d.host.starts.clear();
  d.door.openLevel("gappy.sok", 2, false);
  EXPECT_EQ(d.host.starts, std::vector<int>{2});
  EXPECT_EQ(d.view.count("pack-screen toggle") + d.view.count("pack-screen"), 0);  // not opened again
  d.door.openLevel("gappy.sok", 3, false);
  d.door.openLevel("gappy.sok", 2, false);
  EXPECT_EQ(d.door.levelShown(), 2);
  EXPECT_EQ(d.host.starts, std::vector<int>{2});
  EXPECT_TRUE(d.view.errors().empty());
}

TEST(CollectionDoor, NothingOpensOnceTheFrontEndIsClosing) {
  Door d;
  d.host.closing = true;
  test::writeBytes("gappy.sok", kGappy);
  d.door.openLevel("gappy.sok", 2, false);
  d.door.paste(kOnePush);
  EXPECT_TRUE(d.state->titleShown);
  EXPECT_EQ(d.state->levelCount, 0);
  EXPECT_TRUE(d.host.starts.empty());
  EXPECT_TRUE(d.view.calls.empty());
}

}  // namespace
}  // namespace kratovan
