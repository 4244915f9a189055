// The records database in normal use: every field survives a reopen, each best
// is replaced only by a solution better in its own order, keys keep edited and
// renumbered levels apart, attempts and the last level played, and the refusal
// of values that a caller must never store.
#include "records/records_database.h"

#include <gtest/gtest.h>

#include "records/iso_date.h"
#include "records_test_support.h"
#include "support/board_text.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

using test::keyOf;
using test::solutionWith;

// Each test opens the same relative file name, so a second open within a test reads what the first
// one stored. dir_ is a member, built before the test body and destroyed after it, so it outlives
// the databases the body holds.
class RecordsDatabaseTest : public ::testing::Test {
 protected:
  RecordsDatabase openDatabase() {
    auto database = RecordsDatabase::open("records.db");
    EXPECT_TRUE(database.isOk()) << database.message();
    return std::move(database.value());
  }

  // Checks two layers: the result must be ok, and the optional inside it must hold a record. An
  // empty optional marks the test failed but lets it go on with a blank record.
  LevelRecord recordOf(RecordsDatabase& database, const LevelKey& key) {
    auto record = database.record(key);
    EXPECT_TRUE(record.isOk()) << record.message();
    EXPECT_TRUE(record.value().has_value());
    return record.value().value_or(LevelRecord{});
  }

  test::TempWorkDir dir_;
};

TEST_F(RecordsDatabaseTest, EveryFieldSurvivesReopening) {
  const LevelKey key = keyOf(3);
  const SolutionRecord fast = solutionWith(9, 5, "2024-05-01T10:00:00Z");
  const SolutionRecord few = solutionWith(11, 3, "2024-05-02T11:30:00Z", 'u');
  {
    // The inner scope destroys this database object before the file is opened again, so the later
    // checks cannot be answered from what it held in memory.
    RecordsDatabase database = openDatabase();
    const auto first = database.recordSolution(key, fast);
    ASSERT_TRUE(first.isOk()) << first.message();
    EXPECT_TRUE(first.value().byMoves && first.value().byPushes);
    // 11 moves lose to 9 but 3 pushes beat 5, so the two bests end up as different solutions.
    ASSERT_TRUE(database.recordSolution(key, few).isOk());
    ASSERT_TRUE(database.saveAttempt(key, "rrUUl").isOk());
    ASSERT_TRUE(database.setLastPlayed("pack.dat", 3).isOk());
    ASSERT_TRUE(database.setLastPlayed("other.dat", 12).isOk());
  }
  RecordsDatabase database = openDatabase();
  const LevelRecord record = recordOf(database, key);
  EXPECT_EQ(record.key, key);
  EXPECT_TRUE(record.solved);
  EXPECT_EQ(record.bestByMoves, fast);
  EXPECT_EQ(record.bestByPushes, few);
  EXPECT_EQ(record.attempt, "rrUUl");
  EXPECT_EQ(database.attempt(key).value(), "rrUUl");
  EXPECT_EQ(database.lastCollection().value(), "other.dat");
  EXPECT_EQ(database.lastLevel("pack.dat").value(), 3);
  EXPECT_EQ(database.lastLevel("other.dat").value(), 12);
  EXPECT_FALSE(database.lastLevel("never.dat").value().has_value());
  // Playing an older collection again makes it the last one.
  ASSERT_TRUE(database.setLastPlayed("pack.dat", 4).isOk());
  EXPECT_EQ(database.lastCollection().value(), "pack.dat");
  EXPECT_EQ(database.lastLevel("pack.dat").value(), 4);
}

// Nothing stored is not an error: the queries still yield a value, which is an empty optional, a
// zero count or an empty list.
TEST_F(RecordsDatabaseTest, AFreshDatabaseKnowsNothing) {
  RecordsDatabase database = openDatabase();
  EXPECT_FALSE(database.record(keyOf(1)).value().has_value());
  EXPECT_FALSE(database.attempt(keyOf(1)).value().has_value());
  EXPECT_FALSE(database.lastCollection().value().has_value());
  EXPECT_EQ(database.solvedCount({keyOf(1), keyOf(2)}).value(), 0);
  EXPECT_TRUE(database.records("").value().empty());
}

