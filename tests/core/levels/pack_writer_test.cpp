// The pack writer: exact header and record bytes, what it refuses, atomic
// writing, and packs reading back through the game's own reader.
#include "levels/pack_writer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "levels/level_pack.h"
#include "levels/text_collection.h"
#include "support/board_text.h"
#include "support/file_size_limit.h"
#include "support/pack_bytes.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

using test::boardFromRows;
using test::levelRecordBytes;
using test::packHeaderBytes;
using test::readBytes;
using test::TempWorkDir;
using test::writeBytes;

// The '@' leaves a free cell on the board and becomes the keeper's position, counted from 1.
// Author and title are stored uncut, so a level built here can hold longer texts than a record has
// room for.
PackLevel levelOf(const std::vector<std::string>& rows, const std::string& author, const std::string& title) {
  const auto text = boardFromRows(rows);
  PackLevel level;
  level.board = text.board;
  level.keeperX = text.keeperX;
  level.keeperY = text.keeperY;
  level.author = author;
  level.title = title;
  return level;
}

// Level 2 tests the limits: its keeper stands at (2, 13) and its box at (3, 13), and its author
// and title exceed the 12 and 20 characters a record keeps. Tests below count on these values, so
// a change here moves their offsets and messages.
PackContents twoLevelPack() {
  PackContents pack;
  pack.title = "Two";
  pack.levels.push_back(levelOf({"#####", "#@$.#", "#####"}, "Ann", "First"));
  // Keeper in row 13 and a box (code 10): bytes 13 and 10 inside a record.
  std::vector<std::string> rows(13, "");
  rows[11] = "#####";
  rows[12] = "#@$.#";
  pack.levels.push_back(levelOf(rows, "A twelve char author", "A title longer than twenty"));
  return pack;
}

TEST(PackBytes, HeaderAndRecordsByteForByte) {
  const PackContents pack = twoLevelPack();
  const auto bytes = packBytes(pack);
  ASSERT_TRUE(bytes.isOk()) << bytes.message();
  const PackLevel& a = pack.levels[0];
  const PackLevel& b = pack.levels[1];
  // The expected bytes spell out the cuts: "A twelve char author" keeps 12 characters, and the 26
  // of the title keep 20, the last of them a blank.
  const std::string expected = packHeaderBytes(2, "Two") +
                               levelRecordBytes(a.keeperX, a.keeperY, "abc", "Ann", "abc", "First", a.board) +
                               levelRecordBytes(b.keeperX, b.keeperY, "abc", "A twelve cha", "abc",
                                                "A title longer than ", b.board);
  EXPECT_EQ(bytes.value(), expected);
  // A 32-byte header and two records of 308 bytes make 648.
  EXPECT_EQ(bytes.value().size(), 32u + 2u * 308u);
}

TEST(PackBytes, RefusesWhatCannotBeReadBack) {
  struct Case {
    const char* name;
    // A plain function pointer is enough since the lambdas capture nothing. Each spoils one thing
    // in a fresh pack, so the message can come from that change alone.
    void (*change)(PackContents&);
    const char* message;
  };
  // The level count is one byte, hence 255 at most. A title of 29 characters fills the 32-byte
  // header together with the 2 bytes before it and the CR after it. Byte 13 ends the pack title
  // and 26 is the old end-of-file mark, so neither may stand inside a text.
  const Case cases[] = {
      {"256 levels", [](PackContents& p) { p.levels.resize(256, p.levels[0]); }, "at most 255 levels"},
      {"long title", [](PackContents& p) { p.title = std::string(30, 'T'); }, "longer than 29"},
      {"CR in title", [](PackContents& p) { p.title = "a\rb"; }, "byte 13"},
      {"26 in author", [](PackContents& p) { p.levels[1].author = "x\x1a"; }, "level 2: author"},
      {"CR in level title", [](PackContents& p) { p.levels[0].title = "x\r"; }, "level 1: title"},
      {"keeper off board", [](PackContents& p) { p.levels[0].keeperX = 16; }, "outside 1..15"},
      {"no keeper", [](PackContents& p) { p.levels[0].keeperY = 0; }, "outside 1..15"},
      {"cell 26", [](PackContents& p) { p.levels[0].board[7] = 26; }, "cell code 26"},
      {"wider board", [](PackContents& p) { p.levels[1].board.reset(16, 15); }, "level 2: its board is 16 x 15"},
      {"smaller board", [](PackContents& p) { p.levels[0].board.reset(15, 14); }, "is 15 x 14, a pack holds 15 x 15"},
  };
  for (const Case& c : cases) {
    PackContents pack = twoLevelPack();
    c.change(pack);
    const auto bytes = packBytes(pack);
    ASSERT_FALSE(bytes.isOk()) << c.name;
    EXPECT_NE(bytes.message().find(c.message), std::string::npos) << c.name << ": " << bytes.message();
  }
  // Both limits reached exactly, 255 levels and 29 characters, must still be accepted.
  PackContents full = twoLevelPack();
  full.levels.resize(255, full.levels[0]);
  full.title = std::string(29, 'T');
  EXPECT_TRUE(packBytes(full).isOk());
}

