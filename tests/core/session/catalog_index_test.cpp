// The catalog over the collection index: a file whose size and time are those
// indexed is not read again, one changed (or changed too soon after it was read
// to be sure) is; a folder too large to read at once lists its text files by
// name while the background job reads them; an unreadable pack ends the
// listing; the browser sees each level's progress with the bests of its board
// only, and its picture.
#include "session/catalog.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "levels/playable_collection.h"
#include "records/records_database.h"
#include "records/records_location.h"
#include "support/pack_bytes.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

using test::writeBytes;

const std::string kLevel = "#####\n#@$.#\n#####\n\n";

// Sets the file's modification time to seconds ago.
void age(const std::string& path, int seconds) {
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  timespec times[2];
  times[0] = info.st_atim;
  times[1] = info.st_mtim;
  times[1].tv_sec -= seconds;
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Writes bytes over the file and gives it back the stamp it had.
void rewriteKeepingStamp(const std::string& path, const std::string& bytes) {
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  writeBytes(path, bytes);
  timespec times[2] = {info.st_atim, info.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

std::vector<std::string> titlesOf(const Listing& listing) {
  std::vector<std::string> titles;
  for (const ListedEntry& entry : listing.entries) titles.push_back(entry.title + (entry.pending ? " (pending)" : ""));
  return titles;
}

Listing listOnce(const std::vector<std::string>& files) {
  PlayRecords records(kRecordsFileName);
  Catalog catalog(records);
  return catalog.list(files, 200);
}

TEST(Catalog, AFileIsReadAgainOnlyWhenItChangedOrWasReadTooSoonToBeSure) {
  test::TempWorkDir dir;
  writeBytes("settled.sok", "Title: Alpha\n\n" + kLevel);
  age("settled.sok", 3600);
  writeBytes("fresh.sok", "Title: Bravo\n\n" + kLevel);  // written just now
  EXPECT_EQ(titlesOf(listOnce({"settled.sok", "fresh.sok"})), (std::vector<std::string>{"Alpha", "Bravo"}));
  // The same size and time: the settled file is listed from the index, unread;
  // the one written within the last seconds is read again.
  rewriteKeepingStamp("settled.sok", "Title: Omega\n\n" + kLevel);
  rewriteKeepingStamp("fresh.sok", "Title: Zulus\n\n" + kLevel);
  EXPECT_EQ(titlesOf(listOnce({"settled.sok", "fresh.sok"})), (std::vector<std::string>{"Alpha", "Zulus"}));
  // Another time is another file.
  age("settled.sok", 10);
  EXPECT_EQ(titlesOf(listOnce({"settled.sok"})), (std::vector<std::string>{"Omega"}));
}

TEST(Catalog, ALargeFolderIsReadInTheBackgroundWhileItsFilesAreListedByName) {
  test::TempWorkDir dir;
  std::string large = "Title: Large\n\n";
  while (large.size() <= Catalog::kReadAtOnceBytes) large += kLevel;
  writeBytes("a.sok", "Title: Small\n\n" + kLevel);
  writeBytes("b.sok", large);
  writeBytes("c.sok", "Title: After\n\n" + kLevel);
  writeBytes("d.txt", "no level here\n");
  test::writeTextPack("e.dat", "Pack", {{{"#####", "#@$.#", "#####"}, "Me", "One"}});
  PlayRecords records(kRecordsFileName);
  Catalog catalog(records);
  const std::vector<std::string> files = {"a.sok", "b.sok", "c.sok", "d.txt", "e.dat"};
  for (const std::string& file : files) age(file, 3600);
  const Listing listing = catalog.list(files, 200);
  // Past the first file the budget is spent: the rest wait for the job, a
  // pack with its header's title and count.
  EXPECT_EQ(titlesOf(listing), (std::vector<std::string>{"Small", "b.sok (pending)", "c.sok (pending)",
                                                        "d.txt (pending)", "Pack (pending)"}));
  EXPECT_EQ(listing.entries[4].levelCount, 1);
  EXPECT_TRUE(catalog.indexing());
  EXPECT_EQ(catalog.chooserProgress(files).progress[1], std::nullopt);
  IndexingProgress progress;
  std::vector<std::string> read, dropped;
  for (int i = 0; i < 1000 && catalog.indexing(); ++i) {
    progress = catalog.pollIndexing();
    for (const ListedEntry& entry : progress.read) read.push_back(entry.title);
    dropped.insert(dropped.end(), progress.dropped.begin(), progress.dropped.end());
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_FALSE(catalog.indexing());
  EXPECT_TRUE(progress.finished);
  EXPECT_EQ(progress.done, 4);
  EXPECT_EQ(progress.total, 4);
  EXPECT_EQ(read, (std::vector<std::string>{"Large", "After", "Pack"}));
  EXPECT_EQ(dropped, (std::vector<std::string>{"d.txt"}));
  const int largeLevels = static_cast<int>((large.size() - 14) / kLevel.size());
  EXPECT_EQ(catalog.chooserProgress(files).progress[1], (CollectionProgress{0, largeLevels}));
  // Read once: the next run lists the files from the index.
  Catalog again(records);
  EXPECT_EQ(titlesOf(again.list(files, 200)), (std::vector<std::string>{"Small", "Large", "After", "Pack"}));
  EXPECT_FALSE(again.indexing());
}

TEST(Catalog, APackWhoseHeaderCannotBeReadEndsTheListing) {
  test::TempWorkDir dir;
  test::writeTextPack("a.dat", "Alpha", {{{"#####", "#@$.#", "#####"}, "Me", "One"}});
  ASSERT_EQ(::mkdir("b.dat", 0755), 0);
  test::writeTextPack("c.dat", "Charlie", {{{"#####", "#@$.#", "#####"}, "Me", "One"}});
  const Listing listing = listOnce({"a.dat", "b.dat", "c.dat"});
  EXPECT_EQ(titlesOf(listing), (std::vector<std::string>{"Alpha"}));
  EXPECT_FALSE(listing.stop.isOk());
  EXPECT_NE(listing.stop.message().find("b.dat"), std::string::npos) << listing.stop.message();
}

TEST(Catalog, TheBrowserSeesEachLevelsProgressOnItsOwnBoard) {
  test::TempWorkDir dir;
  const std::string text = "Title: Set\n\n" + kLevel + "######\n#@$ .#\n######\nTitle: Wide\n\n" + kLevel +
                           "#####\n#@$ #\n#####\n\n" + "#####\n#$.#\n#####\n";
  writeBytes("set.sok", text);
  const auto levels = PlayableCollection::fromText(text, "set.sok");
  auto keyOf = [&](int n) { return levelKeyOf("set.sok", n, *levels.level(n)); };
  {
    auto database = RecordsDatabase::open(kRecordsFileName);
    ASSERT_TRUE(database.isOk());
    ASSERT_TRUE(database.value().recordSolution(keyOf(1), {"R", 1, 1, "2024-05-01T10:00:00Z"}).isOk());
    ASSERT_TRUE(database.value().recordSolution(keyOf(2), {"RR", 2, 2, "2024-05-02T10:00:00Z"}).isOk());
    ASSERT_TRUE(database.value().recordSolution(keyOf(2), {"lrRR", 4, 2, "2024-05-03T10:00:00Z"}).isOk());
    ASSERT_TRUE(database.value().saveAttempt(keyOf(3), "rlrl").isOk());
    LevelKey edited = keyOf(4);
    edited.boardHash = "0000000000000000";  // solved before the level was edited
    ASSERT_TRUE(database.value().recordSolution(edited, {"R", 1, 1, "2024-05-01T10:00:00Z"}).isOk());
  }
  PlayRecords records(kRecordsFileName);
  Catalog catalog(records);
  const auto browsed = catalog.browse("set.sok");
  ASSERT_TRUE(browsed.isOk()) << browsed.message();
  const BrowsedCollection& set = browsed.value();
  EXPECT_EQ(set.title, "Set");
  ASSERT_EQ(set.levels.size(), 5u);
  struct Expected {
    LevelProgress progress;
    int width;
    int attemptMoves;
    bool playable;
  };
  const Expected expected[] = {{LevelProgress::Solved, 5, 0, true},
                               {LevelProgress::Solved, 6, 0, true},
                               {LevelProgress::Attempted, 5, 4, true},
                               {LevelProgress::New, 5, 0, true},
                               {LevelProgress::New, 0, 0, false}};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(set.levels[i].number, static_cast<int>(i + 1));
    EXPECT_EQ(set.levels[i].progress, expected[i].progress) << i + 1;
    EXPECT_EQ(set.levels[i].width, expected[i].width) << i + 1;
    EXPECT_EQ(set.levels[i].attemptMoves, expected[i].attemptMoves) << i + 1;
    EXPECT_EQ(set.levels[i].playable, expected[i].playable) << i + 1;
  }
  EXPECT_EQ(set.levels[1].title, "Wide");
  EXPECT_EQ(set.levels[1].height, 3);
  EXPECT_EQ(set.levels[1].boxes, 1);
  EXPECT_EQ(set.levels[1].byMoves, (BestCount{2, 2, "2024-05-02T10:00:00Z"}));
  EXPECT_EQ(set.levels[1].byPushes, (BestCount{2, 2, "2024-05-02T10:00:00Z"}));
  const auto picture = catalog.pictureOf("set.sok", 2);
  ASSERT_TRUE(picture);
  EXPECT_EQ(pictureText(*picture), "#######@$ .#######");
  EXPECT_EQ(catalog.pictureOf("set.sok", 5), std::nullopt);
  EXPECT_EQ(catalog.progressOf("set.sok").value(), (CollectionProgress{2, 5}));
  EXPECT_TRUE(catalog.takeFailure().isOk());
}

}  // namespace
}  // namespace kratovan