TEST_F(RecordsDatabaseTest, EachBestIsReplacedOnlyByABetterSolutionInItsOrder) {
  // The stored solution has 10 moves and 6 pushes, as both bests.
  struct Case {
    int moves, pushes;
    bool byMoves, byPushes;
  };
  // The other count breaks a tie: 10 moves with 5 pushes beat 10 with 6 in the order by moves, and
  // 9 with 6 beat 10 with 6 in the order by pushes. A full tie keeps the solution already stored.
  const Case cases[] = {
      {8, 7, true, false},    // fewer moves, more pushes
      {12, 4, false, true},   // fewer pushes, more moves
      {10, 6, false, false},  // equal (other letters, later date)
      {11, 7, false, false},  // worse in both
      {10, 5, true, true},    // as many moves, fewer pushes
      {9, 6, true, true},     // fewer moves, as many pushes
  };
  RecordsDatabase database = openDatabase();
  const SolutionRecord stored = solutionWith(10, 6, "2024-01-01T00:00:00Z");
  int level = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.moves) + " moves, " + std::to_string(c.pushes) + " pushes");
    // A key of its own for each case keeps the bests of one case out of the next.
    const LevelKey key = keyOf(++level);
    ASSERT_TRUE(database.recordSolution(key, stored).isOk());
    const SolutionRecord candidate = solutionWith(c.moves, c.pushes, "2025-06-07T08:09:10Z", 'd');
    const auto improved = database.recordSolution(key, candidate);
    ASSERT_TRUE(improved.isOk()) << improved.message();
    EXPECT_EQ(improved.value().byMoves, c.byMoves);
    EXPECT_EQ(improved.value().byPushes, c.byPushes);
    const LevelRecord record = recordOf(database, key);
    // The candidate also differs in letters and date, so a wrong replacement shows even in the
    // case where both counts are equal.
    EXPECT_EQ(record.bestByMoves, c.byMoves ? candidate : stored);
    EXPECT_EQ(record.bestByPushes, c.byPushes ? candidate : stored);
  }
}

// Level numbers are not set here; they follow from the order of the rows given, once levelKeysOf
// makes the keys.
PackContents packOf(const std::vector<std::vector<std::string>>& levels) {
  PackContents pack;
  for (const auto& rows : levels) {
    const test::TextBoard text = test::boardFromRows(rows);
    pack.levels.push_back(PackLevel{text.board, text.keeperX, text.keeperY, "", ""});
  }
  return pack;
}

// Levels 2 and 3 are solved, and a key finds its record only if collection, level number and board
// all match. twoEdited has the size of two with the box one cell further right, so the cells have
// to count and not just the dimensions.
TEST_F(RecordsDatabaseTest, EditedRenumberedAndOtherCollectionsNeverShareRecords) {
  const std::vector<std::string> one = {"#####", "#@$.#", "#####"};
  const std::vector<std::string> two = {"######", "#@$ .#", "######"};
  const std::vector<std::string> twoEdited = {"######", "#@ $.#", "######"};
  const std::vector<std::string> three = {"#####", "#@$.#", "#$.##", "#####"};
  RecordsDatabase database = openDatabase();
  const std::vector<LevelKey> original = levelKeysOf("mine.dat", packOf({one, two, three}));
  ASSERT_TRUE(database.recordSolution(original[1], solutionWith(3, 2)).isOk());
  ASSERT_TRUE(database.recordSolution(original[2], solutionWith(7, 2)).isOk());
  EXPECT_EQ(database.solvedCount(original).value(), 2);

  struct Case {
    const char* what;
    std::vector<LevelKey> keys;
    int solved;
  };
  // Swapping leaves only level 3 with its old number and board, so 1 solve is found. Inserting in
  // front moves two to number 3 and three to number 4, so neither finds its record.
  const Case cases[] = {
      {"level 2 edited", levelKeysOf("mine.dat", packOf({one, twoEdited, three})), 1},
      {"levels 1 and 2 swapped", levelKeysOf("mine.dat", packOf({two, one, three})), 1},
      {"same levels, another file", levelKeysOf("yours.dat", packOf({one, two, three})), 0},
      {"a level inserted first", levelKeysOf("mine.dat", packOf({three, one, two, three})), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(database.solvedCount(c.keys).value(), c.solved) << c.what;
  }
  const auto edited = levelKeysOf("mine.dat", packOf({one, twoEdited}));
  EXPECT_FALSE(database.record(edited[1]).value().has_value());
  // The edited level is solved on its own; the old record stays beside it.
  ASSERT_TRUE(database.recordSolution(edited[1], solutionWith(5, 2)).isOk());
  EXPECT_EQ(recordOf(database, original[1]).bestByMoves->moves, 3);
  EXPECT_EQ(recordOf(database, edited[1]).bestByMoves->moves, 5);
  // The two solves of the original levels and the one of the edited level 2.
  EXPECT_EQ(database.records("mine.dat").value().size(), 3u);
}

// An attempt and a solve share one record but change independently. Saving an empty attempt is the
// request to forget it.
TEST_F(RecordsDatabaseTest, AttemptsAreKeptForUnsolvedLevelsAndCanBeForgotten) {
  RecordsDatabase database = openDatabase();
  const LevelKey key = keyOf(5);
  ASSERT_TRUE(database.saveAttempt(key, "").isOk());
  EXPECT_TRUE(database.records("").value().empty()) << "forgetting nothing stores nothing";
  ASSERT_TRUE(database.saveAttempt(key, "lluR").isOk());
  ASSERT_TRUE(database.saveAttempt(key, "lluRRd").isOk());
  LevelRecord record = recordOf(database, key);
  EXPECT_FALSE(record.solved);
  EXPECT_FALSE(record.bestByMoves.has_value());
  EXPECT_EQ(record.attempt, "lluRRd");
  // The record exists through its attempt alone, so the count has to go by the solve and not by
  // the presence of a record.
  EXPECT_EQ(database.solvedCount({key}).value(), 0);
  // A solve keeps the attempt; forgetting it keeps the solve.
  ASSERT_TRUE(database.recordSolution(key, solutionWith(4, 1)).isOk());
  EXPECT_EQ(database.attempt(key).value(), "lluRRd");
  ASSERT_TRUE(database.saveAttempt(key, "").isOk());
  record = recordOf(database, key);
  EXPECT_FALSE(record.attempt.has_value());
  EXPECT_TRUE(record.solved);
}

TEST_F(RecordsDatabaseTest, ListsRecordsByCollectionThenLevel) {
  RecordsDatabase database = openDatabase();
  // The records go in unsorted, so the expected order cannot come from insertion. Levels 9 and 10
  // show that levels sort as numbers: as text, 10 would come before 9.
  for (const auto& [collection, level] : std::vector<std::pair<std::string, int>>{
           {"b.dat", 2}, {"a.dat", 10}, {"b.dat", 1}, {"a.dat", 9}}) {
    ASSERT_TRUE(database.recordSolution(keyOf(level, collection), solutionWith(2, 1)).isOk());
  }
  std::vector<std::string> order;
  // An empty collection name selects the records of every collection.
  const auto all = database.records("");
  ASSERT_TRUE(all.isOk()) << all.message();
  for (const LevelRecord& record : all.value()) {
    order.push_back(record.key.collection + ":" + std::to_string(record.key.level));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"a.dat:9", "a.dat:10", "b.dat:1", "b.dat:2"}));
  EXPECT_EQ(database.records("b.dat").value().size(), 2u);
  EXPECT_TRUE(database.records("c.dat").value().empty());
}