TEST(PackWriter, ReadsBackThroughTheGamesReader) {
  TempWorkDir dir;
  const PackContents pack = twoLevelPack();
  ASSERT_TRUE(writePackFile("two.dat", pack).isOk());
  const auto header = readPackHeaderFile("two.dat");
  ASSERT_TRUE(header.isOk());
  EXPECT_EQ(header.value().levelCount, 2);
  EXPECT_EQ(header.value().title, "Two");
  GameState state;
  // Level 2 is the telling one: its row byte 13 is also CR and its box code 10 is also LF, so a
  // reader that stopped at line ends or converted them would lose its place here.
  const auto captions = loadLevel(state, "two.dat", "2");
  ASSERT_TRUE(captions.isOk());
  EXPECT_EQ(state.board, pack.levels[1].board);
  EXPECT_EQ(state.playerX, 2);
  EXPECT_EQ(state.playerY, 13);
  EXPECT_EQ(captions.value().author, "A twelve cha");
  EXPECT_EQ(captions.value().title, "A title longer than");  // trailing blank trimmed
}

TEST(PackWriter, TheReadBackCheckNamesTheFirstDifference) {
  // The file as the writer makes it, changed the way a reader that disagreed
  // with the writer would see it: each difference is named.
  TempWorkDir dir;
  const PackContents pack = twoLevelPack();
  const std::string good = packBytes(pack).value();
  // Offset of the second record: 32 + 308 = 340.
  constexpr int kSecond = kPackHeaderSize + kLevelRecordSize;
  const struct {
    const char* name;
    // Counted from the start of the file. The cell at column 3, row 13 is at 12 * 15 + 2 = 182
    // within the cells, since rows of 15 bytes follow one another. Title byte 19 is the twentieth,
    // the blank that reading trims, so replacing it with 'x' makes it visible.
    int offset;
    char byte;
    std::string message;
  } cases[] = {
      {"pack title", 2, 'X', "pack title \"Xwo\", not \"Two\""},
      {"level count", 1, 1, "1 levels, not 2"},
      {"keeper", kSecond, 3, "level 2: keeper at (3, 13), not (2, 13)"},
      {"cell", kSecond + kRecordCells + 12 * 15 + 2, 20, "level 2: cell (3, 13) holds code 20, not 10"},
      {"author", kPackHeaderSize + kRecordAuthorText, 'B', "level 1: author \"Bnn\", not \"Ann\""},
      {"title", kSecond + kRecordTitleText + 19, 'x', "level 2: title \"A title longer thanx\", not \"A title longer than\""},
      {"damaged", 1, 3, "the header counts 3 levels but the file holds 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = good;
    bytes[static_cast<std::size_t>(c.offset)] = c.byte;
    writeBytes("p.dat", bytes);
    const Status check = checkPackReadsBack("p.dat", pack);
    // A difference and a damaged file give the same code and prefix. With count 1 the file still
    // reads, having a record to spare, and the comparison finds it; with count 3 the reader itself
    // refuses.
    EXPECT_EQ(check.code(), StatusCode::kCorrupt);
    EXPECT_EQ(check.message().rfind("the pack does not read back as written: ", 0), 0u) << check.message();
    EXPECT_NE(check.message().find(c.message), std::string::npos) << check.message();
  }
  writeBytes("p.dat", good);
  EXPECT_TRUE(checkPackReadsBack("p.dat", pack).isOk());  // texts compare as a record stores them
}

TEST(PackWriter, TheLongestTitleKeepsItsCarriageReturnInTheHeader) {
  // With one character more the CR would fall on the first record's keeper
  // column, and the title read would run on into the record.
  TempWorkDir dir;
  PackContents pack = twoLevelPack();
  pack.title = std::string(kMaxPackTitleSize, 'T');
  ASSERT_TRUE(writePackFile("long.dat", pack).isOk());
  const std::string bytes = readBytes("long.dat");
  // Count and title take 2 + 29 = 31 bytes, which leaves the last header byte, index 31, for the
  // CR.
  EXPECT_EQ(bytes[kPackHeaderSize - 1], '\r');
  const auto header = readPackHeaderFile("long.dat");
  ASSERT_TRUE(header.isOk());
  EXPECT_EQ(header.value().title, pack.title);
  const auto read = readPackContents("long.dat");
  ASSERT_TRUE(read.isOk());
  EXPECT_EQ(read.value().title, pack.title);
  EXPECT_EQ(read.value().levels[0].board, pack.levels[0].board);
}

TEST(PackWriter, ReplacesAtomicallyAndLeavesNothingOnFailure) {
  TempWorkDir dir;
  writeBytes("old.dat", "old");
  PackContents bad = twoLevelPack();
  // One character too many: the contents are refused, and the file already there must keep its old
  // bytes.
  bad.title = std::string(kMaxPackTitleSize + 1, 'x');
  EXPECT_FALSE(writePackFile("old.dat", bad).isOk());
  EXPECT_EQ(readBytes("old.dat"), "old");
  EXPECT_FALSE(writePackFile("missing/new.dat", twoLevelPack()).isOk());
  std::filesystem::create_directory("folder.dat");
  const Status folder = writePackFile("folder.dat", twoLevelPack());
  ASSERT_FALSE(folder.isOk());
  EXPECT_NE(folder.message().find("folder.dat"), std::string::npos);
  {
    // The pack needs 648 bytes and the limit is 100, so the write breaks off partway. The inner
    // block ends the limit before the write that has to succeed below.
    const test::FileSizeLimit fullDisk(100);  // a full disk: the pack does not fit
    const Status full = writePackFile("old.dat", twoLevelPack());
    ASSERT_FALSE(full.isOk());
    EXPECT_NE(full.message().find("old.dat"), std::string::npos);
  }
  EXPECT_EQ(readBytes("old.dat"), "old");
  ASSERT_TRUE(writePackFile("old.dat", twoLevelPack()).isOk());
  EXPECT_EQ(readBytes("old.dat").size(), 32u + 2u * 308u);
  // Four failed writes and a good one have gone before; none may leave its temporary file behind.
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
  }
}

