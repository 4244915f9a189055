// The records file when something is wrong with it: damaged, locked by another
// program, written by a newer version, not a regular file, or a write failing
// halfway. Each is an error naming the file, comes back without hanging, and
// leaves the file (and the connection) as it was.
#include "records/records_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "other_program.h"
#include "records_test_support.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

namespace fs = std::filesystem;
using test::keyOf;
using test::solutionWith;

using test::OtherProgram;

// Given to connections that meet a lock on purpose, so that a refused call gives up soon.
constexpr RecordsOptions kShortWait{100};

// A records file with enough solutions to fill many pages.
void writeRecords(const std::string& path, int levels) {
  // A failed ASSERT leaves only this helper; the calling test goes on.
  auto database = RecordsDatabase::open(path);
  ASSERT_TRUE(database.isOk()) << database.message();
  for (int level = 1; level <= levels; ++level) {
    // Level 1 gets 2001 letters, level 2 gets 2002, so 40 levels hold 80820 letters, more than the
    // sixteen 4096-byte blocks the damage test asks for.
    ASSERT_TRUE(database.value().recordSolution(keyOf(level), solutionWith(2000 + level, 100)).isOk());
  }
}

// Success gives "opened" instead of an empty text, so a file that should have been refused shows
// up plainly in a failed comparison.
std::string openError(const std::string& path, const RecordsOptions& options = {}) {
  auto database = RecordsDatabase::open(path, options);
  return database.isOk() ? "opened" : database.message();
}

class RecordsFailureTest : public ::testing::Test {
 protected:
  test::TempWorkDir dir_;
};

TEST_F(RecordsFailureTest, DamagedFilesAreReportedAndLeftAsTheyAre) {
  writeRecords("good.db", 40);
  const std::string good = test::readBytes("good.db");
  // Makes sure that the cuts and the overwritten range below lie well inside the file.
  ASSERT_GT(good.size(), 16u * 4096u);
  std::string garbage;
  // The bytes run 3, 10, 17 and so on, wrapping at 256, so the file does not begin with SQLite's
  // header text.
  for (int i = 0; i < 5000; ++i) garbage += static_cast<char>(i * 7 + 3);
  std::string corruptPage = good;
  // Overwrites bytes 8200 to 12287, the third 4096-byte block except its first 8 bytes. The file
  // keeps its length and its header, so a look at the start alone would not find the damage.
  for (std::size_t i = 2 * 4096 + 8; i < 3 * 4096; ++i) corruptPage[i] = '\x55';
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The two cuts differ: one ends on a block boundary after three blocks, the other 1000 bytes
  // into the second.
  const Case cases[] = {
      {"garbage.db", garbage},
      {"truncated.db", good.substr(0, 3 * 4096)},
      {"torn.db", good.substr(0, 4096 + 1000)},
      {"corrupt_page.db", corruptPage},
  };
  for (const Case& c : cases) {
    test::writeBytes(c.name, c.bytes);
    const std::string message = openError(c.name);
    EXPECT_NE(message.find(std::string("Records file \"") + c.name + "\" is damaged"), std::string::npos)
        << c.name << ": " << message;
    EXPECT_EQ(test::readBytes(c.name), c.bytes) << c.name;
  }
}

TEST_F(RecordsFailureTest, ADatabaseOfAnotherProgramIsNotTakenOver) {
  {
    // The inner block closes this connection before the file is opened as records, so no lock can
    // be the cause of the refusal.
    OtherProgram other("foreign.db");
    other.execute("CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine');");
  }
  EXPECT_NE(openError("foreign.db").find("holds other data than records"), std::string::npos);
  // An empty file is an empty database: it becomes a records file.
  test::writeBytes("empty.db", "");
  EXPECT_EQ(openError("empty.db"), "opened");
}

