// The chooser's listing: *.dat entries by their bytes (names invalid in the
// locale's encoding included), sorted, temporary files never listed, and the
// header as the chooser shows it, read by the name's bytes; packs and text
// collections in one list, and what the chooser shows of each kind.
#include "levels/pack_listing.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "io/atomic_file.h"
#include "support/pack_bytes.h"
#include "support/special_files.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

using test::packHeaderBytes;
using test::TempWorkDir;
using test::writeBytes;

// \xE9 announces a multi-byte sequence that \xFF does not continue, and \xFF occurs nowhere in
// UTF-8, so code that decodes the name must fail on it. By bytes it sorts between "b.dat" (0x62)
// and "dir.dat" (0x64).
const std::string kInvalidName = "caf\xE9\xFF.dat";  // not UTF-8

// The suffix is matched with its letter case: "upper.DAT" and "a.dat.tmp" stay out, while the bare
// ".dat" counts. Byte order puts '.' (0x2E) before 'C' (0x43) and 'C' before 'a' (0x61), whatever
// the locale's collation says.
TEST(PackListing, DatEntriesSortedByTheirBytes) {
  TempWorkDir dir;
  for (const std::string& name : {std::string("b.dat"), std::string("a.dat"), std::string("C.dat"),
                                  std::string(".hidden.dat"), kInvalidName, std::string("notes.txt"),
                                  std::string("upper.DAT"), std::string("a.dat.tmp"), std::string(".dat")}) {
    writeBytes(name, packHeaderBytes(1, "P"));
  }
  // The listing goes by name and not by file type, so a folder and a named pipe ending in .dat
  // appear too; what they are shows when one is read.
  std::filesystem::create_directory("dir.dat");
  test::makeFifo("fifo.dat");
  // A temporary file of a write that was killed.
  writeBytes(".a.dat.4242.AbCdEf.tmp", "half a pack");
  EXPECT_EQ(listPackFileNames("."), (std::vector<std::string>{".dat", ".hidden.dat", "C.dat", "a.dat", "b.dat",
                                                               kInvalidName, "dir.dat", "fifo.dat"}));
  EXPECT_TRUE(listPackFileNames("no such folder").empty());
}

TEST(PackListing, HeaderAsTheChooserShowsIt) {
  TempWorkDir dir;
  writeBytes(kInvalidName, packHeaderBytes(7, "Caf\xE9"));
  const auto invalid = readListedPackHeader(kInvalidName);
  ASSERT_TRUE(invalid.isOk()) << invalid.message();
  EXPECT_EQ(invalid.value().levelCount, 7);
  EXPECT_EQ(invalid.value().title, "Caf\xE9");
  // The explicit length 2 keeps the leading zero byte, which would end a plain C string. The level
  // count is then byte 1, 0xFF, and must come out as 255, not as a negative char; the title has 40
  // characters before its CR and is cut to kListedTitleLength.
  writeBytes("long.dat", std::string("\0\xFF", 2) + std::string(40, 'T') + "\r");
  const auto cut = readListedPackHeader("long.dat");
  ASSERT_TRUE(cut.isOk());
  EXPECT_EQ(cut.value().levelCount, 255);
  EXPECT_EQ(cut.value().title, std::string(kListedTitleLength, 'T'));
  test::makeFifo("fifo.dat");
  // Opening a pipe that has no writer can block for good, so the guard has to stand before the
  // read.
  const test::HangGuard guard(10);
  EXPECT_EQ(readListedPackHeader("fifo.dat").message(),
            "Cannot open file \"fifo.dat\": it is a named pipe, not a regular file");
}

TEST(PackListing, PacksAndTextCollectionsInOneListByTheirBytes) {
  TempWorkDir dir;
  for (const std::string& name : {std::string("b.sok"), std::string("a.dat"), std::string("c.xsb"),
                                  std::string("a.txt"), std::string("upper.SOK"), std::string("x.sok.bak"),
                                  std::string("notes.md"), std::string(".hidden.xsb")}) {
    // The same board text goes into a.dat and notes.md as well: the name decides what is listed,
    // not the content.
    writeBytes(name, "#####\n#@$.#\n#####\n");
  }
  writeBytes(".b.sok.4242.AbCdEf.tmp", "half a collection");
  EXPECT_EQ(listCollectionFileNames("."),
            (std::vector<std::string>{".hidden.xsb", "a.dat", "a.txt", "b.sok", "c.xsb"}));
  EXPECT_TRUE(isTextCollectionName("levels.sok"));
  EXPECT_FALSE(isTextCollectionName("levels.dat"));
  EXPECT_FALSE(isTextCollectionName(".levels.sok.1.AbCdEf.tmp"));
}

TEST(PackListing, WhatTheChooserShowsOfEachKind) {
  TempWorkDir dir;
  // The trailing empty line ends a level, so joined copies stay separate: two copies in titled.sok
  // count as 2 levels, three in plain.xsb as 3.
  const std::string level = "#####\n#@$.#\n#####\n\n";
  writeBytes("pack.dat", packHeaderBytes(7, "Caf\xE9"));
  const std::string longTitle = "Caf\xC3\xA9 " + std::string(40, 'x');  // UTF-8, longer than 30
  writeBytes("titled.sok", "Title: " + longTitle + "\n\n" + level + level);
  writeBytes("plain.xsb", level + level + level);
  writeBytes("notes.txt", "Nothing to play here.\n");
  struct Case {
    const char* file;
    // Empty for a file the chooser passes over: a text without a level and a missing text file are
    // both a success without a value, not an error.
    std::optional<ListedCollection> listed;
  };
  const Case cases[] = {
      {"pack.dat", ListedCollection{7, "Caf\xE9", TextEncoding::Windows1252}},
      {"titled.sok", ListedCollection{2, longTitle, TextEncoding::Utf8}},
      {"plain.xsb", ListedCollection{3, "plain.xsb", TextEncoding::Utf8}},
      {"notes.txt", std::nullopt},
      {"missing.sok", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const auto listed = readListedCollection(c.file);
    ASSERT_TRUE(listed.isOk()) << listed.message();
    ASSERT_EQ(listed.value().has_value(), c.listed.has_value());
    if (!c.listed) continue;
    EXPECT_EQ(listed.value()->levelCount, c.listed->levelCount);
    EXPECT_EQ(listed.value()->title, c.listed->title);
    EXPECT_EQ(listed.value()->encoding, c.listed->encoding);
  }
  // A named pipe called x.sok is passed over without waiting; one called x.dat
  // is an error as before.
  test::makeFifo("fifo.sok");
  test::makeFifo("fifo.dat");
  const test::HangGuard guard(10);
  const auto text = readListedCollection("fifo.sok");
  ASSERT_TRUE(text.isOk());
  EXPECT_FALSE(text.value());
  EXPECT_EQ(readListedCollection("fifo.dat").message(),
            "Cannot open file \"fifo.dat\": it is a named pipe, not a regular file");
}

}  // namespace
}  // namespace kratovan
