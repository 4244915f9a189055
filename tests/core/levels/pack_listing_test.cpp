// The chooser's listing: *.dat entries by their bytes (names invalid in the
// locale's encoding included), sorted, temporary files never listed, and the
// header as the chooser shows it, read by the name's bytes.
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

const std::string kInvalidName = "caf\xE9\xFF.dat";  // not UTF-8

TEST(PackListing, DatEntriesSortedByTheirBytes) {
  TempWorkDir dir;
  for (const std::string& name : {std::string("b.dat"), std::string("a.dat"), std::string("C.dat"),
                                  std::string(".hidden.dat"), kInvalidName, std::string("notes.txt"),
                                  std::string("upper.DAT"), std::string("a.dat.tmp"), std::string(".dat")}) {
    writeBytes(name, packHeaderBytes(1, "P"));
  }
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
  writeBytes("long.dat", std::string("\0\xFF", 2) + std::string(40, 'T') + "\r");
  const auto cut = readListedPackHeader("long.dat");
  ASSERT_TRUE(cut.isOk());
  EXPECT_EQ(cut.value().levelCount, 255);
  EXPECT_EQ(cut.value().title, std::string(kListedTitleLength, 'T'));
  test::makeFifo("fifo.dat");
  const test::HangGuard guard(10);
  EXPECT_EQ(readListedPackHeader("fifo.dat").message(),
            "Cannot open file \"fifo.dat\": it is a named pipe, not a regular file");
}

}  // namespace
}  // namespace kratovan