TEST_F(RecordsFailureTest, ALockedFileIsAnErrorOnOpenAndOnEveryCall) {
  writeRecords("records.db", 1);
  {
    OtherProgram other("records.db");
    // EXCLUSIVE takes the lock at once, whereas a plain BEGIN would take none before its first
    // statement.
    other.execute("BEGIN EXCLUSIVE");
    EXPECT_NE(openError("records.db", kShortWait).find("Records file \"records.db\" is in use by another program"),
              std::string::npos);
    other.execute("COMMIT");
  }
  // Opened while nobody holds the lock, so that the failures below come from the calls themselves.
  auto database = RecordsDatabase::open("records.db", kShortWait);
  ASSERT_TRUE(database.isOk()) << database.message();
  OtherProgram other("records.db");
  other.execute("BEGIN EXCLUSIVE");
  const auto recorded = database.value().recordSolution(keyOf(1), solutionWith(3, 1));
  EXPECT_NE(recorded.message().find("in use by another program"), std::string::npos) << recorded.message();
  // Reading is refused as well as writing.
  EXPECT_FALSE(database.value().record(keyOf(1)).isOk());
  EXPECT_FALSE(database.value().saveAttempt(keyOf(1), "r").isOk());
  EXPECT_FALSE(database.value().solvedCount({keyOf(1)}).isOk());
  other.execute("COMMIT");
  // Once the other program lets go, the same connection works again.
  const auto later = database.value().recordSolution(keyOf(1), solutionWith(3, 1));
  ASSERT_TRUE(later.isOk()) << later.message();
  // The 3 moves beat the 2001 that writeRecords stored for level 1.
  EXPECT_TRUE(later.value().byMoves);
}

TEST_F(RecordsFailureTest, AWriteThatFailsHalfwayLeavesTheRecordAndTheConnectionAsBefore) {
  // Each write has begun its transaction and read the record when it fails.
  struct Case {
    const char* name;
    const char* before;   // what the other program does before the write
    const char* after;    // and after it, or nothing
    const char* failure;  // in the failed write's message
  };
  const Case cases[] = {
      {"its commit waits for a reader", "BEGIN; SELECT COUNT(*) FROM level_records;", "COMMIT",
       "is in use by another program"},
      {"its update is refused",
       "CREATE TRIGGER refuse BEFORE UPDATE ON level_records WHEN NEW.by_moves_moves = 8"
       " BEGIN SELECT RAISE(ABORT, 'refused'); END;",
       nullptr, "(refused)"},
  };
  const SolutionRecord stored = solutionWith(10, 6);
  const auto check = [&](const Case& c, const std::string& path) {
    auto database = RecordsDatabase::open(path, kShortWait);
    ASSERT_TRUE(database.isOk()) << database.message();
    ASSERT_TRUE(database.value().recordSolution(keyOf(1), stored).isOk());
    OtherProgram other(path);
    other.execute(c.before);
    const auto failed = database.value().recordSolution(keyOf(1), solutionWith(8, 4));
    ASSERT_FALSE(failed.isOk());
    EXPECT_NE(failed.message().find(c.failure), std::string::npos) << failed.message();
    if (c.after) other.execute(c.after);

    // The same connection reads the old record, not a half-done new one...
    const auto kept = database.value().record(keyOf(1));
    ASSERT_TRUE(kept.isOk() && kept.value()) << kept.message();
    EXPECT_EQ(kept.value()->bestByMoves, stored);
    EXPECT_EQ(kept.value()->bestByPushes, stored);
    // ...and its next write works and is committed for every other program.
    const auto next = database.value().recordSolution(keyOf(1), solutionWith(6, 3));
    ASSERT_TRUE(next.isOk()) << next.message();
    EXPECT_TRUE(next.value().byMoves && next.value().byPushes);
    ASSERT_TRUE(database.value().saveAttempt(keyOf(2), "lur").isOk());
    auto reopened = RecordsDatabase::open(path, kShortWait);
    ASSERT_TRUE(reopened.isOk()) << reopened.message();
    EXPECT_EQ(reopened.value().record(keyOf(1)).value()->bestByMoves, solutionWith(6, 3));
    EXPECT_EQ(reopened.value().attempt(keyOf(2)).value(), "lur");
  };
  int file = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    check(c, "records" + std::to_string(++file) + ".db");
  }
}

