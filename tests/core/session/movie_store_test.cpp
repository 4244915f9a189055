// MovieStore on its own: a movie file per level in the collection's folder, or
// memory for a paste (which never reads or writes a file, not even a folder
// named after it); the stored size ("0" for none), loading into the history,
// the stored movie replayed on the level for the records (only a movie that
// solves gives a solution, cut at the solve), and a save that cannot be
// written: an error naming the movie and the reason, the old movie kept.
#include "session/movie_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <utime.h>

#include "records/iso_date.h"
#include "support/board_text.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

namespace fs = std::filesystem;
using Codes = std::vector<std::uint16_t>;

// Two pushes right solve it: the movie "77".
const std::vector<std::string> kTwoPushes = {"######", "#@$ .#", "######"};

PackLevel levelOf(const std::vector<std::string>& rows) {
  const test::TextBoard drawn = test::boardFromRows(rows);
  return PackLevel{drawn.board, drawn.keeperX, drawn.keeperY, "", ""};
}

// The running level "number" of the collection whose movie folder is pack.
std::unique_ptr<GameState> runningLevel(const std::string& pack, const std::string& number,
                                        const std::vector<std::string>& rows = kTwoPushes) {
  auto state = gameStateOf(levelOf(rows));
  state->packName = pack;
  state->levelNumber = number;
  state->gameActive = true;
  state->titleShown = false;
  return state;
}

void setHistory(GameState& state, const Codes& moves) {
  int k = 0;
  for (std::uint16_t code : moves) state.moveHistory.set(++k, code);
  state.stepCount = k;
}

// Every path below the working directory.
std::set<std::string> filesBelow(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) names.insert(fs::relative(entry.path(), dir));
  return names;
}

TEST(MovieStore, AMovieFileIsSavedSizedAndLoadedPerLevel) {
  test::TempWorkDir dir;
  MovieStore store;
  auto state = runningLevel("set", "12");
  EXPECT_EQ(store.storedSize(*state), "0");
  setHistory(*state, {3, 7, 4, 3, 7});
  state->moviePlaying = true;
  ASSERT_TRUE(store.save(*state).isOk());
  EXPECT_FALSE(state->moviePlaying);
  EXPECT_EQ(test::readBytes("set/ZEVA0012.MOV"), "37437");
  EXPECT_EQ(store.storedSize(*state), "5");
  // Another level of the collection has none; a folder in its place is none.
  auto other = runningLevel("set", "2");
  EXPECT_EQ(store.storedSize(*other), "0");
  fs::create_directory("set/ZEVA0002.MOV");
  EXPECT_EQ(store.storedSize(*other), "0");

  auto into = runningLevel("set", "1");
  ASSERT_EQ(store.load(*into, "12").value(), MovieLoad::Loaded);
  EXPECT_EQ(into->movieLength, 5);
  EXPECT_EQ(into->stepCount, 0);
  EXPECT_EQ(into->moviePos, 0);
  EXPECT_EQ(historyMoves(into->moveHistory, 5), (Codes{3, 7, 4, 3, 7}));
}

// A level without a movie leaves the history as it was, in files and in memory.
TEST(MovieStore, NoMovieLeavesTheHistoryAlone) {
  for (const bool inMemory : {false, true}) {
    SCOPED_TRACE(inMemory ? "memory" : "files");
    test::TempWorkDir dir;
    MovieStore store(inMemory);
    auto state = runningLevel("set", "1");
    setHistory(*state, {3, 3});
    state->movieLength = 2;
    for (const char* level : {"1", "7", "", "x"}) {
      const auto loaded = store.load(*state, level);
      ASSERT_TRUE(loaded.isOk()) << level;
      EXPECT_EQ(loaded.value(), MovieLoad::NotFound) << level;
      EXPECT_EQ(state->movieLength, 2) << level;
      EXPECT_EQ(state->stepCount, 2) << level;
    }
  }
}

// A paste's movies live in memory: saved, sized, loaded and replayed without a
// file, while a folder named after it on disk is never read nor written.
TEST(MovieStore, APastesMoviesLiveInMemoryAndNeverTouchTheDisk) {
  test::TempWorkDir dir;
  fs::create_directory("clipboard");
  test::writeBytes("clipboard/ZEVA0001.MOV", "3");
  const std::set<std::string> before = filesBelow(dir.path());

  MovieStore store(true);
  auto state = runningLevel("clipboard", "1");
  EXPECT_EQ(store.storedSize(*state), "0");
  auto into = runningLevel("clipboard", "1");
  EXPECT_EQ(store.load(*into, "1").value(), MovieLoad::NotFound);
  EXPECT_TRUE(store.replay(*state, levelOf(kTwoPushes)).solution.empty());

  setHistory(*state, {7, 7, 3});
  state->stepCount = 2;  // only the moves up to the counter are the movie
  state->moviePlaying = true;
  ASSERT_TRUE(store.save(*state).isOk());
  EXPECT_FALSE(state->moviePlaying);
  EXPECT_EQ(store.storedSize(*state), "2");
  ASSERT_EQ(store.load(*into, "1").value(), MovieLoad::Loaded);
  EXPECT_EQ(into->movieLength, 2);
  EXPECT_EQ(historyMoves(into->moveHistory, 2), (Codes{7, 7}));
  const StoredMovieReplay replay = store.replay(*state, levelOf(kTwoPushes));
  EXPECT_EQ(replay.solution, (Codes{7, 7}));
  EXPECT_EQ(replay.date.size(), 20u);  // now, as "YYYY-MM-DDTHH:MM:SSZ"

  // A kept solution is a movie of its level only; a level number that is no
  // number keeps nothing.
  store.keep(3, {3, 7});
  EXPECT_EQ(store.storedSize(*runningLevel("clipboard", "3")), "2");
  EXPECT_EQ(store.storedSize(*runningLevel("clipboard", "2")), "0");
  auto unnumbered = runningLevel("clipboard", "x");
  setHistory(*unnumbered, {3});
  EXPECT_TRUE(store.save(*unnumbered).isOk());
  EXPECT_EQ(store.storedSize(*unnumbered), "0");

  EXPECT_EQ(filesBelow(dir.path()), before);
  EXPECT_EQ(test::readBytes("clipboard/ZEVA0001.MOV"), "3");
  // The next paste's store starts without them; a store of files never sees them.
  EXPECT_EQ(MovieStore(true).storedSize(*state), "0");
  EXPECT_EQ(MovieStore(false).storedSize(*state), "1");
}

