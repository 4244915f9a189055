// Text collections: splitting levels (which lines are board rows, what ends a
// board), titles and authors, line ends, placing on the board, the refused
// levels with their messages, warnings, export and the round trip, and inputs
// that are no collection at all.
#include "levels/text_collection.h"

#include <gtest/gtest.h>

#include <random>

#include "io/byte_order_mark.h"
#include "levels/level_pack.h"
#include "levels/pack_writer.h"
#include "support/board_text.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

const char* const kTwoLevels =
    "Title: My Collection\n"
    "Author: Head Author\n"
    "\n"
    "#####\n"
    "#@$.#\n"
    "#####\n"
    "Title: One\n"
    "\n"
    "Second one\n"
    "######\n"
    "#+$ .#\n"
    "######\n"
    "Author: Bea\n";

TEST(ParseTextCollection, LevelsTitlesAuthorsAndTheCollectionHeader) {
  const TextCollection collection = parseTextCollection(kTwoLevels);
  EXPECT_EQ(collection.title, "My Collection");
  EXPECT_EQ(collection.author, "Head Author");
  ASSERT_EQ(collection.levels.size(), 2u);
  EXPECT_EQ(collection.levels[0].rows, (std::vector<std::string>{"#####", "#@$.#", "#####"}));
  EXPECT_EQ(collection.levels[0].title, "One");
  // Unset, not the collection's author: parsing keeps what the text says, and importTextCollection
  // fills in "Head Author" later.
  EXPECT_FALSE(collection.levels[0].author);
  EXPECT_EQ(collection.levels[0].firstLine, 4);
  EXPECT_EQ(collection.levels[1].title, "Second one");  // the text line above the board
  EXPECT_EQ(collection.levels[1].author, "Bea");
  EXPECT_EQ(collection.levels[1].number, 2);
}

TEST(ParseTextCollection, SeparatorsAndLineEnds) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t levels;
  };
  // A level ends at the first line that is no board row, be it empty, blank, a comment or a key
  // line; in "lone CR" the two CRs in a row make the empty line. '-' and '_' are floor like a
  // blank, so they stay within a row.
  const Case cases[] = {
      {"LF", "###\n#@#\n###\n\n###\n#@#\n###\n", 2},
      {"CRLF", "###\r\n#@#\r\n###\r\n\r\n###\r\n#@#\r\n###\r\n", 2},
      {"lone CR", "###\r#@#\r###\r\r###\r#@#\r###", 2},
      {"comment between", "###\n#@#\n###\n; two\n###\n#@#\n###", 2},
      {"key line between", "###\n#@#\n###\nComment: x\n###\n#@#\n###", 2},
      {"blank line of blanks", "###\n#@#\n###\n   \t \n###\n#@#\n###", 2},
      {"floor characters", "  ###\n--#@#\n__###", 1},
      {"no board", "hello\nworld\n; nothing\n", 0},
      {"empty", "", 0},
  };
  for (const Case& c : cases) {
    const TextCollection collection = parseTextCollection(c.text);
    EXPECT_EQ(collection.levels.size(), c.levels) << c.name;
    for (const TextLevel& level : collection.levels) EXPECT_EQ(level.rows.size(), 3u) << c.name;
  }
  // The same key belongs to the collection before the first board and to the level after it, even
  // with no empty line between.
  const TextCollection crlf = parseTextCollection("Title: A\r\n###\r\n#@#\r\n###\r\nTitle: B\r\n");
  EXPECT_EQ(crlf.title, "A");
  EXPECT_EQ(crlf.levels.at(0).rows[1], "#@#");
  EXPECT_EQ(crlf.levels.at(0).title, "B");
}

TEST(ParseTextCollection, AByteOrderMarkHidesNothing) {
  const std::string bom = "\xEF\xBB\xBF";
  // The first board row stays a row: a 7 x 4 level is read with its 4 rows.
  const TextCollection rows = parseTextCollection(bom + "#######\n#@ $ .#\n#  $ .#\n#######\n");
  ASSERT_EQ(rows.levels.size(), 1u);
  EXPECT_EQ(rows.levels[0].rows.size(), 4u);
  EXPECT_EQ(rows.levels[0].rows[0], "#######");
  // A first row still carrying the mark could pass for a text line above the board, and so become
  // the title.
  EXPECT_FALSE(rows.levels[0].title);
  // A "Title:" line is seen, and a comment stays a comment.
  const TextCollection titled = parseTextCollection(bom + "Title: Hidden\n#####\n#@$.#\n#####\n");
  EXPECT_EQ(titled.title, "Hidden");
  const TextCollection commented = parseTextCollection(bom + "; a comment\n#####\n#@$.#\n#####\n");
  ASSERT_EQ(commented.levels.size(), 1u);
  EXPECT_FALSE(commented.levels[0].title);
}

TEST(ParseTextCollection, TitleLineGivesWayToATitleKey) {
  // Letter case does not matter to the key, the first of two title keys counts, and it beats the
  // text line above the board.
  const TextCollection collection = parseTextCollection("Above\n###\n#@#\n###\ntitle: Key\nTitle: Later\n");
  ASSERT_EQ(collection.levels.size(), 1u);
  EXPECT_EQ(collection.levels[0].title, "Key");
}

// One level as a case expects it: its first line, rows, title and author.
struct ExpectedLevel {
  int firstLine;
  std::vector<std::string> rows;
  std::optional<std::string> title = std::nullopt;
  std::optional<std::string> author = std::nullopt;
};

std::string shown(const std::optional<std::string>& text) { return text ? "\"" + *text + "\"" : "none"; }

