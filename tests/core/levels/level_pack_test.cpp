// The level pack reader: the byte-level reading rules, the header, level records,
// texts and markers, file names, and what a damaged, short or huge file gives.
#include "levels/level_pack.h"

#include <gtest/gtest.h>

#include "io/pack_stream.h"
#include "levels/pack_listing.h"
#include "support/board_text.h"
#include "support/pack_bytes.h"
#include "support/special_files.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

using test::levelRecordBytes;
using test::packHeaderBytes;
using test::TempWorkDir;
using test::writeBytes;

TEST(PackStream, ReadingRules) {
  TempWorkDir dir;
  writeBytes("s.dat", std::string("\n\r\0ab\ncd\r", 9) + "xy" + std::string(1, 26) + "zz" + std::string(1, 26));
  auto stream = std::move(PackStream::open("s.dat").value());
  EXPECT_EQ(stream->readByte(), 10);  // LF and CR come back unchanged
  EXPECT_EQ(stream->readByte(), 13);
  EXPECT_EQ(stream->readByte(), 0);
  EXPECT_EQ(stream->readText(100), "ab\ncd");  // LF is ordinary; CR stops and stays
  EXPECT_EQ(stream->readByte(), 13);
  EXPECT_EQ(stream->readText(1), "x");
  EXPECT_EQ(stream->readTextUnlimited(), "y");  // stops before 26, which stays
  EXPECT_EQ(stream->readByte(), 26);            // a byte read of 26 moves on
  EXPECT_EQ(stream->readText(5), "zz");
  EXPECT_EQ(stream->readByte(), 26);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(stream->readByte(), 26);  // the end of the file
  EXPECT_EQ(stream->readText(5), "");
  EXPECT_TRUE(stream->status().isOk());
}

