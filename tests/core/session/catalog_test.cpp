// Catalog on its own, over a records file of a fresh folder: the progress of a
// pack and of a text collection (every solved level up to the last, only while
// its board is still the one solved), a text collection read again once its
// size or age changes, files that cannot be read, the chooser's listing with
// the first records failure, and the work on the old bundled packs carried
// over once a run.
#include "session/catalog.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>

#include "records/records_database.h"
#include "session/open_collection.h"
#include "support/board_text.h"
#include "support/pack_bytes.h"
#include "support/temp_dir.h"

namespace kratovan {

namespace {

using test::TextLevel;
using Progress = std::optional<CollectionProgress>;

constexpr const char* kRecords = "records.db";

const std::vector<std::string> kOne = {"#####", "#@$.#", "#####"};
const std::vector<std::string> kTwo = {"######", "#@$ .#", "######"};
const std::vector<std::string> kThree = {"#######", "#@$  .#", "#######"};
const std::vector<std::string> kFour = {"########", "#@$   .#", "########"};
const std::vector<std::string> kFive = {"#########", "#@$    .#", "#########"};

std::string rowsText(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  return text;
}
std::string collectionText(const std::vector<std::vector<std::string>>& levels) {
  std::string text;
  for (const auto& rows : levels) text += (text.empty() ? "" : "\n") + rowsText(rows);
  return text;
}
void writeCollection(const std::string& file, const std::vector<std::vector<std::string>>& levels) {
  if (file.ends_with(".dat")) {
    std::vector<TextLevel> pack;
    for (const auto& rows : levels) pack.push_back({rows});
    test::writeTextPack(file, "Pack", pack);
  } else {
    test::writeBytes(file, collectionText(levels));
  }
}

// The file's modification time, set to seconds + nanoseconds.
void setModified(const std::string& file, long seconds, long nanoseconds = 0) {
  const timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0) << file;
}

// The key the game records level (1..) of file under.
LevelKey keyOf(const std::string& file, int level) {
  const auto opened = OpenCollection::openFile(file);
  EXPECT_TRUE(opened.isOk()) << opened.message();
  const std::optional<LevelKey> key = opened.isOk() ? opened.value().keyOf(level) : std::nullopt;
  EXPECT_TRUE(key) << file << " " << level;
  return key.value_or(LevelKey{});
}

// Records level (1..) of file solved, under the key the game records it with.
void solve(const std::string& file, int level) {
  const LevelKey key = keyOf(file, level);
  auto database = RecordsDatabase::open(kRecords);
  ASSERT_TRUE(database.isOk()) << database.message();
  ASSERT_TRUE(database.value().recordSolution(key, SolutionRecord{"R", 1, 1, "2024-01-01T00:00:00Z"}).isOk());
}

// Progress as "solved/levels", "none" when not known.
std::string textOf(const Progress& progress) {
  return progress ? std::to_string(progress->solved) + "/" + std::to_string(progress->levels) : "none";
}
std::string progressOf(Catalog& catalog, const std::string& file) {
  const auto known = catalog.progressOf(file);
  EXPECT_TRUE(known.isOk()) << known.message();
  return known.isOk() ? textOf(known.value()) : "failed";
}

TEST(Catalog, ProgressCountsEverySolvedLevelUpToTheLast) {
  const struct Case {
    const char* name;
    std::set<int> solved;
    int count;
  } cases[] = {
      {"none", {}, 0}, {"the first", {1}, 1}, {"the last", {4}, 1}, {"all but the last", {1, 2, 3}, 3},
      {"all", {1, 2, 3, 4}, 4},
  };
  for (const char* file : {"p.dat", "t.sok"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(file) + ": " + c.name);
      test::TempWorkDir dir;
      writeCollection(file, {kOne, kTwo, kThree, kFour});
      for (int level : c.solved) solve(file, level);
      PlayRecords records(kRecords);
      Catalog catalog(records);
      EXPECT_EQ(progressOf(catalog, file), std::to_string(c.count) + "/4");
    }
  }
}

