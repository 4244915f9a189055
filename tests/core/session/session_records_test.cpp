// The session and the records: every solve is recorded whatever the answer (a
// stored movie that solves too, so that replacing it never loses the better
// one), the save question with both solutions' pushes and No as its default for
// a worse solution, the best solutions shown for a level, resuming a pack at
// its first unsolved level, a collection's progress, and records files that
// cannot be used: reported once, play goes on, the file left as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include <sqlite3.h>

#include "game/key_codes.h"
#include "records/sqlite_connection.h"
#include "session_fixture.h"

namespace kratovan {
namespace {

using test::readBytes;
using test::recordOf;
using test::SessionFixture;
using test::TextLevel;
using Strings = std::vector<std::string>;

const auto& kLevels = test::kFlowLevels;

std::string countsOf(const std::optional<SolutionRecord>& solution) {
  return solution ? std::to_string(solution->moves) + "/" + std::to_string(solution->pushes) + " " + solution->lurd
                  : "none";
}

TEST(SessionRecords, EverySolveIsRecordedWhateverTheAnswerAndShownAsTheBest) {
  SessionFixture f;
  f.openPack(kLevels);
  f.startLevel(4);
  EXPECT_EQ(f.view.shown["best"], "");  // unsolved: nothing shown
  f.view.saveAnswer = false;
  for (int key : {KeyLeft, KeyRight, KeyRight}) f.key(key);  // 3 moves, 1 push
  ASSERT_EQ(f.view.count("save-question=4/3/0"), 1);
  EXPECT_FALSE(std::filesystem::exists("test/ZEVA0004.MOV"));
  std::optional<LevelRecord> record = recordOf(4);
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->solved);
  EXPECT_EQ(countsOf(record->bestByMoves), "3/1 lrR");
  EXPECT_EQ(f.view.shown["best"], "3/1");
  EXPECT_EQ(record->bestByMoves->date.size(), 20u);  // "YYYY-MM-DDTHH:MM:SSZ"
  // A better solution replaces it; the side panel shows the best.
  f.key(KeyEnter);
  EXPECT_EQ(f.view.shown["best"], "3/1");
  f.key(KeyRight);
  EXPECT_EQ(countsOf(recordOf(4)->bestByMoves), "1/1 R");
  EXPECT_EQ(f.view.shown["best"], "1/1");
  f.key(KeyHome);
  EXPECT_EQ(f.view.shown["best"], "");
  EXPECT_EQ(f.view.errors(), Strings{});
}

// A row edited by another program: its best that does not replay on the level
// is not shown (the other best stands for both), and it is told once a run.
TEST(SessionRecords, AStoredBestThatDoesNotSolveTheLevelIsNotShown) {
  SessionFixture f;
  f.openPack(kLevels);
  f.startLevel(4);
  for (int key : {KeyLeft, KeyRight, KeyRight}) f.key(key);  // 3 moves, 1 push: both bests
  f.key(KeyEnter);
  f.key(KeyRight);  // 1 move, 1 push: the new best by moves and by pushes
  ASSERT_EQ(f.view.shown["best"], "1/1");
  {
    auto db = SqliteConnection::open(kRecordsFileName, SqliteConnection::Access::ReadWrite, 1000);
    ASSERT_TRUE(db.isOk()) << db.message();
    ASSERT_TRUE(db.value()
                    .execute("UPDATE level_records SET by_moves_moves = -1, by_moves_pushes = -5,"
                             " by_moves_lurd = 'not LURD' WHERE level = 4")
                    .isOk());
    ASSERT_TRUE(db.value()
                    .execute("UPDATE level_records SET by_pushes_lurd = 'lrR', by_pushes_moves = 3,"
                             " by_pushes_pushes = 1 WHERE level = 4")
                    .isOk());
  }
  f.view.calls.clear();
  f.key(KeyEnter);
  EXPECT_EQ(f.view.shown["best"], "3/1");
  const Strings errors = f.view.errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("does not solve it"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("moves -1, pushes -5"), std::string::npos) << errors[0];
  f.view.calls.clear();
  f.key(KeyEnter);
  EXPECT_EQ(f.view.shown["best"], "3/1");
  EXPECT_EQ(f.view.errors(), Strings{});
}

TEST(SessionRecords, AWorseSolutionSavedOverTheStoredMovieLeavesTheBetterInTheRecords) {
  SessionFixture f;
  std::filesystem::create_directory("test");
  test::writeBytes("test/ZEVA0004.MOV", "7");  // one push: the best there is
  f.openPack(kLevels);
  f.startLevel(4);
  f.view.saveAnswer = true;
  for (int key : {KeyLeft, KeyRight, KeyRight}) f.key(key);  // 3 moves
  ASSERT_EQ(f.view.count("save-question=4/3/1"), 1);
  const SaveQuestion& asked = *f.view.lastQuestion;
  EXPECT_EQ(asked.pushes, "1");
  EXPECT_EQ(asked.storedPushes, "1");
  EXPECT_TRUE(asked.noByDefault);  // more moves than the stored movie
  EXPECT_EQ(readBytes("test/ZEVA0004.MOV"), "437");  // the player's answer stands
  EXPECT_EQ(countsOf(recordOf(4)->bestByMoves), "1/1 R");
  EXPECT_EQ(f.view.shown["best"], "1/1");
  // A solution as short as the stored movie keeps Yes as the default.
  f.key(KeyEnter);
  f.key(KeyRight);
  EXPECT_FALSE(f.view.lastQuestion->noByDefault);
  EXPECT_EQ(f.view.lastQuestion->storedSteps, "3");
}

TEST(SessionRecords, TheStoredMoviesPushesComeFromReplayingIt) {
  SessionFixture f;
  std::filesystem::create_directory("test");
  // Level 2 is solved by two pushes; the movie's third one is never made.
  test::writeBytes("test/ZEVA0002.MOV", "777");
  f.openPack(kLevels);
  f.startLevel(2);
  f.key(KeyRight);
  f.key(KeyRight);
  EXPECT_EQ(f.view.lastQuestion->storedSteps, "3");
  EXPECT_EQ(f.view.lastQuestion->storedPushes, "2");  // solved after two of its three pushes
  EXPECT_EQ(f.view.lastQuestion->pushes, "2");
}

TEST(SessionRecords, APackResumesAtTheFirstUnsolvedLevelFromTheLastOnePlayed) {
  SessionFixture f;
  f.openPack(kLevels);
  f.key(KeyRight);  // level 1 solved
  f.startLevel(3);
  f.key(KeyRight);  // level 3 solved
  f.key(KeyLetterN);
  f.key(KeyLeft);  // level 4 played, not solved
  f.session.windowClosing();
  struct Case {
    const char* name;
    std::function<void(GameSession&)> before;
    const char* resumed;
  };
  auto solve = [](GameSession& s, int level, int pushes) {
    s.stepLevelNumber(level - s.levelShown());
    s.startLevel();
    for (int i = 0; i < pushes; ++i) s.keyDown(KeyRight, KeySource::Player);
  };
  const Case cases[] = {
      {"the level left unsolved", [](GameSession&) {}, "4"},
      {"after it, wrapping round past the solved", [&](GameSession& s) { solve(s, 4, 1); }, "2"},
      {"every level solved: the last one played", [&](GameSession& s) { solve(s, 2, 2); }, "2"},
  };
  test::RecordingSessionView view;
  view.packFile = "test.dat";
  for (const Case& c : cases) {
    {
      GameSession session(view);
      session.keyDown('A', KeySource::Player);
      c.before(session);
      session.windowClosing();
    }
    GameSession next(view);
    next.keyDown('A', KeySource::Player);
    EXPECT_EQ(next.state().levelNumber, c.resumed) << c.name;
    EXPECT_EQ(next.levelShown(), std::stoi(c.resumed)) << c.name;
    EXPECT_EQ(view.shown["level"], c.resumed) << c.name;
  }
  EXPECT_EQ(view.errors(), Strings{});
}

TEST(SessionRecords, ProgressAndTheLastCollectionForTheChooser) {
  SessionFixture f;
  test::writeTextPack("other.dat", "Other", {kLevels[0], kLevels[1]});
  f.writePack(kLevels);
  EXPECT_EQ(f.session.lastCollection(), std::nullopt);
  f.key(KeyRight);
  const auto progress = f.session.progressOf("test.dat");
  ASSERT_TRUE(progress);
  EXPECT_EQ(progress->solved, 1);
  EXPECT_EQ(progress->levels, 4);
  EXPECT_EQ(f.session.progressOf("other.dat")->solved, 0);  // an equal level of another pack is its own
  EXPECT_EQ(f.session.progressOf("missing.dat"), std::nullopt);
  EXPECT_EQ(f.session.lastCollection(), "test.dat");
  // An edited level is another level: its old solve no longer counts.
  test::writeTextPack("test.dat", "Test Pack", {kLevels[1], kLevels[1], kLevels[2], kLevels[3]});
  GameSession fresh(f.view);
  EXPECT_EQ(fresh.progressOf("test.dat")->solved, 0);
}

// A records file of "another program" holding the write lock.
class LockHolder {
 public:
  explicit LockHolder(const char* path) {
    sqlite3_open(path, &db_);
    sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS t (x); BEGIN EXCLUSIVE; INSERT INTO t VALUES (1);", nullptr,
                 nullptr, nullptr);
  }
  ~LockHolder() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
  }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

 private:
  sqlite3* db_ = nullptr;
};

