// The collection index in the records database: a file of version 1 gains it
// on opening with its records untouched, a collection's entry is replaced
// whole and the others stay, levels come back with or without their pictures,
// and the solved counts join each indexed level to its records by board hash.
#include <gtest/gtest.h>

#include "other_program.h"
#include "records/records_database.h"
#include "records_test_support.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

using test::keyOf;
using test::solutionWith;

IndexedCollection collectionOf(const std::string& name, int levels, const std::string& title = "Set") {
  IndexedCollection collection;
  collection.file = IndexedFile{name, 1234, 5'000'000'000, 9'000'000'000, true, levels, title, TextEncoding::Utf8};
  for (int n = 1; n <= levels; ++n) {
    collection.levels.push_back(IndexedLevel{n, "hash" + std::to_string(n), 3, 1, 1, "Level " + std::to_string(n),
                                             "@$."});
  }
  return collection;
}

TEST(CollectionIndex, AFileOfVersionOneGainsTheIndexAndKeepsItsRecords) {
  test::TempWorkDir dir;
  {
    // The tables of version 1 as an earlier KRATOVAN made them, with a record.
    test::OtherProgram("records.db").execute(std::string(test::kFirstVersionTables) +
                                             "INSERT INTO level_records (collection, level, board_hash, solved, attempt_lurd)"
                                             " VALUES ('set.sok', 2, 'hash2', 0, 'rrL');"
                                             "PRAGMA user_version = 1;");
  }
  auto database = RecordsDatabase::open("records.db");
  ASSERT_TRUE(database.isOk()) << database.message();
  EXPECT_EQ(test::OtherProgram("records.db").version(), RecordsDatabase::kSchemaVersion);
  EXPECT_EQ(database.value().attempt(keyOf(2, "set.sok", "hash2")).value(), "rrL");
  ASSERT_TRUE(database.value().storeIndex({collectionOf("set.sok", 2)}).isOk());
  EXPECT_EQ(database.value().indexedFiles().value().size(), 1u);
}

TEST(CollectionIndex, ACollectionIsReplacedWholeAndTheOthersStay) {
  test::TempWorkDir dir;
  auto opened = RecordsDatabase::open("records.db");
  ASSERT_TRUE(opened.isOk());
  RecordsDatabase& database = opened.value();
  ASSERT_TRUE(database.storeIndex({collectionOf("a.sok", 3), collectionOf("b.sok", 2)}).isOk());
  ASSERT_TRUE(database.storeIndex({collectionOf("a.sok", 1, "Shorter")}).isOk());
  const auto files = database.indexedFiles();
  ASSERT_TRUE(files.isOk());
  ASSERT_EQ(files.value().size(), 2u);
  EXPECT_EQ(files.value()[0], collectionOf("a.sok", 1, "Shorter").file);
  EXPECT_EQ(files.value()[1], collectionOf("b.sok", 2).file);
  EXPECT_EQ(database.indexedLevels("a.sok", true).value(), collectionOf("a.sok", 1).levels);
  // Without pictures the rest of each level comes back all the same.
  const auto bare = database.indexedLevels("b.sok", false).value();
  ASSERT_EQ(bare.size(), 2u);
  EXPECT_EQ(bare[1].picture, "");
  EXPECT_EQ(bare[1].title, "Level 2");
  EXPECT_EQ(database.indexedLevel("b.sok", 2).value()->picture, "@$.");
  EXPECT_EQ(database.indexedLevel("b.sok", 3).value(), std::nullopt);
  ASSERT_TRUE(database.forgetIndex("b.sok").isOk());
  EXPECT_EQ(database.indexedFiles().value().size(), 1u);
  EXPECT_TRUE(database.indexedLevels("b.sok", true).value().empty());
}

TEST(CollectionIndex, SolvedCountsTakeOnlySolvedRecordsOfTheIndexedBoard) {
  test::TempWorkDir dir;
  auto opened = RecordsDatabase::open("records.db");
  ASSERT_TRUE(opened.isOk());
  RecordsDatabase& database = opened.value();
  ASSERT_TRUE(database.storeIndex({collectionOf("a.sok", 3), collectionOf("b.sok", 2)}).isOk());
  ASSERT_TRUE(database.recordSolution(keyOf(1, "a.sok", "hash1"), solutionWith(3, 1)).isOk());
  ASSERT_TRUE(database.recordSolution(keyOf(3, "a.sok", "hash3"), solutionWith(3, 1)).isOk());
  ASSERT_TRUE(database.recordSolution(keyOf(2, "a.sok", "edited"), solutionWith(3, 1)).isOk());  // another board
  ASSERT_TRUE(database.saveAttempt(keyOf(1, "b.sok", "hash1"), "rr").isOk());                     // not solved
  ASSERT_TRUE(database.recordSolution(keyOf(1, "c.sok", "hash1"), solutionWith(3, 1)).isOk());    // not indexed
  const auto counts = database.indexedSolvedCounts();
  ASSERT_TRUE(counts.isOk()) << counts.message();
  EXPECT_EQ(counts.value(), (std::vector<std::pair<std::string, int>>{{"a.sok", 2}}));
}

}  // namespace
}  // namespace kratovan