TEST_F(RecordsDatabaseTest, RefusesWhatItMustNeverStore) {
  RecordsDatabase database = openDatabase();
  // Capitals are pushes, so rRl is 3 moves and 1 push. The first three entries have counts that
  // agree with their length and capitals, so the refusal must come from the text itself; the last
  // two have good letters and one wrong count.
  const SolutionRecord bad[] = {
      {"", 0, 0, ""},             // no moves
      {"rR2l", 4, 1, ""},         // a count
      {"rR\nl", 4, 1, ""},        // a line end would break an exported collection
      {"rRl", 4, 1, ""},          // counts that do not match the letters
      {"rRl", 3, 2, ""},
  };
  for (const SolutionRecord& solution : bad) {
    EXPECT_FALSE(database.recordSolution(keyOf(1), solution).isOk()) << solution.lurd;
  }
  // One unusable part is enough to refuse a key: level 0, an empty collection name or an empty
  // third argument.
  EXPECT_FALSE(database.recordSolution(keyOf(0), solutionWith(2, 1)).isOk());
  EXPECT_FALSE(database.recordSolution(keyOf(1, ""), solutionWith(2, 1)).isOk());
  EXPECT_FALSE(database.recordSolution(keyOf(1, "a.dat", ""), solutionWith(2, 1)).isOk());
  EXPECT_FALSE(database.saveAttempt(keyOf(1), "3r").isOk());
  EXPECT_FALSE(database.setLastPlayed("", 1).isOk());
  EXPECT_FALSE(database.setLastPlayed("a.dat", 0).isOk());
  // Checked after all the refusals, so that none of them may leave a record or a last played
  // collection behind.
  EXPECT_TRUE(database.records("").value().empty());
  EXPECT_FALSE(database.lastCollection().value().has_value());
}

TEST(IsoDate, IsUtcWithSeconds) {
  EXPECT_EQ(isoUtcDate(0), "1970-01-01T00:00:00Z");
  // 1714521600 is midnight UTC at the start of 2024-05-01, and the remaining 35696 seconds are 9 h
  // 54 min 56 s.
  EXPECT_EQ(isoUtcDate(1714557296), "2024-05-01T09:54:56Z");
}

}  // namespace
}  // namespace kratovan