TEST(MovieStore, AReplayGivesASolutionOnlyForAMovieThatSolves) {
  const struct Case {
    const char* name;
    const char* movie;  // nullptr: none stored
    int pushes;
    Codes solution;
  } cases[] = {
      {"a movie that solves", "77", 2, {7, 7}},
      {"moves after the solve are cut", "7734", 2, {7, 7}},
      {"moves the rules refuse are left out", "4717", 2, {7, 7}},
      {"a movie that stops short", "7", 1, {}},
      {"a movie the rules refuse throughout", "1212", 0, {}},
      {"an empty movie", "", 0, {}},
      {"no movie", nullptr, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempWorkDir dir;
    if (c.movie) {
      fs::create_directory("set");
      test::writeBytes("set/ZEVA0004.MOV", c.movie);
    }
    MovieStore store;
    auto state = runningLevel("set", "4");
    // The board the player has made does not matter: the replay starts from the level.
    setHistory(*state, {7});
    cellAt(state->board, 3, 2) = CellFloor;
    cellAt(state->board, 4, 2) = CellBox;
    const StoredMovieReplay replay = store.replay(*state, levelOf(kTwoPushes));
    EXPECT_EQ(replay.pushes, c.pushes);
    EXPECT_EQ(replay.solution, c.solution);
    EXPECT_EQ(state->stepCount, 1);  // the running level is left alone
  }
}

TEST(MovieStore, AReplayIsDatedWhenItsFileWasWritten) {
  test::TempWorkDir dir;
  fs::create_directory("set");
  test::writeBytes("set/ZEVA0001.MOV", "77");
  const utimbuf times{1000000000, 1000000000};
  ASSERT_EQ(::utime("set/ZEVA0001.MOV", &times), 0);
  const StoredMovieReplay replay = MovieStore().replay(*runningLevel("set", "1"), levelOf(kTwoPushes));
  EXPECT_EQ(replay.date, "2001-09-09T01:46:40Z");
  EXPECT_EQ(replay.date, isoUtcDate(1000000000));
}

// (The tests run as root: the failures are made by files in the way and by a
// limit on the size of the files written.)
TEST(MovieStore, AFailedSaveNamesTheMovieAndTheReasonAndKeepsTheOldMovie) {
  const struct Case {
    const char* name;
    void (*prepare)();
    long limit;  // on the size of a file written; 0 for none
    const char* reason;
    const char* oldMovie;  // what the movie file holds afterwards; nullptr: no file
  } cases[] = {
      {"the disk is full", [] {
         fs::create_directory("set");
         test::writeBytes("set/ZEVA0001.MOV", "7");
       },
       4,
       "File too large", "7"},
      {"a folder where the movie belongs", [] { fs::create_directories("set/ZEVA0001.MOV"); }, 0, "it is a folder",
       nullptr},
      {"a file where the movie folder belongs", [] { test::writeBytes("set", "not a folder"); }, 0,
       "Not a directory", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempWorkDir dir;
    c.prepare();
    MovieStore store;
    auto state = runningLevel("set", "1");
    setHistory(*state, {3, 4, 3, 4, 3, 4, 3, 4, 7, 7});
    state->moviePlaying = true;
    Status saved = Status::ok();
    {
      std::optional<test::FileSizeLimit> limit;
      if (c.limit) limit.emplace(c.limit);
      saved = store.save(*state);
    }
    ASSERT_FALSE(saved.isOk());
    EXPECT_NE(saved.message().find("set/ZEVA0001.MOV"), std::string::npos) << saved.message();
    EXPECT_NE(saved.message().find(c.reason), std::string::npos) << saved.message();
    EXPECT_FALSE(state->moviePlaying);
    if (c.oldMovie) {
      EXPECT_EQ(test::readBytes("set/ZEVA0001.MOV"), c.oldMovie);
      EXPECT_EQ(store.storedSize(*state), "1");
      EXPECT_EQ(filesBelow(dir.path()), (std::set<std::string>{"set", "set/ZEVA0001.MOV"}));  // no leftovers
    }
  }
}

}  // namespace
}  // namespace kratovan