// The collection in one line per level, so that a failed case shows it whole.
std::string collectionText(const std::optional<std::string>& title, const std::optional<std::string>& author,
                           const std::vector<ExpectedLevel>& levels) {
  std::string text = "collection title " + shown(title) + ", author " + shown(author) + "\n";
  for (std::size_t i = 0; i < levels.size(); ++i) {
    text += "level " + std::to_string(i + 1) + " at line " + std::to_string(levels[i].firstLine) + ", title " +
            shown(levels[i].title) + ", author " + shown(levels[i].author) + ", rows";
    for (const std::string& row : levels[i].rows) text += " [" + row + "]";
    text += "\n";
  }
  return text;
}

std::string collectionText(const TextCollection& collection) {
  std::vector<ExpectedLevel> levels;
  for (std::size_t i = 0; i < collection.levels.size(); ++i) {
    const TextLevel& level = collection.levels[i];
    EXPECT_EQ(level.number, static_cast<int>(i + 1));
    levels.push_back({level.firstLine, level.rows, level.title, level.author});
  }
  return collectionText(collection.title, collection.author, levels);
}

TEST(ParseTextCollection, WhichLinesAreBoardRowsAndWhatEndsABoard) {
  struct Case {
    const char* rule;
    std::string text;
    std::vector<ExpectedLevel> levels;
  };
  const std::vector<std::string> room = {"###", "#@#", "###"};
  const Case cases[] = {
      {"floor characters before the first wall", "  ###\n--#@#\n__###\n", {{1, {"  ###", "--#@#", "__###"}}}},
      {"a row whose first cell is no wall but which holds one", "####\n.@$#\n*  #\n####\n",
       {{1, {"####", ".@$#", "*  #", "####"}}}},
      {"a row that starts with a wall, whatever follows", "#####\n#@$.# x\n#####\n",
       {{1, {"#####", "#@$.# x", "#####"}}}},
      {"a row of board characters without a wall is text", "###\n#@#\n $ \n###\n#@#\n###\n",
       {{1, {"###", "#@#"}}, {4, room, "$"}}},
      {"a row after a character of no board is text", "x###\n###\n#@#\n###\n", {{2, room, "x###"}}},
      {"a wall in a line of text", "Level #7\n###\n#@#\n###\nTitle: Room #5\n\nNo. #8\n###\n#@#\n###\n",
       {{2, room, "Room #5"}, {8, room, "No. #8"}}},
      {"a blank line inside a board", "####\n#@.#\n\n#$ #\n####\n", {{1, {"####", "#@.#"}}, {4, {"#$ #", "####"}}}},
      {"several blank lines", "\n\n\n###\n#@#\n###\n\n\n\n###\n#@#\n###", {{4, room}, {10, room}}},
      {"a line of blanks", "###\n#@#\n###\n    \n###\n#@#\n###\n", {{1, room}, {5, room}}},
      {"a line of blanks and tabs", "###\n#@#\n###\n \t\t \n###\n#@#\n###\n", {{1, room}, {5, room}}},
      {"mixed line ends", "###\r\n#@#\n###\r\r\n###\r#@#\r\n###", {{1, room}, {5, room}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(collectionText(parseTextCollection(c.text)), collectionText(std::nullopt, std::nullopt, c.levels))
        << c.rule;
  }
}

TEST(ParseTextCollection, WhichLinesNameTheCollectionAndItsLevels) {
  struct Case {
    const char* rule;
    std::string text;
    std::optional<std::string> title, author;
    std::vector<ExpectedLevel> levels;
  };
  const std::vector<std::string> room = {"###", "#@#", "###"};
  const Case cases[] = {
      {"text directly above a board", "Above\n###\n#@#\n###\n", {}, {}, {{2, room, "Above"}}},
      {"text above a blank line", "Above\n\n###\n#@#\n###\n", {}, {}, {{3, room}}},
      {"text above a line of blanks", "Above\n   \n###\n#@#\n###\n", {}, {}, {{3, room}}},
      {"text above a line of blanks and tabs", "Above\n\t \t\n###\n#@#\n###\n", {}, {}, {{3, room}}},
      {"text above a comment", "Above\n; note\n###\n#@#\n###\n", {}, {}, {{3, room}}},
      {"text above another key", "Above\nComment: x\n###\n#@#\n###\n", {}, {}, {{3, room}}},
      {"the nearer of two texts", "Far\nNear  \n###\n#@#\n###\n", {}, {}, {{3, room, "Near"}}},
      {"text between two boards names the lower one", "###\n#@#\n###\nNext\n###\n#@#\n###\n", {}, {},
       {{1, room}, {5, room, "Next"}}},
      {"keys between two boards belong to the upper one",
       "###\n#@#\n###\nTitle: A\nAuthor: B\n###\n#@#\n###\n", {}, {}, {{1, room, "A", "B"}, {6, room}}},
      {"keys in any case, their values trimmed",
       "TITLE:  Head  \nauthor:\tWho\n\n###\n#@#\n###\nTiTlE: t \nAUTHOR:  a\t\n", "Head", "Who",
       {{4, room, "t", "a"}}},
      {"the first of each key counts",
       "Title: One\nTitle: Two\nAuthor: X\nAuthor: Y\n###\n#@#\n###\nAuthor: P\nTitle: T\nAuthor: Q\nTitle: U\n",
       "One", "X", {{5, room, "T", "P"}}},
      {"a key far below its board", "###\n#@#\n###\n\n; note\nplain\n\nTitle: Late\nAuthor: Me\n", {}, {},
       {{1, room, "Late", "Me"}}},
      {"an empty title", "###\n#@#\n###\nTitle:\n", {}, {}, {{1, room, ""}}},
      {"text above the first board names the level, not the collection", "My pack\n###\n#@#\n###\n", {}, {},
       {{2, room, "My pack"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(collectionText(parseTextCollection(c.text)), collectionText(c.title, c.author, c.levels)) << c.rule;
  }
}

TEST(PlaceTextBoard, FloorCharactersWarningsAndRowsThatHoldMoreThanABoard) {
  struct Case {
    const char* name;
    std::string text;                    // one level
    std::vector<std::string> board;      // as clean rows, or none when refused
    std::vector<std::string> messages;   // the warnings, or the refusal
  };
  const Case cases[] = {
      {"floor characters", "-####\n_#@.#\n-#$_#\n-####\n", {"####", "#@.#", "#$ #", "####"}, {}},
      {"a row whose first cell is a box", "#####\n#@..#\n$   #\n#####\n", {"#####", "#@..#", "$   #", "#####"},
       {"level 1 (line 1): 1 boxes but 2 goals"}},
      {"no empty goal", "Solved\n####\n#@*#\n####\n", {"####", "#@*#", "####"},
       {"level 1 \"Solved\" (line 2): no empty goal at the start: the game ends the level at the first move "
        "that leaves none"}},
      {"text after the last wall", "#####\n#@$.# x\n#####\n", {},
       {"level 1 (line 1): unknown character 'x' in line 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextCollection collection = parseTextCollection(c.text);
    ASSERT_EQ(collection.levels.size(), 1u);
    const auto placed = placeTextBoard(collection.levels[0]);
    if (c.board.empty()) {
      ASSERT_FALSE(placed.isOk());
      EXPECT_EQ(std::vector<std::string>{placed.message()}, c.messages);
      continue;
    }
    ASSERT_TRUE(placed.isOk()) << placed.message();
    TextLevel clean;
    clean.rows = c.board;
    EXPECT_EQ(placed.value().board, placeTextBoard(clean).value().board);
    EXPECT_EQ(placed.value().keeperX, placeTextBoard(clean).value().keeperX);
    EXPECT_EQ(placed.value().warnings, c.messages);
  }
}

TEST(TextLevelReader, LevelsOneAtATimeOnTheLinesSplitTextLinesNumbers) {
  // Line ends of every kind, a byte-order mark, a last line without its end.
  const std::string bom = "\xEF\xBB\xBF";
  const std::string texts[] = {
      std::string(kTwoLevels),
      bom + "Title: T\r\n\r\n###\r\n#@#\r###\n\rText\r\n####\n#@.#\r\n####\r\r\nAuthor: A\r",
      "\n\r\n\r###\n#@#\n###\n\n\n; note\n###\n#@#\n###",
      "Title: Empty\r\r\n\n",
  };
  for (const std::string& text : texts) {
    const std::vector<std::string_view> lines = splitTextLines(skipByteOrderMark(text));
    const TextCollection whole = parseTextCollection(text);
    TextLevelReader reader(text);
    std::size_t count = 0;
    while (const std::optional<TextLevel> level = reader.next()) {
      // The header is known with the first level.
      EXPECT_EQ(reader.title(), whole.title);
      EXPECT_EQ(reader.author(), whole.author);
      EXPECT_EQ(level->number, static_cast<int>(++count));
      ASSERT_GE(level->firstLine, 1);
      for (std::size_t r = 0; r < level->rows.size(); ++r) {
        const std::size_t line = static_cast<std::size_t>(level->firstLine - 1) + r;
        ASSERT_LT(line, lines.size()) << text;
        EXPECT_EQ(level->rows[r], lines[line]) << text;
      }
      ASSERT_LE(count, whole.levels.size());
      EXPECT_EQ(level->title, whole.levels[count - 1].title);
      EXPECT_EQ(level->author, whole.levels[count - 1].author);
    }
    EXPECT_EQ(count, whole.levels.size()) << text;
    EXPECT_EQ(reader.title(), whole.title);
    EXPECT_FALSE(reader.next());
  }
  TextLevelReader second(texts[1]);
  const auto first = second.next();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->firstLine, 3);
  EXPECT_EQ(first->rows, (std::vector<std::string>{"###", "#@#", "###"}));
  const auto other = second.next();
  ASSERT_TRUE(other);
  EXPECT_EQ(other->firstLine, 8);
  EXPECT_EQ(other->title, "Text");
  EXPECT_EQ(other->author, "A");
  EXPECT_EQ(second.title(), "T");
}

TEST(PlaceTextLevel, CentredOnTheBoardWithTheKeeperFollowing) {
  TextLevel level;
  // The shared first column is dropped, which leaves 4 x 4. Of the 11 spare columns 5 go to the
  // left, so the keeper in column 3, row 2 of the level lands at 5 + 3 = 8 and 5 + 2 = 7.
  level.rows = {" ####", " #.@#", " #$ #", " ####"};  // a blank column all rows share
  const auto placed = placeTextLevel(level, "Au", "Ti");
  ASSERT_TRUE(placed.isOk()) << placed.message();
  const PackLevel& pack = placed.value().level;
  // 4 x 4 goes to columns and rows 6..9.
  const auto expected = test::boardFromRows({"", "", "", "", "", "     ####", "     #. #", "     #$ #", "     ####"});
  EXPECT_EQ(pack.board, expected.board);
  EXPECT_EQ(pack.keeperX, 8);
  EXPECT_EQ(pack.keeperY, 7);
  EXPECT_EQ(pack.author, "Au");
  EXPECT_TRUE(placed.value().warnings.empty());

  TextLevel corner;
  // A level that fills the board has nothing to spare and is not shifted. resize fills up rows 3
  // to 15 with box rows, the last of which then becomes the bottom wall; the '+' puts the keeper
  // at (2, 2).
  corner.rows = {std::string(15, '#'), "#+" + std::string(12, ' ') + "#"};
  corner.rows.resize(15, "#$" + std::string(12, ' ') + "#");
  corner.rows[14] = std::string(15, '#');
  const auto full = placeTextLevel(corner, "", "");
  ASSERT_TRUE(full.isOk()) << full.message();
  EXPECT_EQ(full.value().level.keeperX, 2);
  EXPECT_EQ(full.value().level.keeperY, 2);
  EXPECT_EQ(cellAt(full.value().level.board, 15, 15), CellWall);
}

// Rows of a walled room width x height with the keeper at (2, 2).
std::vector<std::string> roomRows(int width, int height) {
  // Needs a width and height of at least 2: width - 2 would otherwise go negative and turn into a
  // huge length, and the keeper is written to rows[1][1]. There is no box or goal in the room, so
  // a test that needs one adds it.
  std::vector<std::string> rows(static_cast<std::size_t>(height), "#" + std::string(width - 2, ' ') + "#");
  rows.front() = rows.back() = std::string(width, '#');
  rows[1][1] = '@';
  return rows;
}

TEST(PlaceTextBoard, AsThePackPlacesWhatFits15x15AndOnItsOwnBoardWhatDoesNot) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int width, height;  // of the board
    // A board of the pack's size centres the level, e.g. a 4 x 4 room at (15 - 4) / 2 = 5 and a 15
    // x 3 one at (15 - 3) / 2 = 6 from the top. One column or row beyond 15 gives a board of the
    // level's own size, where it starts at 0.
    int left, top;      // where the level's first column and row go (0-based)
  };
  const std::vector<std::string> room = roomRows(20, 4);
  std::vector<std::string> shared = room;
  // The rows are now 22 wide, yet the board is expected to be 20: blanks that all rows share do
  // not count towards the size.
  for (std::string& row : shared) row = "  " + row;  // blank columns all rows share
  const Case cases[] = {
      {"small", roomRows(4, 4), 15, 15, 5, 5},
      {"exactly 15 x 15", roomRows(15, 15), 15, 15, 0, 0},
      {"15 wide, 3 high", roomRows(15, 3), 15, 15, 0, 6},
      {"one column too wide", roomRows(16, 3), 16, 3, 0, 0},
      {"one row too tall", roomRows(3, 16), 3, 16, 0, 0},
      {"the largest collection level", roomRows(47, 41), 47, 41, 0, 0},
      {"the largest board", roomRows(64, 64), 64, 64, 0, 0},
      {"shared blank columns dropped", shared, 20, 4, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextLevel level;
    level.rows = c.rows;
    const auto placed = placeTextBoard(level);
    ASSERT_TRUE(placed.isOk()) << placed.message();
    const Board& board = placed.value().board;
    ASSERT_EQ(board.width(), c.width);
    ASSERT_EQ(board.height(), c.height);
    EXPECT_EQ(placed.value().keeperX, c.left + 2);
    EXPECT_EQ(placed.value().keeperY, c.top + 2);
    std::vector<std::string> expected(static_cast<std::size_t>(c.top), "");
    for (const std::string& row : c.rows == shared ? room : c.rows) {
      expected.push_back(std::string(static_cast<std::size_t>(c.left), ' ') + row);
    }
    EXPECT_EQ(board, test::boardFromRows(expected, c.width, c.height).board);

    // What fits a pack lies exactly where the pack import puts it.
    const auto pack = placeTextLevel(level, "", "");
    // A level on a board of its own size must be refused by the pack placement, and one on 15 x 15
    // accepted; the two functions must agree on which is which.
    EXPECT_EQ(pack.isOk(), c.width == 15 && c.height == 15) << pack.message();
    if (pack.isOk()) {
      EXPECT_EQ(pack.value().level.board, board);
      EXPECT_EQ(pack.value().level.keeperX, placed.value().keeperX);
      EXPECT_EQ(pack.value().level.keeperY, placed.value().keeperY);
    }
  }
}

TEST(PlaceTextBoard, RefusedLevelsNameTheLevelAndEveryReason) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::string message;
  };
  // Larger than a pack's board, so the refusal comes from the missing keeper or the tab on a board
  // of the level's own size and not from the size.
  std::vector<std::string> noKeeper = roomRows(30, 20);
  noKeeper[1][1] = ' ';
  std::vector<std::string> tab = roomRows(30, 20);
  tab[3][5] = '\t';
  const Case cases[] = {
      {"one column beyond the largest board", roomRows(65, 3), "65 x 3 is larger than 64 x 64"},
      {"one row beyond it", roomRows(3, 65), "3 x 65 is larger than 64 x 64"},
      {"no keeper on a large board", noKeeper, "no keeper"},
      {"a tab", tab, "tab in line 13"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextLevel level;
    level.number = 4;
    level.firstLine = 10;
    level.rows = c.rows;
    const auto placed = placeTextBoard(level);
    ASSERT_FALSE(placed.isOk());
    EXPECT_EQ(placed.message().rfind("level 4 (line 10): ", 0), 0u) << placed.message();
    EXPECT_NE(placed.message().find(c.message), std::string::npos) << placed.message();
    GameState state;
    // A marked value: a refused level must leave the state as it was, with the board still the
    // default one.
    state.playerX = 3;
    EXPECT_FALSE(placeLevel(state, level).isOk());
    EXPECT_EQ(state.board, Board());
    EXPECT_EQ(state.playerX, 3);
  }
}

TEST(PlaceLevel, SetsTheBoardAndTheKeeperAndNothingElse) {
  GameState state;
  state.stepCount = 7;
  state.levelNumber = "3";
  state.playerX = 9;
  TextLevel level;
  level.rows = roomRows(40, 30);
  // Indexes count from 0 and cellAt from 1, column first, so rows[5][5] is the cell (6, 6).
  level.rows[5][5] = '$';
  level.rows[6][6] = '.';
  ASSERT_TRUE(placeLevel(state, level).isOk());
  EXPECT_EQ(state.board, placeTextBoard(level).value().board);
  EXPECT_EQ(state.board.width(), 40);
  EXPECT_EQ(cellAt(state.board, 6, 6), CellBox);
  EXPECT_EQ(cellAt(state.board, 7, 7), CellGoal);
  EXPECT_EQ(state.playerX, 2);
  EXPECT_EQ(state.playerY, 2);
  EXPECT_EQ(state.stepCount, 7);
  EXPECT_EQ(state.levelNumber, "3");

  // A pack-sized level after a large one: the board is 15 x 15 again.
  level.rows = roomRows(5, 5);
  ASSERT_TRUE(placeLevel(state, level).isOk());
  EXPECT_EQ(state.board.width(), 15);
  EXPECT_EQ(state.board.height(), 15);
  // A 5 x 5 room is centred at (15 - 5) / 2 = 5, so its keeper in column 2 stands at 7.
  EXPECT_EQ(state.playerX, 7);
}

TEST(PlaceLevel, ALevelThatFitsIsTheBoardItsImportedPackLoads) {
  // Odd and even sizes, shared blank columns, a keeper on a goal.
  const std::string text =
      "#####\n#@$.#\n#####\n\n"
      "  ######\n  #+$  #\n  # $. #\n  ######\n\n"
      "###############\n#@$.          #\n###############\n";
  const test::TempWorkDir dir;
  const auto imported = importTextCollection(text, {});
  ASSERT_TRUE(imported.isOk()) << imported.message();
  ASSERT_TRUE(writePackFile("placed.dat", imported.value().pack).isOk());
  const TextCollection collection = parseTextCollection(text);
  ASSERT_EQ(collection.levels.size(), 3u);
  for (const TextLevel& level : collection.levels) {
    SCOPED_TRACE(level.number);
    // Two fresh states per level: one filled from the written pack by its number, the other
    // straight from the text, so neither path can lean on what the other left.
    GameState fromPack;
    ASSERT_TRUE(loadLevel(fromPack, "placed.dat", std::to_string(level.number)).isOk());
    GameState fromText;
    ASSERT_TRUE(placeLevel(fromText, level).isOk());
    EXPECT_EQ(fromText.board, fromPack.board);
    EXPECT_EQ(fromText.playerX, fromPack.playerX);
    EXPECT_EQ(fromText.playerY, fromPack.playerY);
  }
}

TEST(ImportTextCollection, ALevelLargerThanAPackNamesItsSizeAndTheTextFile) {
  const std::string text = "###\n#@#\n###\n\n" + [] {
    std::string rows;
    for (const std::string& row : roomRows(47, 41)) rows += row + "\n";
    return rows;
  }() + "Title: Big\n";
  const auto imported = importTextCollection(text, {});
  ASSERT_FALSE(imported.isOk());
  EXPECT_EQ(imported.message(),
            "level 2 \"Big\" (line 5): 47 x 41 is larger than 15 x 15, the board of a pack; the game plays the "
            "text file directly");
}

TEST(ImportTextCollection, RefusedLevelsNameNumberTitleAndReason) {
  struct Case {
    const char* name;
    std::string level;
    std::string message;
  };
  const std::string wide = std::string(16, '#') + "\n#@" + std::string(13, ' ') + "#\n" + std::string(16, '#');
  // Sixteen rows with the keeper in the second. The string already ends in a line end, so an empty
  // line comes before the "Title: Bad" appended below; its expected message leaves the title out.
  std::string tall;
  for (int i = 0; i < 16; ++i) tall += i == 1 ? "#@#\n" : "###\n";
  const Case cases[] = {
      {"too wide", wide, "level 2 \"Bad\" (line 5): 16 x 3 is larger than 15 x 15"},
      {"too tall", tall, "3 x 16 is larger than 15 x 15"},
      {"no keeper", "####\n#$.#\n####", "level 2 \"Bad\" (line 5): no keeper"},
      {"two keepers", "#####\n#@+$#\n#####", "2 keepers"},
      {"unknown character", "####\n#@X#\n####", "unknown character 'X' in line 6"},
      {"control byte", std::string("####\n#@\x01#\n####"), "unknown character byte 0x01 in line 6"},
      {"tab", "####\n#@\t#\n####", "tab in line 6, column 3"},
      {"several reasons", "####\n#X\t#\n####", "unknown character 'X' in line 6; tab in line 6, column 3 (tabs are not expanded; use blanks); no keeper"},
  };
  for (const Case& c : cases) {
    const std::string text = "###\n#@#\n###\n\n" + c.level + "\nTitle: Bad\n\n###\n#@#\n###\n";
    const auto imported = importTextCollection(text, {});
    ASSERT_FALSE(imported.isOk()) << c.name;
    EXPECT_NE(imported.message().find(c.message), std::string::npos) << c.name << ": " << imported.message();

    // Skipping turns the refusal into an entry of skipped with the same reason, and the rest is
    // imported.
    ImportOptions skip;
    skip.skipBad = true;
    const auto skipped = importTextCollection(text, skip);
    ASSERT_TRUE(skipped.isOk()) << c.name;
    EXPECT_EQ(skipped.value().pack.levels.size(), 2u) << c.name;
    ASSERT_EQ(skipped.value().skipped.size(), 1u) << c.name;
    EXPECT_NE(skipped.value().skipped[0].find(c.message), std::string::npos) << c.name;
    EXPECT_EQ(skipped.value().pack.levels[1].title, "Level 2") << c.name;  // numbered in the pack
  }
}

TEST(ImportTextCollection, BlanksAndTabsAfterARowAreNoPartOfTheBoard) {
  // Collections from the web often carry blanks or tabs after a row; with any
  // line end they give the pack of the clean text.
  const std::string clean = "Title: T\n#####\n#@$.#\n#####\n";
  // The pack bytes of the clean text are the measure: if a trailing blank widened a row, the level
  // would be centred differently and the bytes would differ.
  const std::string expected = packBytes(importTextCollection(clean, {}).value().pack).value();
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"blanks", "Title: T\n#####   \n#@$.# \n#####\n"},
      {"tabs", "Title: T\n#####\t\n#@$.#\t\t\n#####\n"},
      {"mixed", "Title: T\n##### \t \n#@$.#\t \n#####\t\n"},
      {"CRLF", "Title: T\r\n#####\t\r\n#@$.# \t\r\n#####  \r\n"},
      {"lone CR", "Title: T\r#####\t\r#@$.# \r#####\r"},
      {"floor characters then a tab", "Title: T\n#####\n#@$.#--\t\n#####\n"},
  };
  for (const auto& c : cases) {
    const auto imported = importTextCollection(c.text, {});
    ASSERT_TRUE(imported.isOk()) << c.name << ": " << imported.message();
    EXPECT_EQ(packBytes(imported.value().pack).value(), expected) << c.name;
    const TextCollection parsed = parseTextCollection(c.text);
    // Looks at the parsed row itself, since placing the level could hide a blank left over on it.
    EXPECT_EQ(parsed.levels.at(0).rows.at(0), "#####") << c.name;
  }
  const struct {
    const char* name;
    std::string row;
    const char* message;
  } inside[] = {
      {"before the first wall", "\t#@$.#", "tab in line 3, column 1"},
      {"between cells", "#@ \t$.#", "tab in line 3, column 4"},
      {"before the last wall", "#@$. \t #", "tab in line 3, column 6"},
      {"first of two", "#@\t$\t.#", "tab in line 3, column 3"},
  };
  for (const auto& c : inside) {
    const auto imported = importTextCollection("\n######\n" + c.row + "\n######\n", {});
    ASSERT_FALSE(imported.isOk()) << c.name;
    EXPECT_NE(imported.message().find(c.message), std::string::npos) << c.name << ": " << imported.message();
  }
}

TEST(ImportTextCollection, UnstorableTextsAndCollectionErrors) {
  // The literal is split because 'b' is a hex digit and would otherwise join the escape. Byte 26
  // cannot be stored in a pack text, so the level is refused.
  const auto control = importTextCollection("###\n#@#\n###\nTitle: a\x1a" "b\n", {});
  ASSERT_FALSE(control.isOk());
  EXPECT_NE(control.message().find("title holds byte 26"), std::string::npos) << control.message();
  const auto none = importTextCollection("just text\n", {});
  ASSERT_FALSE(none.isOk());
  EXPECT_EQ(none.message(), "no levels found");
  ImportOptions skip;
  skip.skipBad = true;
  // The single level has no keeper and is skipped; a pack left empty is an error with its own
  // message, apart from a text in which no level was found.
  const auto allBad = importTextCollection("####\n#$.#\n####\n", skip);
  ASSERT_FALSE(allBad.isOk());
  EXPECT_EQ(allBad.message(), "no level can be stored");
  ImportOptions longTitle;
  // A title set in the options is refused when longer than 29 characters, while one from the text
  // is cut.
  longTitle.packTitle = std::string(30, 'x');
  EXPECT_FALSE(importTextCollection("###\n#@#\n###\n", longTitle).isOk());
}

TEST(ImportTextCollection, AtMost255Levels) {
  std::string text;
  for (int i = 0; i < 257; ++i) text += "###\n#@#\n###\n\n";
  const auto refused = importTextCollection(text, {});
  ASSERT_FALSE(refused.isOk());
  EXPECT_NE(refused.message().find("level 256 (line 1021): a pack holds at most 255 levels (and 1 more"),
            std::string::npos)
      << refused.message();
  ImportOptions skip;
  skip.skipBad = true;
  const auto kept = importTextCollection(text, skip);
  ASSERT_TRUE(kept.isOk());
  EXPECT_EQ(kept.value().pack.levels.size(), 255u);
  EXPECT_EQ(kept.value().skipped.size(), 2u);
}

TEST(ImportTextCollection, TitlesAuthorsAndWarnings) {
  ImportOptions options;
  // The fallback gives way to a title in the text and to packTitle, and counts when both are
  // missing.
  options.fallbackTitle = "fallback";
  const auto imported = importTextCollection(kTwoLevels, options);
  ASSERT_TRUE(imported.isOk()) << imported.message();
  const PackContents& pack = imported.value().pack;
  EXPECT_EQ(pack.title, "My Collection");
  EXPECT_EQ(pack.levels[0].author, "Head Author");
  EXPECT_EQ(pack.levels[1].author, "Bea");
  ASSERT_EQ(imported.value().warnings.size(), 1u);
  EXPECT_EQ(imported.value().warnings[0], "level 2 \"Second one\" (line 10): 1 boxes but 2 goals");
  // The box already stands on the goal: the counts match, yet there is no goal left to fill, which
  // is a warning and no error.
  const auto solved = importTextCollection("####\n#@*#\n####\n", options);
  ASSERT_EQ(solved.value().warnings.size(), 1u);
  EXPECT_NE(solved.value().warnings[0].find("level 1 (line 1): no empty goal"), std::string::npos);

  options.packTitle = "Given";
  options.author = "Override";
  const auto given = importTextCollection("###\n#@#\n###\n", options);
  ASSERT_TRUE(given.isOk());
  EXPECT_EQ(given.value().pack.title, "Given");
  EXPECT_EQ(given.value().pack.levels[0].author, "Override");
  EXPECT_EQ(given.value().pack.levels[0].title, "Level 1");
  options.packTitle.reset();
  EXPECT_EQ(importTextCollection("###\n#@#\n###\n", options).value().pack.title, "fallback");
  const auto cut = importTextCollection("Title: " + std::string(40, 'c') + "\n###\n#@#\n###\n", options);
  ASSERT_TRUE(cut.isOk());
  EXPECT_EQ(cut.value().pack.title, std::string(29, 'c'));
}

TEST(ImportTextCollection, Utf8TextsBecomeWindows1252AndExportAsUtf8) {
  // The texts are UTF-8 except the last author, whose bytes \xE9, \x93 and \x94 are no valid UTF-8
  // there and are taken as Windows-1252 already. The encoding is thus judged for each text by
  // itself, not for the whole collection.
  const std::string text =
      "Title: Größe – Café\n"
      "Author: Zoë Ω\n"
      "\n"
      "#####\n#@$.#\n#####\n"
      "Title: Čapek’s “room”\n"
      "\n"
      "日本\n"
      "#####\n#@$.#\n#####\n"
      "Author: Łukasz\n"
      "\n"
      "#####\n#@$.#\n#####\n"
      "Title: Ärger über Übermaß im Ölfaß 😀\n"
      "Author: Caf\xE9 \x93" "Bar\x94\n";  // no UTF-8: Windows-1252 already
  const auto imported = importTextCollection(text, {});
  ASSERT_TRUE(imported.isOk()) << imported.message();
  const PackContents& pack = imported.value().pack;
  // The literals are split where a hex digit follows an escape, as in \xDF and "e". In
  // Windows-1252 \x96 is the en dash, \x92 the closing apostrophe, \x93 and \x94 the double
  // quotes.
  EXPECT_EQ(pack.title, "Gr\xF6\xDF" "e \x96 Caf\xE9");
  ASSERT_EQ(pack.levels.size(), 3u);
  EXPECT_EQ(pack.levels[0].title, "?apek\x92s \x93room\x94");
  EXPECT_EQ(pack.levels[0].author, "Zo\xEB ?");
  // One '?' per character, not per byte: the two characters take 6 bytes in UTF-8.
  EXPECT_EQ(pack.levels[1].title, "??");
  EXPECT_EQ(pack.levels[1].author, "?ukasz");
  EXPECT_EQ(pack.levels[2].title, "\xC4rger \xFC" "ber \xDC" "berma\xDF i");  // 20 characters, not bytes
  EXPECT_EQ(pack.levels[2].author, "Caf\xE9 \x93" "Bar\x94");
  // One warning per text that lost characters in the part a pack keeps: the
  // emoji beyond the twentieth character of level 3's title costs nothing.
  EXPECT_EQ(imported.value().warnings,
            (std::vector<std::string>{
                "author (of levels naming none) \"Zoë Ω\" is stored as \"Zoë ?\": 1 character has no "
                "Windows-1252 form",
                "level 1 \"Čapek’s “room”\" (line 4): title \"Čapek’s “room”\" is stored as \"?apek’s “room”\": "
                "1 character has no Windows-1252 form",
                "level 2 \"日本\" (line 10): title \"日本\" is stored as \"??\": 2 characters have no Windows-1252 "
                "form",
                "level 2 \"日本\" (line 10): author \"Łukasz\" is stored as \"?ukasz\": 1 character has no "
                "Windows-1252 form",
            }));
  const auto exported = exportTextCollection(pack);
  ASSERT_TRUE(exported.isOk()) << exported.message();
  // Export turns the stored bytes back to UTF-8, but a '?' stays a '?': the lost character cannot
  // be recovered.
  for (const char* line : {"Title: Größe – Café\n", "Title: ?apek’s “room”\nAuthor: Zoë ?\n",
                           "Title: Ärger über Übermaß i\nAuthor: Café “Bar”\n"}) {
    EXPECT_NE(exported.value().find(line), std::string::npos) << line << " in\n" << exported.value();
  }
  const auto again = importTextCollection(exported.value(), {});
  ASSERT_TRUE(again.isOk()) << again.message();
  EXPECT_EQ(packBytes(again.value().pack).value(), packBytes(pack).value());
  EXPECT_TRUE(again.value().warnings.empty());  // every character has its form now
}

TEST(ImportTextCollection, PackTitlesAndAuthorsOfTheOptionsAreUtf8Too) {
  const std::string level = "#####\n#@$.#\n#####\n";
  ImportOptions options;
  options.packTitle = std::string("Ü") + std::string(28, 'x');  // 29 characters, 30 bytes
  options.author = "Ådne ✓";
  const auto given = importTextCollection(level, options);
  ASSERT_TRUE(given.isOk()) << given.message();
  EXPECT_EQ(given.value().pack.title, "\xDC" + std::string(28, 'x'));
  EXPECT_EQ(given.value().pack.levels[0].author, "\xC5" "dne ?");
  EXPECT_EQ(given.value().warnings, (std::vector<std::string>{"author (of levels naming none) \"Ådne ✓\" is "
                                                              "stored as \"Ådne ?\": 1 character has no "
                                                              "Windows-1252 form"}));
  // 30 characters now, one beyond the limit: a title from the options is counted in characters and
  // refused, not cut.
  options.packTitle = "Ü" + std::string(29, 'x');
  const auto tooLong = importTextCollection(level, options);
  ASSERT_FALSE(tooLong.isOk());
  EXPECT_NE(tooLong.message().find("is longer than 29 characters"), std::string::npos) << tooLong.message();
  // A title from the collection is cut to 29 characters; what it loses past
  // them gives no warning.
  const auto cut = importTextCollection("Title: " + std::string(28, 'c') + "ÿ∞∞\n" + level, {});
  ASSERT_TRUE(cut.isOk());
  EXPECT_EQ(cut.value().pack.title, std::string(28, 'c') + "\xFF");
  EXPECT_EQ(cut.value().warnings,
            (std::vector<std::string>{"pack title cut to 29 characters: \"" + std::string(28, 'c') + "ÿ\""}));
  ImportOptions fallback;
  fallback.fallbackTitle = "Ω-rooms";
  const auto named = importTextCollection(level, fallback);
  ASSERT_TRUE(named.isOk());
  EXPECT_EQ(named.value().pack.title, "?-rooms");
  EXPECT_EQ(named.value().warnings, (std::vector<std::string>{"pack title \"Ω-rooms\" is stored as \"?-rooms\": "
                                                              "1 character has no Windows-1252 form"}));
}

TEST(ExportTextCollection, RoundTripGivesTheSamePack) {
  // The third level has '-' for floor, a box on a goal and a first column that only its lower rows
  // fill, so that column may not be trimmed; its empty keys test that "Title:" without text
  // differs from no title at all.
  const std::string text = std::string(kTwoLevels) + "\n-#####\n-#  .#\n##*$ #\n#@   #\n######\nTitle:\nAuthor:\n";
  const auto first = importTextCollection(text, {});
  ASSERT_TRUE(first.isOk()) << first.message();
  const auto exported = exportTextCollection(first.value().pack);
  ASSERT_TRUE(exported.isOk()) << exported.message();
  const auto second = importTextCollection(exported.value(), {});
  ASSERT_TRUE(second.isOk()) << second.message();
  EXPECT_EQ(packBytes(second.value().pack).value(), packBytes(first.value().pack).value());
  // An unset title would come back as "Level 3", so the export has to write the empty key out as
  // well.
  EXPECT_EQ(second.value().pack.levels[2].title, "");  // an empty title stays empty
}

TEST(ExportTextCollection, SolutionSectionsFollowTheirLevelsAndReadBackAsTheSamePack) {
  const auto first = importTextCollection(kTwoLevels, {});
  ASSERT_TRUE(first.isOk()) << first.message();
  // One inner list per level in the order of the pack. Here there is one entry for two levels, so
  // the list may be shorter than the pack and the second level gets no section.
  const std::vector<std::vector<TextSolution>> solutions = {
      {{"Solution (moves 3, pushes 1)", "rlR"}, {"Solution (moves 4, pushes 0)", "urdl"}}};
  const auto exported = exportTextCollection(first.value().pack, solutions);
  ASSERT_TRUE(exported.isOk()) << exported.message();
  const std::string& text = exported.value();
  const std::size_t level2 = text.find("Title: Second");
  // A section is a name line and a line of moves, with an empty line before and after that keeps
  // it apart from the boards.
  EXPECT_NE(text.find("\n\nSolution (moves 3, pushes 1)\nrlR\n\nSolution (moves 4, pushes 0)\nurdl\n\n"),
            std::string::npos)
      << text;
  EXPECT_LT(text.find("urdl"), level2) << "the sections belong to level 1";
  const auto second = importTextCollection(text, {});
  ASSERT_TRUE(second.isOk()) << second.message();
  EXPECT_EQ(packBytes(second.value().pack).value(), packBytes(first.value().pack).value());
  // Each would break the layout of two lines: a line end inside the moves, an empty name, empty
  // moves.
  for (const TextSolution& bad : {TextSolution{"Solution", "rl\nR"}, TextSolution{"", "r"}, TextSolution{"S", ""}}) {
    EXPECT_FALSE(exportTextCollection(first.value().pack, {{bad}}).isOk()) << bad.name << bad.lurd;
  }
}

TEST(ExportTextCollection, RefusesBoardsTheTextCannotExpress) {
  PackContents pack;
  pack.title = "P";
  PackLevel level;
  const auto text = test::boardFromRows({"#####", "#@$.#", "#####"});
  level.board = text.board;
  level.keeperX = text.keeperX;
  level.keeperY = text.keeperY;
  pack.levels.push_back(level);
  // The unchanged pack exports, so the refusals below come from the changes.
  EXPECT_TRUE(exportTextCollection(pack).isOk());
  struct Case {
    const char* name;
    void (*change)(PackLevel&);
    const char* message;
  };
  // The level sits in rows 1 to 3 of the board. (5, 2) is the right wall of its middle row,
  // keeperX 1 is the left wall, and (3, 5) lies in a row below the level, where a lone box makes a
  // row without '#'. A line end would split the title into two lines.
  const Case cases[] = {
      {"obstacle code", [](PackLevel& l) { cellAt(l.board, 5, 2) = 7; }, "cell (5, 2) holds code 7"},
      {"keeper on wall", [](PackLevel& l) { l.keeperX = 1; }, "keeper is not on a free cell"},
      {"keeper off board", [](PackLevel& l) { l.keeperY = 26; }, "keeper is not on a free cell"},
      {"row without wall", [](PackLevel& l) { cellAt(l.board, 3, 5) = CellBox; }, "holds no wall"},
      {"line end in title", [](PackLevel& l) { l.title = "a\nb"; }, "line end"},
  };
  for (const Case& c : cases) {
    PackContents changed = pack;
    c.change(changed.levels[0]);
    const auto exported = exportTextCollection(changed);
    ASSERT_FALSE(exported.isOk()) << c.name;
    EXPECT_NE(exported.message().find(c.message), std::string::npos) << c.name << ": " << exported.message();
    EXPECT_EQ(exported.message().rfind("level 1", 0), 0u) << c.name;
  }
}

TEST(ImportTextCollection, GarbageNeverCrashes) {
  // The fixed seed and the plain generator, without a distribution, give the same 300 texts with
  // any standard library.
  std::mt19937 random(4);
  const std::string alphabet = "#@+$*.-_ \t\r\n:;Title:Author:()x\x1a\x0d\xff";
  for (int round = 0; round < 300; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 400);
    for (int i = 0; i < length; ++i) {
      // Odd rounds take any byte; even rounds draw from characters with a meaning in the format,
      // which form rows, keys and line ends more often than random bytes do.
      text += round % 2 ? static_cast<char>(random() % 256) : alphabet[random() % alphabet.size()];
    }
    const auto imported = importTextCollection(text, {});
    // Refusal is fine for garbage, but what the import accepts must be storable and exportable.
    if (imported.isOk()) {
      EXPECT_TRUE(packBytes(imported.value().pack).isOk());
      EXPECT_TRUE(exportTextCollection(imported.value().pack).isOk());
    }
  }
  // 1 << 20 wall characters in one line: the size is reported as it is, 1048576 x 1.
  const auto huge = importTextCollection(std::string(1 << 20, '#'), {});
  ASSERT_FALSE(huge.isOk());
  EXPECT_NE(huge.message().find("1048576 x 1 is larger"), std::string::npos);
}

}  // namespace
}  // namespace kratovan
