// Text collections for play: each level placed by the game's placement (a
// level that fits 15 x 15 as its pack has it, a larger one on a board of its own
// size), levels that cannot be played kept at their numbers with a warning
// naming the file, level and line, captions from the level, the collection or
// "Level N", the title from "Title:" or the name, and a file read through the
// input rules.
#include "levels/playable_collection.h"

#include <gtest/gtest.h>

#include "levels/text_collection.h"
#include "support/special_files.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

const std::string kText =
    "Title: Mixed\n"
    "Author: Someone\n"
    "\n"
    "#####\n#@$.#\n#####\n"           // 1: fits a pack
    "\n"
    "#####\n#@@.#\n#####\n"           // 2 (line 8): two keepers
    "Title: Broken\n"
    "\n"
    "Wide one\n"                      // 3: titled by the line above it
    "####################\n#@$              .#\n####################\n"
    "Author: Other\n"
    "\n"
    "#####\n#@$.#\n# \t #\n#####\n";  // 4 (line 19): a tab

TEST(PlayableCollection, LevelsKeepTheirNumbersAndThoseThatCannotBePlayedAreNamed) {
  const PlayableCollection collection = PlayableCollection::fromText(kText, "mixed.sok");
  EXPECT_EQ(collection.title(), "Mixed");
  ASSERT_EQ(collection.levelCount(), 4);
  EXPECT_TRUE(collection.hasPlayableLevel());

  const PackLevel* first = collection.level(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->author, "Someone");
  EXPECT_EQ(first->title, "Level 1");
  // As the pack importer places it: in the middle of the 15 x 15 board.
  const auto placed = placeTextLevel(parseTextCollection(kText).levels[0], "", "");
  ASSERT_TRUE(placed.isOk());
  EXPECT_EQ(first->board, placed.value().level.board);
  EXPECT_EQ(first->keeperX, placed.value().level.keeperX);
  EXPECT_EQ(first->keeperY, placed.value().level.keeperY);

  EXPECT_EQ(collection.level(2), nullptr);
  EXPECT_EQ(collection.problem(2), "level 2 \"Broken\" (line 8): 2 keepers");
  const PackLevel* wide = collection.level(3);
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(wide->board.width(), 20);
  EXPECT_EQ(wide->board.height(), 3);
  EXPECT_EQ(wide->keeperX, 2);
  EXPECT_EQ(wide->keeperY, 2);
  EXPECT_EQ(wide->title, "Wide one");
  EXPECT_EQ(wide->author, "Other");
  EXPECT_EQ(collection.level(4), nullptr);
  EXPECT_EQ(collection.level(0), nullptr);
  EXPECT_EQ(collection.level(5), nullptr);
  EXPECT_EQ(collection.problem(1), "");
  EXPECT_EQ(collection.problem(5), "there is no level 5");
  const std::vector<std::string> expected = {
      "mixed.sok: level 2 \"Broken\" (line 8): 2 keepers",
      "mixed.sok: level 4 (line 19): tab in line 21, column 3 (tabs are not expanded; use blanks)"};
  EXPECT_EQ(collection.warnings(), expected);
}

TEST(PlayableCollection, TheNameIsTheTitleOfAnUntitledCollection) {
  EXPECT_EQ(PlayableCollection::fromText("#####\n#@$.#\n#####\n", "plain.xsb").title(), "plain.xsb");
  EXPECT_EQ(PlayableCollection::fromText("Title:\n#####\n#@$.#\n#####\n", "empty.sok").title(), "empty.sok");
  const PlayableCollection none = PlayableCollection::fromText("no level here\n", "notes.txt");
  EXPECT_EQ(none.levelCount(), 0);
  EXPECT_FALSE(none.hasPlayableLevel());
}

TEST(PlayableCollection, FilesAreReadByTheInputRules) {
  test::TempWorkDir dir;
  test::writeBytes("levels.sok", kText);
  const auto read = PlayableCollection::readFile("levels.sok");
  ASSERT_TRUE(read.isOk()) << read.message();
  EXPECT_EQ(read.value().levelCount(), 4);
  EXPECT_EQ(read.value().warnings().front().rfind("levels.sok: ", 0), 0u);

  test::writeBytes("notes.txt", "Shopping: milk\n");
  EXPECT_EQ(PlayableCollection::readFile("notes.txt").message(),
            "The file \"notes.txt\" holds no level in the text format of Sokoban levels");
  EXPECT_EQ(PlayableCollection::readFile("missing.sok").code(), StatusCode::kNotFound);
  test::makeFifo("fifo.sok");
  const test::HangGuard guard(10);
  EXPECT_EQ(PlayableCollection::readFile("fifo.sok").message(),
            "Cannot open file \"fifo.sok\": it is a named pipe, not a regular file");
}

}  // namespace
}  // namespace kratovan