TEST(PackStream, AFieldIsReadWholeAndEndsAtItsFirstCarriageReturnOr26) {
  TempWorkDir dir;
  const struct {
    std::string field;
    std::string text;
  } cases[] = {
      {"Ann ", "Ann "},
      {"An\rn", "An"},
      {std::string("A\x1a") + "nn", "A"},
      {std::string("\0Ann", 4), std::string("\0Ann", 4)},
      {"\rAnn", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    writeBytes("f.dat", c.field + "!");
    auto stream = std::move(PackStream::open("f.dat").value());
    EXPECT_EQ(stream->readField(c.field.size()), c.text);
    EXPECT_EQ(stream->readByte(), '!');  // the next field is where it should be
  }
  writeBytes("short.dat", "ab");
  auto stream = std::move(PackStream::open("short.dat").value());
  EXPECT_EQ(stream->readField(12), "ab");  // the end of the file ends the field
  EXPECT_EQ(stream->readByte(), 26);
  EXPECT_TRUE(stream->status().isOk());
}

TEST(PackStream, EndOfFileReadsAs26WithoutError) {
  TempWorkDir dir;
  writeBytes("e.dat", "a");
  auto stream = std::move(PackStream::open("e.dat").value());
  EXPECT_EQ(stream->readText(4), "a");
  EXPECT_EQ(stream->readByte(), 26);
  EXPECT_EQ(stream->readByte(), 26);
  EXPECT_TRUE(stream->status().isOk());
}

TEST(PackStream, MissingFileAndFolderAreErrorsNamingTheFile) {
  TempWorkDir dir;
  const auto missing = PackStream::open("gone.dat");
  ASSERT_FALSE(missing.isOk());
  EXPECT_NE(missing.message().find("gone.dat"), std::string::npos);
  std::filesystem::create_directory("folder.dat");
  const auto header = readPackHeaderFile("folder.dat");
  ASSERT_FALSE(header.isOk());
  EXPECT_NE(header.message().find("folder.dat"), std::string::npos);
}

TEST(ReadPackHeader, CountAndTitleUpToCarriageReturn) {
  TempWorkDir dir;
  writeBytes("p.dat", packHeaderBytes(42, "My Pack"));
  const auto header = readPackHeaderFile("p.dat");
  ASSERT_TRUE(header.isOk());
  EXPECT_EQ(header.value().levelCount, 42);
  EXPECT_EQ(header.value().title, "My Pack");
}

TEST(ReadPackHeader, EveryCountByteIsACount) {
  // 10, 13 and 26 are LF, CR and the old end-of-file mark: each is a count like
  // any other, and the title after it is read whole, by the game's header
  // reader and the chooser's listing alike.
  TempWorkDir dir;
  for (const int count : {0, 9, 10, 13, 25, 26, 27, 255}) {
    SCOPED_TRACE(count);
    writeBytes("c.dat", packHeaderBytes(count, "Counted"));
    const auto header = readPackHeaderFile("c.dat");
    ASSERT_TRUE(header.isOk());
    EXPECT_EQ(header.value().levelCount, count);
    EXPECT_EQ(header.value().title, "Counted");
    const auto listed = readListedPackHeader("c.dat");
    ASSERT_TRUE(listed.isOk());
    EXPECT_EQ(listed.value().levelCount, count);
    EXPECT_EQ(listed.value().title, "Counted");
  }
  writeBytes("r.dat", std::string(1, 26) + packHeaderBytes(26, "X").substr(1));
  EXPECT_EQ(readPackHeaderFile("r.dat").value().levelCount, 26);  // a reserved byte 26 too
  EXPECT_EQ(readPackHeaderFile("r.dat").value().title, "X");
}

TEST(ReadPackHeader, TitleWithoutCarriageReturnRunsOn) {
  TempWorkDir dir;
  const std::string longTitle(100, 'T');
  writeBytes("long.dat", std::string("\0\3", 2) + longTitle + "\n" + "more" + std::string(1, 26) + "x");
  const auto header = readPackHeaderFile("long.dat");
  ASSERT_TRUE(header.isOk());
  EXPECT_EQ(header.value().title, longTitle + "\nmore");
  writeBytes("short.dat", std::string("\0", 1));
  const auto shortHeader = readPackHeaderFile("short.dat");
  ASSERT_TRUE(shortHeader.isOk());
  EXPECT_EQ(shortHeader.value().levelCount, 26);  // the end of the file reads as 26
  EXPECT_EQ(shortHeader.value().title, "");
}

TEST(ReadPackHeader, TitleIsReadUpToItsCap) {
  // A title without its CR is shown in the window's caption: only the first
  // kMaxPackTitleRead bytes are read, whatever follows.
  TempWorkDir dir;
  writeBytes("runon.dat", std::string("\0\3", 2) + std::string(5000, 'T'));
  const auto header = readPackHeaderFile("runon.dat");
  ASSERT_TRUE(header.isOk());
  EXPECT_EQ(header.value().title, std::string(kMaxPackTitleRead, 'T'));
  EXPECT_EQ(header.value().fileSize, 5002u);
}

TEST(PackFile, AFileLargerThan255LevelsIsDamaged) {
  TempWorkDir dir;
  const struct {
    off_t size;
    bool damaged;
  } cases[] = {
      {static_cast<off_t>(kMaxPackFileSize), false},
      {static_cast<off_t>(kMaxPackFileSize) + 1, true},
      {20'000'000, true},             // a 20 MB file without a CR
      {off_t{3} << 30, true},         // a 3 GB sparse file
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    test::makeSparseFile("big.dat", c.size);
    const test::HangGuard guard(10);
    const auto header = readPackHeaderFile("big.dat");
    GameState state;
    const auto level = loadLevel(state, "big.dat", "255");
    if (!c.damaged) {
      ASSERT_TRUE(header.isOk());
      EXPECT_EQ(header.value().title.size(), kMaxPackTitleRead);  // zeros, no CR
      EXPECT_TRUE(level.isOk());
      continue;
    }
    EXPECT_EQ(header.code(), StatusCode::kCorrupt);
    EXPECT_EQ(header.message(), "The pack file \"big.dat\" is damaged: it holds " + std::to_string(c.size) +
                                    " bytes, more than a pack of 255 levels (78572)");
    EXPECT_EQ(level.code(), StatusCode::kCorrupt);
  }
}

TEST(PackName, UpToTheFirstDot) {
  EXPECT_EQ(packNameOf("mypack.dat"), "mypack");
  EXPECT_EQ(packNameOf("my.pack.dat"), "my");
  EXPECT_EQ(packNameOf(".dat"), "");
  EXPECT_EQ(packNameOf("nodot"), "nodot");
}

TEST(TrimTrailingSpaces, OnlyTrailingBlanks) {
  EXPECT_EQ(trimTrailingSpaces("ab  "), "ab");
  EXPECT_EQ(trimTrailingSpaces(" a b\t "), " a b\t");
  EXPECT_EQ(trimTrailingSpaces("    "), "");
  EXPECT_EQ(trimTrailingSpaces(""), "");
}

class LoadLevelTest : public ::testing::Test {
 protected:
  TempWorkDir dir;
  GameState state;

  void writePack(const std::string& records, int count = 3) {
    writeBytes("pack.dat", packHeaderBytes(count, "Pack") + records);
  }
};

TEST_F(LoadLevelTest, RecordsAtTheirOffsetsWithBoardTurnedAround) {
  Board board{};
  cellAt(board, 2, 1) = CellWall;  // row order in the file, column order in memory
  cellAt(board, 1, 2) = CellBox;   // byte 10, an LF
  cellAt(board, 15, 15) = CellGoal;
  std::string records;
  for (int n = 1; n <= 3; ++n) {
    records += levelRecordBytes(n, 13, "abc", "Author" + std::to_string(n), "abc", "Title", board);
  }
  writePack(records);
  state.board.reset(47, 41);  // a text level played before: a pack level is 15 x 15 again
  state.board.fill(CellGoal);
  const auto captions = loadLevel(state, "pack.dat", "2");
  ASSERT_TRUE(captions.isOk()) << captions.message();
  EXPECT_EQ(state.playerX, 2);
  EXPECT_EQ(state.playerY, 13);  // byte 13 is a CR, read as a byte
  EXPECT_EQ(state.board, board);
  EXPECT_EQ(captions.value().author, "Author2");
  EXPECT_EQ(captions.value().title, "Title");
}

TEST_F(LoadLevelTest, MarkersDecideBetweenTextAndDefault) {
  Board board{};
  writePack(levelRecordBytes(1, 1, "abc", "            ", "abd", "Some title", board) +
            levelRecordBytes(1, 1, "ABC", "Somebody", "abc", "", board));
  auto first = loadLevel(state, "pack.dat", "1");
  ASSERT_TRUE(first.isOk());
  EXPECT_EQ(first.value().author, "");
  EXPECT_EQ(first.value().title, kDefaultTitle);
  auto second = loadLevel(state, "pack.dat", "2");
  ASSERT_TRUE(second.isOk());
  EXPECT_EQ(second.value().author, kDefaultAuthor);
  EXPECT_EQ(second.value().title, "");
}

TEST_F(LoadLevelTest, LevelBeyondTheFileGivesCode26Throughout) {
  Board board{};
  writePack(levelRecordBytes(3, 4, "abc", "A", "abc", "T", board), 1);
  for (const char* number : {"2", "255", "999999999999999"}) {
    SCOPED_TRACE(number);
    const auto captions = loadLevel(state, "pack.dat", number);
    ASSERT_TRUE(captions.isOk());
    EXPECT_EQ(state.playerX, 26);
    EXPECT_EQ(state.playerY, 26);
    EXPECT_EQ(captions.value().author, kDefaultAuthor);
    EXPECT_EQ(captions.value().title, kDefaultTitle);
    for (std::uint8_t cell : state.board) ASSERT_EQ(cell, 26);
  }
}

TEST_F(LoadLevelTest, Bytes26And13InARecordMoveNothing) {
  // A 26 in a cell or the keeper's column is read as itself, and a CR or 26 in
  // a text ends that text: every later field, and every later record, is read
  // at its own offset.
  Board board{};
  cellAt(board, 5, 1) = 26;
  cellAt(board, 6, 1) = CellWall;
  Board second{};
  cellAt(second, 1, 1) = CellGoal;
  writePack(levelRecordBytes(26, 4, "abc", "A\x1a" "B", "abc", "T\rU", board) +
            levelRecordBytes(3, 4, "abc", "Second", "abc", "Level 2", second));
  const auto first = loadLevel(state, "pack.dat", "1");
  ASSERT_TRUE(first.isOk());
  EXPECT_EQ(state.playerX, 26);
  EXPECT_EQ(state.playerY, 4);
  EXPECT_EQ(first.value().author, "A");
  EXPECT_EQ(first.value().title, "T");
  EXPECT_EQ(state.board, board);
  const auto next = loadLevel(state, "pack.dat", "2");
  ASSERT_TRUE(next.isOk());
  EXPECT_EQ(state.playerX, 3);
  EXPECT_EQ(next.value().author, "Second");
  EXPECT_EQ(next.value().title, "Level 2");
  EXPECT_EQ(state.board, second);
}

TEST_F(LoadLevelTest, LevelNumbersThatAreNotPositiveReadFromTheHeader) {
  writePack("");
  ASSERT_TRUE(loadLevel(state, "pack.dat", "0").isOk());
  EXPECT_EQ(state.playerX, 0);  // the reserved byte
  EXPECT_EQ(state.playerY, 'P');
}

TEST_F(LoadLevelTest, BadNumberTextAndMissingFileAreErrors) {
  writePack("");
  for (const char* text : {"", "abc", "1x", "99999999999999999999999"}) {
    SCOPED_TRACE(text);
    const auto result = loadLevel(state, "pack.dat", text);
    EXPECT_FALSE(result.isOk());
  }
  const auto missing = loadLevel(state, "other.dat", "1");
  ASSERT_FALSE(missing.isOk());
  EXPECT_NE(missing.message().find("other.dat"), std::string::npos);
}

}  // namespace
}  // namespace kratovan