TEST_F(RecordsFailureTest, ANewerVersionIsLeftUntouched) {
  writeRecords("records.db", 3);
  {
    OtherProgram other("records.db");
    other.execute("PRAGMA user_version = 7");
  }
  // Read after the other connection has changed the version and closed, so any difference later
  // comes from the attempt to open.
  const std::string before = test::readBytes("records.db");
  const std::string message = openError("records.db");
  EXPECT_NE(message.find("Records file \"records.db\" comes from a newer version of KRATOVAN (format 7"),
            std::string::npos)
      << message;
  EXPECT_EQ(test::readBytes("records.db"), before);
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(".")) files.push_back(entry.path().filename().string());
  EXPECT_EQ(files, std::vector<std::string>{"records.db"}) << "no journal or other file was made";
}

TEST_F(RecordsFailureTest, ANegativeVersionIsRefusedAndLeftUntouched) {
  writeRecords("records.db", 3);
  {
    OtherProgram other("records.db");
    other.execute("PRAGMA user_version = -5");
  }
  const std::string before = test::readBytes("records.db");
  EXPECT_EQ(openError("records.db"), "Records file \"records.db\" has an unknown format (-5) and is left untouched");
  EXPECT_EQ(test::readBytes("records.db"), before);
}

TEST_F(RecordsFailureTest, WhatIsNoRegularFileIsRefusedWithoutBlocking) {
  // Opening a FIFO for reading normally blocks until a writer comes, and none does here: a plain
  // open would hang the test.
  ASSERT_EQ(mkfifo("fifo.db", 0600), 0);
  fs::create_directory("folder.db");
  for (const char* path : {"fifo.db", "folder.db"}) {
    EXPECT_EQ(openError(path), std::string("Records file \"") + path + "\" is not a regular file");
  }
  const std::string missing = openError("no/such/folder/records.db");
  EXPECT_NE(missing.find("Records file \"no/such/folder/records.db\" cannot be used"), std::string::npos) << missing;
  // The missing parent folders must not be created on the way to the error.
  EXPECT_FALSE(fs::exists("no"));
}

// openExisting, for a reader that must not create the file: only a path the
// system says is not there is "no records"; everything else it cannot look at
// is the error open gives, with the system's reason.
TEST_F(RecordsFailureTest, OpenExistingTellsAnAbsentFileFromOneThatCannotBeUsed) {
  writeRecords("good.db", 1);
  fs::create_symlink("loop-b.db", "loop-a.db");
  fs::create_symlink("loop-a.db", "loop-b.db");
  fs::create_directory("folder.db");
  { std::ofstream("plain") << "x"; }
  const struct {
    const char* path;
    std::string result;
  } cases[] = {
      {"good.db", "opened"},
      {"absent.db", "absent"},
      {"no/such/folder/records.db", "absent"},
      {"loop-a.db", "Records file \"loop-a.db\" cannot be used (Too many levels of symbolic links)"},
      {"plain/records.db", "Records file \"plain/records.db\" cannot be used (Not a directory)"},
      {"folder.db", "Records file \"folder.db\" is not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto opened = RecordsDatabase::openExisting(c.path);
    const std::string result = !opened.isOk() ? opened.message() : opened.value() ? "opened" : "absent";
    EXPECT_EQ(result, c.result);
    if (c.result == "opened") {
      EXPECT_EQ(opened.value()->record(keyOf(1)).value()->bestByMoves->moves, 2001);
    }
  }
  EXPECT_FALSE(fs::exists("absent.db"));
  EXPECT_FALSE(fs::exists("no"));
}

}  // namespace
}  // namespace kratovan
