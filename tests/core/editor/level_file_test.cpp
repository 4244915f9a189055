// The edited level as text and Save into the player's own collection: a new
// file with its title, levels appended with the old text kept byte for byte,
// UTF-8 captions that read back, and the refusals that leave the file as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "editor/editor_support.h"
#include "editor/level_file.h"
#include "levels/text_collection.h"
#include "support/temp_dir.h"

using namespace kratovan;
using namespace kratovan::test;

namespace {

TEST(LevelText, RowsThenTheCaptionsGiven) {
  EditedLevel level = editedFromRows({"      ", " #### ", " #@$.#", " #### "});
  level.title = "  Zwölf\nSchritte ";
  auto text = levelText(level);
  ASSERT_TRUE(text.isOk()) << text.message();
  EXPECT_EQ(text.value(), "####\n#@$.#\n####\nTitle: Zwölf Schritte\n");
  level.author = "Ана";
  EXPECT_EQ(levelText(level).value(), "####\n#@$.#\n####\nTitle: Zwölf Schritte\nAuthor: Ана\n");
}

TEST(LevelText, RefusesWhatWouldNotReadBack) {
  EXPECT_FALSE(levelText(editedFromRows({"#$.#"})).isOk());  // no keeper
  const auto open = levelText(editedFromRows({"#####", "#@$ #", "  .  "}));
  ASSERT_FALSE(open.isOk());
  EXPECT_NE(open.message().find("Row 3"), std::string::npos) << open.message();
  EXPECT_NE(open.message().find("Normalise"), std::string::npos) << open.message();
  // A row is refused only when it holds no wall at all.
  EXPECT_TRUE(levelText(editedFromRows({"#####", "#@$.#", "   ##"})).isOk());
}

TEST(SaveLevel, MakesTheCollectionThenAppendsKeepingItsText) {
  TempWorkDir dir;
  EditedLevel first = editedFromRows({"#####", "#@$.#", "#####"});
  first.title = "Erste";
  auto saved = saveLevelToCollection(kOwnCollectionFile, first);
  ASSERT_TRUE(saved.isOk()) << saved.message();
  EXPECT_EQ(saved.value().number, 1);
  EXPECT_EQ(readBytes(kOwnCollectionFile), "Title: My levels\n\n#####\n#@$.#\n#####\nTitle: Erste\n");

  // The player's own text, without a line end at its end, stays as it is.
  writeBytes(kOwnCollectionFile, readBytes(kOwnCollectionFile) + "; my note");
  const std::string before = readBytes(kOwnCollectionFile);
  EditedLevel second = editedFromRows({"######", "#@$ .#", "######"});
  second.author = "Jörg";
  saved = saveLevelToCollection(kOwnCollectionFile, second);
  ASSERT_TRUE(saved.isOk()) << saved.message();
  EXPECT_EQ(saved.value().number, 2);
  const std::string after = readBytes(kOwnCollectionFile);
  EXPECT_EQ(after.substr(0, before.size()), before);
  const TextCollection collection = parseTextCollection(after);
  EXPECT_EQ(collection.title, "My levels");
  ASSERT_EQ(collection.levels.size(), 2u);
  EXPECT_EQ(collection.levels[0].title, "Erste");
  EXPECT_EQ(collection.levels[1].author, "Jörg");
  EXPECT_EQ(collection.levels[1].rows, (std::vector<std::string>{"######", "#@$ .#", "######"}));
  EXPECT_TRUE(placeTextBoard(collection.levels[1]).isOk());
}

TEST(SaveLevel, AFailureLeavesTheFileAsItWas) {
  TempWorkDir dir;
  writeBytes("mine.sok", "Title: Mine\n");
  // A level that cannot be written.
  EXPECT_FALSE(saveLevelToCollection("mine.sok", editedFromRows({"#$.#"})).isOk());
  EXPECT_EQ(readBytes("mine.sok"), "Title: Mine\n");
  // A file the player may not write (skipped when the tests run as root, who may).
  if (::geteuid() != 0) {
    ::chmod("mine.sok", 0444);
    const auto refused = saveLevelToCollection("mine.sok", editedFromRows({"####", "#@.#", "#$ #", "####"}));
    ASSERT_FALSE(refused.isOk());
    EXPECT_NE(refused.message().find("mine.sok"), std::string::npos) << refused.message();
    EXPECT_EQ(readBytes("mine.sok"), "Title: Mine\n");
  }
  // A folder in the file's place.
  ::mkdir("folder.sok", 0755);
  EXPECT_FALSE(saveLevelToCollection("folder.sok", editedFromRows({"####", "#@.#", "#$ #", "####"})).isOk());
}

}  // namespace