// Only solved records count: an attempt is no solve, nor a solve of another
// collection holding the same board, nor one of a level that cannot be played.
TEST(Catalog, ProgressCountsOnlySolvesOfTheCollectionsOwnPlayableLevels) {
  test::TempWorkDir dir;
  writeCollection("t.sok", {kOne, kTwo, kThree});
  writeCollection("same.sok", {kOne, kTwo, kThree});
  test::writeBytes("gap.sok", collectionText({kOne, {"#####", "#@@.#", "#####"}, kThree}));
  const LevelKey two = keyOf("t.sok", 2);
  {
    auto database = RecordsDatabase::open(kRecords);
    ASSERT_TRUE(database.value().saveAttempt(two, "r").isOk());
    ASSERT_TRUE(database.value().recordSolution(LevelKey{"gap.sok", 2, two.boardHash},
                                                SolutionRecord{"R", 1, 1, "2024-01-01T00:00:00Z"})
                    .isOk());
  }
  solve("same.sok", 1);
  solve("gap.sok", 3);
  PlayRecords records(kRecords);
  Catalog catalog(records);
  EXPECT_EQ(progressOf(catalog, "t.sok"), "0/3");
  EXPECT_EQ(progressOf(catalog, "same.sok"), "1/3");
  EXPECT_EQ(progressOf(catalog, "gap.sok"), "1/3");
}

// An edited level is another level: its old solve stops counting, in the next
// run as in this one.
TEST(Catalog, AnEditedLevelStopsCountingInTheNextRun) {
  for (const char* file : {"p.dat", "t.sok"}) {
    SCOPED_TRACE(file);
    test::TempWorkDir dir;
    writeCollection(file, {kOne, kTwo, kThree});
    solve(file, 2);
    solve(file, 3);
    {
      PlayRecords records(kRecords);
      Catalog catalog(records);
      EXPECT_EQ(progressOf(catalog, file), "2/3");
    }
    // Level 2 edited, level 3 taken out.
    writeCollection(file, {kOne, kFour});
    PlayRecords records(kRecords);
    Catalog catalog(records);
    EXPECT_EQ(progressOf(catalog, file), "0/2");
  }
}

// The same within one run, as the chooser is opened again after the player
// changed the file: a pack's level keys are read again, as a text
// collection's are.
TEST(Catalog, AnEditedPackLevelStopsCountingInTheSameRun) {
  test::TempWorkDir dir;
  writeCollection("p.dat", {kOne, kTwo, kThree});
  solve("p.dat", 2);
  PlayRecords records(kRecords);
  Catalog catalog(records);
  EXPECT_EQ(progressOf(catalog, "p.dat"), "1/3");
  writeCollection("p.dat", {kOne, kFour, kThree});
  EXPECT_EQ(progressOf(catalog, "p.dat"), "0/3");
}

// A pack file named with a further dot ("my.pack.dat") plays the levels of
// "my.dat" and records them under "my.dat", as the game reads its levels from
// the pack name followed by ".dat": the chooser shows those solves.
TEST(Catalog, APackNamedWithAFurtherDotShowsTheSolvesMadeOnIt) {
  test::TempWorkDir dir;
  writeCollection("my.dat", {kOne, kTwo});
  writeCollection("my.pack.dat", {kOne, kTwo});
  const auto opened = OpenCollection::openFile("my.pack.dat");
  ASSERT_TRUE(opened.isOk()) << opened.message();
  ASSERT_EQ(opened.value().recordsName(), "my.dat");
  solve("my.pack.dat", 1);
  PlayRecords records(kRecords);
  Catalog catalog(records);
  EXPECT_EQ(progressOf(catalog, "my.pack.dat"), "1/2");
}