TEST(SessionRecords, AnUnusableRecordsFileIsReportedOnceAndPlayGoesOn) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
    const char* message;
  };
  auto newer = [] {
    sqlite3* db = nullptr;
    sqlite3_open(kRecordsFileName, &db);
    sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  };
  std::unique_ptr<LockHolder> lock;
  const Case cases[] = {
      {"damaged", [] { test::writeBytes(kRecordsFileName, std::string(5000, '\x5a')); }, "is damaged"},
      {"newer", newer, "newer version"},
      {"folder", [] { std::filesystem::create_directory(kRecordsFileName); }, "is not a regular file"},
      {"locked", [&] { lock = std::make_unique<LockHolder>(kRecordsFileName); }, "in use by another program"},
  };
  for (const Case& c : cases) {
    SessionFixture f(RecordsOptions{100});
    c.prepare();
    const std::string before = std::filesystem::is_regular_file(kRecordsFileName) ? readBytes(kRecordsFileName) : "";
    f.writePack(kLevels);
    f.view.saveAnswer = true;
    f.key(KeyRight);  // opened and solved level 1
    f.key(KeyLetterN);
    f.key(KeyRight);
    f.key(KeyEnter);
    f.key(KeyRedo);  // the attempt is kept in memory all the same
    EXPECT_EQ(f.state().stepCount, 1) << c.name;
    f.session.windowClosing();
    ASSERT_EQ(f.view.errors().size(), 1u) << c.name;
    EXPECT_NE(f.view.errors()[0].find("records.db"), std::string::npos) << f.view.errors()[0];
    EXPECT_NE(f.view.errors()[0].find(c.message), std::string::npos) << f.view.errors()[0];
    EXPECT_EQ(readBytes("test/ZEVA0001.MOV"), "7") << c.name;  // the movie is saved as ever
    EXPECT_EQ(f.view.shown["best"], "") << c.name;
    EXPECT_EQ(f.session.progressOf("test.dat"), std::nullopt);
    lock.reset();
    if (std::filesystem::is_regular_file(kRecordsFileName) && std::string(c.name) != "locked") {
      EXPECT_EQ(readBytes(kRecordsFileName), before) << c.name << ": the file was changed";
    }
  }
}

}  // namespace
}  // namespace kratovan
