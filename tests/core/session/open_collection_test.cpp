// OpenCollection on its own: the three kinds of collection behind one type
// (their names, titles and encodings), a pack and a text collection of the same
// board sharing its board hash, the levels that cannot be played (refused by
// load, passed over by playableLevel both ways and at the ends, no records key),
// the files that cannot be opened, and the warnings told once.
#include "session/open_collection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "levels/playable_collection.h"
#include "records/board_hash.h"
#include "support/board_text.h"
#include "support/pack_bytes.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

using test::TextLevel;

std::string rowsText(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

// A whole 15 x 15 board, and another one that differs in one box.
const std::vector<std::string> kFullBoard = test::fullBoardRows(true, {{3, 3, '@'}, {5, 6, '$'}, {9, 11, '.'}});
const std::vector<std::string> kOtherBoard = test::fullBoardRows(true, {{3, 3, '@'}, {6, 6, '$'}, {9, 11, '.'}});

const std::string kOnePush = "#####\n#@$.#\n#####\n";
const std::string kTwoKeepers = "#####\n#@@.#\n#####\n";
const std::string kNoKeeper = "#####\n# $.#\n#####\n";

// Levels 1, 3, 4 and 6 cannot be played; 2 and 5 can.
const std::string kGappy = kTwoKeepers + "\n" + kOnePush + "\n" + kNoKeeper + "\n" + kTwoKeepers + "\n" + kOnePush +
                           "\n" + kNoKeeper;

OpenCollection openText(const std::string& file, const std::string& text) {
  test::writeBytes(file, text);
  auto opened = OpenCollection::openFile(file);
  EXPECT_TRUE(opened.isOk()) << opened.message();
  return opened.isOk() ? std::move(opened.value()) : OpenCollection();
}

OpenCollection openPack(const std::string& file, const std::vector<TextLevel>& levels,
                        const std::string& title = "Pack") {
  test::writeTextPack(file, title, levels);
  auto opened = OpenCollection::openFile(file);
  EXPECT_TRUE(opened.isOk()) << opened.message();
  return opened.isOk() ? std::move(opened.value()) : OpenCollection();
}

TEST(OpenCollection, APackAndATextCollectionOfTheSameBoardShareItsBoardHash) {
  test::TempWorkDir dir;
  const OpenCollection pack = openPack("same.dat", {{kFullBoard}, {kOtherBoard}});
  const OpenCollection text = openText("same.sok", rowsText(kFullBoard) + "\n" + rowsText(kOtherBoard));
  for (int level : {1, 2}) {
    SCOPED_TRACE(level);
    const std::optional<LevelKey> packKey = pack.keyOf(level), textKey = text.keyOf(level);
    ASSERT_TRUE(packKey && textKey);
    EXPECT_EQ(packKey->collection, "same.dat");
    EXPECT_EQ(textKey->collection, "same.sok");
    EXPECT_EQ(packKey->level, level);
    EXPECT_EQ(textKey->level, level);
    EXPECT_EQ(packKey->boardHash, textKey->boardHash);
    EXPECT_EQ(packKey->boardHash.size(), 16u);
    // Both place the level on the same board with the same keeper.
    GameState fromPack, fromText;
    ASSERT_TRUE(pack.load(fromPack, level).isOk());
    ASSERT_TRUE(text.load(fromText, level).isOk());
    EXPECT_EQ(fromPack.board, fromText.board);
    EXPECT_EQ(fromPack.playerX, fromText.playerX);
    EXPECT_EQ(fromPack.playerY, fromText.playerY);
    // The free function gives the pack's key, as the catalog asks it.
    EXPECT_EQ(packLevelKey("same.dat", level), packKey);
  }
  // One box moved is another level.
  EXPECT_NE(pack.keyOf(1)->boardHash, pack.keyOf(2)->boardHash);
  const test::TextBoard drawn = test::boardFromRows(kFullBoard);
  EXPECT_EQ(pack.keyOf(1)->boardHash, boardHash(PackLevel{drawn.board, drawn.keeperX, drawn.keeperY, "", ""}));
}

TEST(OpenCollection, EachKindHasItsNamesTitleAndEncoding) {
  test::TempWorkDir dir;
  struct Case {
    const char* name;
    OpenCollection collection;
    const char* title;
    TextEncoding encoding;
    int levels;
    const char* packName;
    const char* recordsName;
    bool pasted;
  };
  const Case cases[] = {
      {"a pack, its 8-bit title as stored", openPack("my.pack.dat", {{{"#####", "#@$.#", "#####"}}}, "Caf\xE9"),
       "Caf\xE9", TextEncoding::Windows1252, 1, "my", "my.dat", false},
      {"a text collection", openText("set.v2.sok", "Title: Caf\xC3\xA9\n\n" + kOnePush + "\n" + kOnePush),
       "Caf\xC3\xA9", TextEncoding::Utf8, 2, "set", "set.v2.sok", false},
      {"a text collection naming no title", openText("plain.xsb", kOnePush), "plain.xsb", TextEncoding::Utf8, 1,
       "plain", "plain.xsb", false},
      {"a paste", OpenCollection::fromPaste(PlayableCollection::fromText("Title: Mine\n\n" + kOnePush, "clipboard")),
       "clipboard", TextEncoding::Utf8, 1, "clipboard", "clipboard", true},
      {"nothing open", OpenCollection(), "", TextEncoding::Windows1252, 0, "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.collection.title(), c.title);
    EXPECT_EQ(c.collection.encoding(), c.encoding);
    EXPECT_EQ(c.collection.levelCount(), c.levels);
    EXPECT_EQ(c.collection.packName(), c.packName);
    EXPECT_EQ(c.collection.recordsName(), c.recordsName);
    EXPECT_EQ(c.collection.pasted(), c.pasted);
  }
}

TEST(OpenCollection, LoadPlacesTheLevelWithItsCaptionsAndRefusesOneThatCannotBePlayed) {
  test::TempWorkDir dir;
  const OpenCollection text =
      openText("set.sok", "Author: Someone\n\n" + kTwoKeepers + "\nWide\n#######\n#@ $ .#\n#######\n");
  GameState state;
  const auto loaded = text.load(state, 2);
  ASSERT_TRUE(loaded.isOk()) << loaded.message();
  EXPECT_EQ(loaded.value().author, "Someone");
  EXPECT_EQ(loaded.value().title, "Wide");
  // A level that fits 15 x 15 is placed on a pack's board, as the game places it.
  EXPECT_EQ(state.board.width(), kBoardSide);
  const int x = state.playerX, y = state.playerY;
  EXPECT_EQ(cellAt(state.board, x + 2, y), CellBox);
  EXPECT_EQ(cellAt(state.board, x + 4, y), CellGoal);
  EXPECT_EQ(cellAt(state.board, x - 1, y), CellWall);
  // Level 1, and numbers beyond the collection, are refused; the board stays.
  const Board before = state.board;
  const struct {
    int number;
    const char* message;
  } refused[] = {
      {1, "Level 1 of \"set.sok\" cannot be played: level 1 (line 3): 2 keepers"},
      {0, "Level 0 of \"set.sok\" cannot be played: there is no level 0"},
      {3, "Level 3 of \"set.sok\" cannot be played: there is no level 3"},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.number);
    const auto failed = text.load(state, r.number);
    ASSERT_FALSE(failed.isOk());
    EXPECT_EQ(failed.message(), r.message);
    EXPECT_EQ(state.board, before);
    EXPECT_EQ(state.playerX, x);
  }
}

TEST(OpenCollection, APackLoadsEachLevelAsTheGameReadsIt) {
  test::TempWorkDir dir;
  // The header counts three levels, the file holds two.
  test::writeTextPack("two.dat", "Two", {{{"#####", "#@$.#", "#####"}, "Ann", "First"},
                                         {{"######", "#@$ .#", "######"}, "Bob", "Second"}});
  test::writeBytes("short.dat", test::packHeaderBytes(3, "Short") + test::readBytes("two.dat").substr(32));
  const auto opened = OpenCollection::openFile("short.dat");
  ASSERT_TRUE(opened.isOk()) << opened.message();
  const OpenCollection& pack = opened.value();
  EXPECT_EQ(pack.levelCount(), 3);
  GameState state;
  const auto second = pack.load(state, 2);
  ASSERT_TRUE(second.isOk()) << second.message();
  EXPECT_EQ(second.value().author, "Bob");
  EXPECT_EQ(second.value().title, "Second");
  EXPECT_EQ(cellAt(state.board, 5, 2), CellGoal);
  EXPECT_EQ(state.board.width(), kBoardSide);
  // A level the file does not hold reads as code 26 throughout, as ever.
  ASSERT_TRUE(pack.load(state, 3).isOk());
  EXPECT_TRUE(std::all_of(state.board.begin(), state.board.end(), [](std::uint8_t c) { return c == 26; }));
  // Every level of a pack counts as playable, even one the file does not hold;
  // it is not a text level.
  for (int n : {1, 2, 3}) {
    EXPECT_TRUE(pack.playable(n)) << n;
    EXPECT_EQ(pack.textLevel(n), nullptr) << n;
    EXPECT_EQ(pack.playableLevel(n, -1), n) << n;
  }
  EXPECT_TRUE(pack.keyOf(1).has_value());
  EXPECT_NE(pack.keyOf(1), pack.keyOf(2));
}

TEST(OpenCollection, PlayableLevelPassesOverLevelsThatCannotBePlayedBothWaysAndAtTheEnds) {
  test::TempWorkDir dir;
  const OpenCollection text = openText("gappy.sok", kGappy);
  ASSERT_EQ(text.levelCount(), 6);
  const struct Case {
    int target;
    int direction;
    int found;
  } cases[] = {
      {1, +1, 2},  // the first level cannot be played: on to the next that can
      {2, +1, 2},  {2, -1, 2},  // a playable target is itself
      {3, +1, 5},  // over two in a row
      {4, -1, 2},  {3, -1, 2},
      {6, -1, 5},  // the last level cannot be played: back to the one before
      {0, +1, 2},  {-4, +1, 2},  // below the collection: from level 1 on
      {7, -1, 5},  {99, -1, 5},  // beyond it: from the last level back
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text.playableLevel(c.target, c.direction), c.found) << c.target << " " << c.direction;
  }
  for (int n = 0; n <= 7; ++n) {
    const bool playable = n == 2 || n == 5;
    EXPECT_EQ(text.playable(n), playable) << n;
    EXPECT_EQ(text.textLevel(n) != nullptr, playable) << n;
    EXPECT_EQ(text.keyOf(n).has_value(), playable) << n;
  }
  EXPECT_EQ(text.keyOf(2)->boardHash, text.keyOf(5)->boardHash);  // the same board
  EXPECT_EQ(text.keyOf(5)->level, 5);
  const PackLevel& fifth = *text.textLevel(5);
  EXPECT_EQ(cellAt(fifth.board, fifth.keeperX + 1, fifth.keeperY), CellBox);
}