TEST(PackWriter, EveryLevelCountReadsBackAndExportsAsImported) {
  // Counts whose byte is LF (10), CR (13) or the old end-of-file mark (26),
  // and their neighbours: import, write, read back, export, import again.
  TempWorkDir dir;
  for (const int count : {1, 9, 10, 11, 12, 13, 14, 25, 26, 27, 255}) {
    SCOPED_TRACE(count);
    std::string text = "Title: Counted\n\n";
    for (int n = 1; n <= count; ++n) {
      // Each level differs: the box stands n % 5 cells from the keeper.
      const int gap = n % 5;
      // The blanks before the box and after the goal add up to 5, so the row keeps its length of
      // 10 for any gap.
      text += "#########\n#@" + std::string(gap, ' ') + "$." + std::string(5 - gap, ' ') + "#\n#########\n";
      text += "Title: Room " + std::to_string(n) + "\nAuthor: A" + std::to_string(n) + "\n\n";
    }
    const auto imported = importTextCollection(text, {});
    ASSERT_TRUE(imported.isOk()) << imported.message();
    ASSERT_TRUE(writePackFile("c.dat", imported.value().pack).isOk());
    const auto read = readPackContents("c.dat");
    ASSERT_TRUE(read.isOk()) << read.message();
    EXPECT_EQ(read.value().title, "Counted");
    ASSERT_EQ(read.value().levels.size(), static_cast<std::size_t>(count));
    // A byte lost or converted early in the file shifts the records after it, so the last level is
    // the one to compare.
    EXPECT_EQ(read.value().levels.back().title, "Room " + std::to_string(count));
    EXPECT_EQ(read.value().levels.back().board, imported.value().pack.levels.back().board);
    const auto exported = exportTextCollection(read.value());
    ASSERT_TRUE(exported.isOk()) << exported.message();
    EXPECT_EQ(exported.value(), exportTextCollection(imported.value().pack).value());
    const auto again = importTextCollection(exported.value(), {});
    ASSERT_TRUE(again.isOk()) << again.message();
    // The whole circle is compared by bytes: file, contents, text and contents again must give the
    // same file.
    EXPECT_EQ(packBytes(again.value().pack).value(), readBytes("c.dat"));
  }
}

TEST(PackContents, ShortFileIsAnErrorNamingTheFile) {
  TempWorkDir dir;
  const PackContents pack = twoLevelPack();
  const std::string bytes = packBytes(pack).value();
  // One byte less cuts the last record short: 647 bytes instead of 648.
  writeBytes("short.dat", bytes.substr(0, bytes.size() - 1));
  const auto read = readPackContents("short.dat");
  ASSERT_FALSE(read.isOk());
  EXPECT_NE(read.message().find("short.dat"), std::string::npos);
  writeBytes("whole.dat", bytes);
  const auto whole = readPackContents("whole.dat");
  ASSERT_TRUE(whole.isOk());
  EXPECT_EQ(whole.value().levels.size(), 2u);
  EXPECT_EQ(whole.value().levels[0].title, "First");
}

TEST(PackContents, DamagedFilesSayWhatIsWrong) {
  TempWorkDir dir;
  const struct {
    // In the last case the 400 zero bytes after the header are one whole record of 308 and 92 left
    // over, so the file holds 1 level while its header counts 2; a part of a record does not
    // count.
    std::string bytes;
    std::string message;
  } cases[] = {
      {"", "The pack file \"p.dat\" is damaged: it holds 0 bytes, less than the 32-byte header"},
      {std::string(1, '\0'), "The pack file \"p.dat\" is damaged: it holds 1 byte, less than the 32-byte header"},
      {test::packHeaderBytes(2, "Two") + std::string(400, '\0'),
       "\"p.dat\": the header counts 2 levels but the file holds 1"},
  };
  for (const auto& c : cases) {
    writeBytes("p.dat", c.bytes);
    const auto read = readPackContents("p.dat");
    EXPECT_EQ(read.code(), StatusCode::kCorrupt) << c.message;
    EXPECT_EQ(read.message(), c.message);
  }
}

}  // namespace
}  // namespace kratovan