TEST(Catalog, ATextCollectionChangedOnDiskIsReadAgain) {
  const struct Case {
    const char* name;
    std::vector<std::vector<std::string>> now;  // the file's levels afterwards
    long modified;                              // its age afterwards (seconds)
    long modifiedNs;
    const char* progress;
  } cases[] = {
      // kTwo and kThree are one byte apart in each row: swapping two levels
      // keeps the size.
      {"a new age, the same size", {kOne, kThree, kTwo}, 1'700'000'100, 0, "0/3"},
      {"a new age by a nanosecond", {kOne, kThree, kTwo}, 1'700'000'000, 1, "0/3"},
      {"a new size, the same age", {kOne, kFive, kThree}, 1'700'000'000, 0, "0/3"},
      {"a level added, the same age", {kOne, kTwo, kThree, kFour}, 1'700'000'000, 0, "1/4"},
      // Neither changed: the listing keeps what it read (the file is read at
      // most once while it stays as it was).
      {"neither", {kOne, kThree, kTwo}, 1'700'000'000, 0, "1/3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempWorkDir dir;
    writeCollection("t.sok", {kOne, kTwo, kThree});
    setModified("t.sok", 1'700'000'000);
    solve("t.sok", 2);
    PlayRecords records(kRecords);
    Catalog catalog(records);
    ASSERT_EQ(progressOf(catalog, "t.sok"), "1/3");
    writeCollection("t.sok", c.now);
    setModified("t.sok", c.modified, c.modifiedNs);
    if (std::string(c.name) == "neither") {
      ASSERT_EQ(std::filesystem::file_size("t.sok"), collectionText({kOne, kTwo, kThree}).size());
    }
    EXPECT_EQ(progressOf(catalog, "t.sok"), c.progress);
  }
}

// A text collection that goes away is not known; once back it is read again.
TEST(Catalog, ATextCollectionThatGoesAndComesBackIsReadAgain) {
  test::TempWorkDir dir;
  writeCollection("t.sok", {kOne, kTwo});
  solve("t.sok", 1);
  PlayRecords records(kRecords);
  Catalog catalog(records);
  EXPECT_EQ(progressOf(catalog, "t.sok"), "1/2");
  std::filesystem::remove("t.sok");
  EXPECT_EQ(progressOf(catalog, "t.sok"), "none");
  test::writeBytes("t.sok", "no level\n");
  EXPECT_EQ(progressOf(catalog, "t.sok"), "none");
  writeCollection("t.sok", {kOne, kTwo, kThree});
  EXPECT_EQ(progressOf(catalog, "t.sok"), "1/3");
}

TEST(Catalog, AFileThatCannotBeReadHasNoProgress) {
  test::TempWorkDir dir;
  std::filesystem::create_directory("folder.sok");
  std::filesystem::create_directory("folder.dat");
  test::writeBytes("nothing.sok", "Title: Nothing\nno board at all\n");
  test::writeBytes("huge.dat", std::string(1, '\0') + std::string(1 << 20, 'x'));
  PlayRecords records(kRecords);
  Catalog catalog(records);
  for (const char* file : {"missing.dat", "missing.sok", "folder.sok", "folder.dat", "nothing.sok", "huge.dat"}) {
    EXPECT_EQ(progressOf(catalog, file), "none") << file;
  }
  EXPECT_TRUE(records.on());
}

using Strings = std::vector<std::string>;

// The progress of each file of the chooser's listing.
Strings listed(const ChooserProgress& shown) {
  Strings texts;
  for (const Progress& progress : shown.progress) texts.push_back(textOf(progress));
  return texts;
}

TEST(Catalog, TheChooserGetsEveryFilesProgressInOrderAndTheLastCollection) {
  test::TempWorkDir dir;
  writeCollection("p.dat", {kOne, kTwo, kThree, kFour});
  writeCollection("t.sok", {kOne, kTwo, kThree});
  solve("p.dat", 4);
  solve("t.sok", 1);
  solve("t.sok", 3);
  PlayRecords records(kRecords);
  Catalog catalog(records);
  ChooserProgress shown = catalog.chooserProgress({"t.sok", "missing.dat", "p.dat"});
  EXPECT_TRUE(shown.failure.isOk()) << shown.failure.message();
  EXPECT_EQ(listed(shown), (Strings{"2/3", "none", "1/4"}));
  EXPECT_EQ(shown.lastCollection, std::nullopt);
  {
    auto database = RecordsDatabase::open(kRecords);
    ASSERT_TRUE(database.value().setLastPlayed("t.sok", 3).isOk());
  }
  shown = catalog.chooserProgress({});
  EXPECT_TRUE(shown.progress.empty());
  EXPECT_EQ(shown.lastCollection, "t.sok");
  EXPECT_EQ(catalog.lastCollection().value(), "t.sok");
}

// The first records failure is the one the chooser tells; after it the records
// are off, and nothing more is known.
TEST(Catalog, TheChooserKeepsTheFirstRecordsFailure) {
  test::TempWorkDir dir;
  writeCollection("p.dat", {kOne, kTwo});
  writeCollection("t.sok", {kOne, kTwo});
  test::writeBytes(kRecords, std::string(5000, '\x5a'));  // damaged
  PlayRecords records(kRecords);
  Catalog catalog(records);
  // The missing file is passed over before the records are asked.
  const ChooserProgress shown = catalog.chooserProgress({"missing.dat", "p.dat", "t.sok"});
  ASSERT_FALSE(shown.failure.isOk());
  EXPECT_NE(shown.failure.message().find(kRecords), std::string::npos) << shown.failure.message();
  EXPECT_NE(shown.failure.message().find("is damaged"), std::string::npos) << shown.failure.message();
  EXPECT_EQ(listed(shown), (Strings{"none", "none", "none"}));
  EXPECT_EQ(shown.lastCollection, std::nullopt);
  EXPECT_FALSE(records.on());
  // Told once: the next listing has no failure and nothing known.
  const ChooserProgress again = catalog.chooserProgress({"p.dat"});
  EXPECT_TRUE(again.failure.isOk());
  EXPECT_EQ(listed(again), Strings{"none"});
  EXPECT_EQ(catalog.lastCollection().value(), std::nullopt);
}

// Only the last collection's failure: the listing of progress met none.
TEST(Catalog, TheChooserTellsAFailureOfTheLastCollectionToo) {
  test::TempWorkDir dir;
  test::writeBytes(kRecords, std::string(5000, '\x5a'));
  PlayRecords records(kRecords);
  Catalog catalog(records);
  const ChooserProgress shown = catalog.chooserProgress({"missing.dat"});
  EXPECT_FALSE(shown.failure.isOk());
  EXPECT_EQ(shown.lastCollection, std::nullopt);
}

// An old bundled pack beside the collection that replaced it: its solves go to
// the collection's levels of the same board before the first listing, once a
// run. (A pack that is not byte for byte the shipped one stays where it is.)
TEST(Catalog, PrepareListingCarriesTheOldBundledPacksWorkOverOnceARun) {
  test::TempWorkDir dir;
  const auto first = test::fullBoardRows(true, {{2, 2, '@'}, {4, 4, '$'}, {6, 6, '.'}});
  const auto second = test::fullBoardRows(true, {{2, 2, '@'}, {4, 5, '$'}, {6, 6, '.'}});
  const auto third = test::fullBoardRows(true, {{2, 2, '@'}, {4, 6, '$'}, {6, 6, '.'}});
  writeCollection("1microban.dat", {first, second});
  writeCollection("1-microban-1.sok", {third, second, first});  // the same boards, numbered otherwise
  solve("1microban.dat", 1);
  {
    PlayRecords records(kRecords);
    Catalog catalog(records);
    EXPECT_EQ(progressOf(catalog, "1-microban-1.sok"), "0/3");
    ASSERT_TRUE(catalog.prepareListing().isOk());
    EXPECT_EQ(progressOf(catalog, "1-microban-1.sok"), "1/3");
    auto database = RecordsDatabase::open(kRecords);
    const auto carried = database.value().records("1-microban-1.sok");
    ASSERT_EQ(carried.value().size(), 1u);
    EXPECT_EQ(carried.value()[0].key.level, 3);
    // Solved on the old pack since: not carried over again in this run.
    solve("1microban.dat", 2);
    ASSERT_TRUE(catalog.prepareListing().isOk());
    EXPECT_EQ(progressOf(catalog, "1-microban-1.sok"), "1/3");
    EXPECT_TRUE(std::filesystem::exists("1microban.dat"));
  }
  PlayRecords records(kRecords);
  Catalog nextRun(records);
  ASSERT_TRUE(nextRun.prepareListing().isOk());
  EXPECT_EQ(progressOf(nextRun, "1-microban-1.sok"), "2/3");
}

}  // namespace
}  // namespace kratovan