TEST(OpenCollection, AFileThatCannotBeOpenedIsAnErrorNamingIt) {
  test::TempWorkDir dir;
  test::writeBytes("nothing.sok", "Title: Nothing\nno board at all\n");
  test::writeBytes("none.sok", kTwoKeepers + "\n" + kNoKeeper);
  std::filesystem::create_directory("folder.dat");
  const struct Case {
    const char* file;
    const char* message;
  } cases[] = {
      {"missing.dat", "missing.dat"},
      {"missing.sok", "missing.sok"},
      {"folder.dat", "folder.dat"},
      {"nothing.sok", "The file \"nothing.sok\" holds no level in the text format of Sokoban levels"},
      {"none.sok",
       "No level of the file \"none.sok\" can be played:\nnone.sok: level 1 (line 1): 2 keepers\n"
       "none.sok: level 2 (line 5): no keeper"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const auto opened = OpenCollection::openFile(c.file);
    ASSERT_FALSE(opened.isOk());
    EXPECT_NE(opened.message().find(c.message), std::string::npos) << opened.message();
  }
}

TEST(OpenCollection, TheLevelsThatCannotBePlayedAreToldOnce) {
  test::TempWorkDir dir;
  const struct Case {
    const char* name;
    std::string text;
    std::string warnings;
  } cases[] = {
      {"every level plays", kOnePush, ""},
      {"one level", kOnePush + "\n" + kTwoKeepers,
       "A level of this collection cannot be played:\nw.sok: level 2 (line 5): 2 keepers"},
      {"two levels", kNoKeeper + "\n" + kOnePush + "\n" + kTwoKeepers,
       "Some levels of this collection cannot be played:\nw.sok: level 1 (line 1): no keeper\n"
       "w.sok: level 3 (line 9): 2 keepers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenCollection text = openText("w.sok", c.text);
    EXPECT_EQ(text.takeWarnings(), c.warnings);
    EXPECT_EQ(text.takeWarnings(), "");
  }
  // A paste's warnings name the clipboard; lines added follow, one a line.
  OpenCollection paste =
      OpenCollection::fromPaste(PlayableCollection::fromText(kTwoKeepers + "\n" + kOnePush, "clipboard"));
  paste.addWarning("The solution of level 2 is refused");
  EXPECT_EQ(paste.takeWarnings(),
            "A level of this collection cannot be played:\nclipboard: level 1 (line 1): 2 keepers\n"
            "The solution of level 2 is refused");
  EXPECT_EQ(paste.takeWarnings(), "");
}

}  // namespace
}  // namespace kratovan
