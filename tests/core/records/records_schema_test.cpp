// The records file's versions: a file of the first version, written as that
// version wrote it, is upgraded in one transaction that keeps every row (and a
// failed upgrade leaves the file as it was); the fields of the current version
// (a best's helped mark, an attempt's position and first move of the solver)
// survive a reopen and are checked on the way in.
#include <gtest/gtest.h>

#include <string>

#include "records/records_database.h"
#include "other_program.h"
#include "records_test_support.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

using test::keyOf;
using test::solutionWith;

using test::OtherProgram;

// A file of version 1 as the first version wrote it: a solved level, an attempt.
const std::string kFirstVersion =
    std::string(test::kFirstVersionTables) +
    "INSERT INTO level_records VALUES ('pack.dat', 1, '0123456789abcdef', 1,"
    " 'RRl', 3, 2, '2020-01-01T00:00:00Z', 'RRl', 3, 2, '2020-01-01T00:00:00Z', 'rl');"
    "INSERT INTO level_records (collection, level, board_hash, attempt_lurd)"
    " VALUES ('pack.dat', 2, '0123456789abcdef', 'uuD');"
    "INSERT INTO collections VALUES ('pack.dat', 2, 1);"
    "PRAGMA user_version = 1;";

// How many columns of level_records are named name.
long long columns(OtherProgram& other, const std::string& name) {
  return other.number("SELECT COUNT(*) FROM pragma_table_info('level_records') WHERE name = '" + name + "'");
}

class RecordsSchemaTest : public ::testing::Test {
 protected:
  test::TempWorkDir dir_;
};

TEST_F(RecordsSchemaTest, AFileOfTheFirstVersionIsUpgradedWithEveryRow) {
  OtherProgram("records.db").execute(kFirstVersion);
  {
    auto database = RecordsDatabase::open("records.db");
    ASSERT_TRUE(database.isOk()) << database.message();
    const auto all = database.value().records("");
    ASSERT_TRUE(all.isOk()) << all.message();
    ASSERT_EQ(all.value().size(), 2u);
    const LevelRecord& solved = all.value()[0];
    EXPECT_TRUE(solved.solved);
    const SolutionRecord stored{"RRl", 3, 2, "2020-01-01T00:00:00Z", false};
    EXPECT_EQ(solved.bestByMoves, stored);
    EXPECT_EQ(solved.bestByPushes, stored);
    EXPECT_EQ(solved.attempt, "rl");
    EXPECT_EQ(solved.attemptMarks, AttemptMarks{});
    EXPECT_FALSE(all.value()[1].solved);
    EXPECT_EQ(all.value()[1].attempt, "uuD");
    EXPECT_EQ(database.value().lastLevel("pack.dat").value(), 2);
    EXPECT_EQ(database.value().solvedCount({keyOf(1), keyOf(2)}).value(), 1);
    // The upgraded file takes the new fields.
    ASSERT_TRUE(database.value().saveAttempt(keyOf(2), "uuD", AttemptMarks{1, 3}).isOk());
  }
  OtherProgram other("records.db");
  EXPECT_EQ(other.version(), RecordsDatabase::kSchemaVersion);
  EXPECT_EQ(other.number("SELECT attempt_position FROM level_records WHERE level = 2"), 1);
  EXPECT_EQ(other.number("SELECT attempt_solver_from FROM level_records WHERE level = 2"), 3);
}

// The upgrade meets a column that another program added already: the step
// fails, and nothing of it stays, not even the columns added before.
TEST_F(RecordsSchemaTest, AFailedUpgradeLeavesTheFileAtItsVersion) {
  {
    OtherProgram other("records.db");
    other.execute(kFirstVersion);
    other.execute("ALTER TABLE level_records ADD COLUMN attempt_position INTEGER");
  }
  const auto database = RecordsDatabase::open("records.db");
  EXPECT_FALSE(database.isOk());
  OtherProgram other("records.db");
  EXPECT_EQ(other.version(), 1);
  EXPECT_EQ(columns(other, "by_moves_helped"), 0);
  EXPECT_EQ(columns(other, "by_pushes_helped"), 0);
  EXPECT_EQ(other.number("SELECT COUNT(*) FROM level_records"), 2);
}

TEST_F(RecordsSchemaTest, ANewFileIsMadeAtTheCurrentVersion) {
  ASSERT_TRUE(RecordsDatabase::open("records.db").isOk());
  OtherProgram other("records.db");
  EXPECT_EQ(other.version(), RecordsDatabase::kSchemaVersion);
  for (const char* column : {"by_moves_helped", "by_pushes_helped", "attempt_position", "attempt_solver_from"}) {
    EXPECT_EQ(columns(other, column), 1) << column;
  }
}

TEST_F(RecordsSchemaTest, HelpedBestsAndAttemptMarksSurviveReopening) {
  SolutionRecord helped = solutionWith(9, 4);
  helped.helped = true;
  SolutionRecord own = solutionWith(12, 3, "2024-02-02T00:00:00Z", 'u');
  {
    auto database = RecordsDatabase::open("records.db");
    ASSERT_TRUE(database.isOk()) << database.message();
    ASSERT_TRUE(database.value().recordSolution(keyOf(1), helped).isOk());
    ASSERT_TRUE(database.value().recordSolution(keyOf(1), own).isOk());
    ASSERT_TRUE(database.value().saveAttempt(keyOf(1), "lurdLURD", AttemptMarks{5, 2}).isOk());
  }
  auto database = RecordsDatabase::open("records.db");
  ASSERT_TRUE(database.isOk()) << database.message();
  const auto record = database.value().record(keyOf(1));
  ASSERT_TRUE(record.isOk() && record.value()) << record.message();
  EXPECT_EQ(record.value()->bestByMoves, helped);
  EXPECT_TRUE(record.value()->bestByMoves->helped);
  EXPECT_EQ(record.value()->bestByPushes, own);
  EXPECT_FALSE(record.value()->bestByPushes->helped);
  EXPECT_EQ(record.value()->attemptMarks, (AttemptMarks{5, 2}));

  // Equal counts keep the best there: a helped solve of the same length does
  // not take the player's own one's place.
  SolutionRecord sameAsOwn = own;
  sameAsOwn.helped = true;
  ASSERT_TRUE(database.value().recordSolution(keyOf(1), sameAsOwn).isOk());
  EXPECT_FALSE(database.value().record(keyOf(1)).value()->bestByPushes->helped);

  // Marks outside the attempt are refused; forgetting the attempt forgets them.
  EXPECT_FALSE(database.value().saveAttempt(keyOf(1), "lr", AttemptMarks{3, 0}).isOk());
  EXPECT_FALSE(database.value().saveAttempt(keyOf(1), "lr", AttemptMarks{1, -1}).isOk());
  EXPECT_FALSE(database.value().saveAttempt(keyOf(1), "lr", AttemptMarks{1, 3}).isOk());
  ASSERT_TRUE(database.value().saveAttempt(keyOf(1), "").isOk());
  ASSERT_TRUE(database.value().saveAttempt(keyOf(1), "ud").isOk());
  EXPECT_EQ(database.value().record(keyOf(1)).value()->attemptMarks, AttemptMarks{});
}

}  // namespace
}  // namespace kratovan
