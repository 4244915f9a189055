// Movie files: names and folders, saving (replace, atomic), stored size, loading
// (length, byte 26, codes outside 1..8, files longer than the history).
#include "movies/movie_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace kratovan {
namespace {

using test::readBytes;
using test::TempWorkDir;
using test::writeBytes;

// Sets only what names the movie file. Tests that save add the moves and stepCount themselves,
// since stepCount decides how many entries are written.
GameState packState(const std::string& pack, const std::string& level) {
  GameState state;
  state.packName = pack;
  state.levelNumber = level;
  return state;
}

TEST(MovieFileName, PaddedToFourDigitsInThePackFolder) {
  EXPECT_EQ(MovieFileName("mypack", "1"), "mypack/ZEVA0001.MOV");
  EXPECT_EQ(MovieFileName("mypack", "7"), "mypack/ZEVA0007.MOV");
  EXPECT_EQ(MovieFileName("mypack", "123"), "mypack/ZEVA0123.MOV");
  EXPECT_EQ(MovieFileName("mypack", "255"), "mypack/ZEVA0255.MOV");
  // An empty pack name stays inside the working directory.
  EXPECT_EQ(MovieFileName("", "1"), std::string(kUnnamedPackFolder) + "/ZEVA0001.MOV");
}

TEST(SaveMovie, WritesDigitsAndReplacesALongerMovie) {
  TempWorkDir dir;
  GameState state = packState("pk", "3");
  const std::uint16_t moves[] = {1, 5, 8, 3, 2};
  for (int k = 1; k <= 5; ++k) state.moveHistory.set(k, moves[k - 1]);
  state.stepCount = 5;
  // Set beforehand so that the check after saving shows that a successful save ends playback.
  state.moviePlaying = true;
  ASSERT_TRUE(SaveMovie(state));
  EXPECT_FALSE(state.moviePlaying);
  EXPECT_EQ(readBytes("pk/ZEVA0003.MOV"), "15832");
  EXPECT_EQ(StoredMovieSize(state), "5");
  state.stepCount = 2;  // the folder exists already: no message, file replaced
  ASSERT_TRUE(SaveMovie(state));
  // Entries 3 to 5 are still in the history, but only the first stepCount entries go to the file.
  // The old digits "832" must not remain behind the new ones.
  EXPECT_EQ(readBytes("pk/ZEVA0003.MOV"), "15");
  EXPECT_EQ(StoredMovieSize(state), "2");
  // The new movie is written under this temporary name first, and a finished save must not leave
  // it behind.
  EXPECT_FALSE(std::filesystem::exists("pk/ZEVA0003.MOV.tmp"));
}

TEST(SaveMovie, FailureIsSilentAndKeepsTheOldMovie) {
  TempWorkDir dir;
  // A plain file with the folder's name keeps the folder from being created, so the save has
  // nowhere to write.
  writeBytes("pk", "a file where the folder should be");
  GameState state = packState("pk", "1");
  state.stepCount = 1;
  state.moveHistory.set(1, 3);
  EXPECT_FALSE(SaveMovie(state));
  EXPECT_EQ(StoredMovieSize(state), "0");
}

TEST(SaveMovie, FullDiskKeepsTheOldMovieWhole) {
  TempWorkDir dir;
  std::filesystem::create_directory("pk");
  writeBytes("pk/ZEVA0001.MOV", "1234");
  GameState state = packState("pk", "1");
  state.stepCount = 3000;
  // Cycles through the valid codes 1 to 8: k = 1 gives 2, k = 7 gives 8 and k = 8 gives 1.
  for (int k = 1; k <= state.stepCount; ++k) state.moveHistory.set(k, 1 + k % 8);
  {
    // The limit of 100 bytes stops the 3000-byte movie partway. It lasts only as long as this
    // object, so the inner block must end before the second save can succeed.
    const test::FileSizeLimit fullDisk(100);
    EXPECT_FALSE(SaveMovie(state));
  }
  EXPECT_EQ(readBytes("pk/ZEVA0001.MOV"), "1234");
  EXPECT_FALSE(std::filesystem::exists("pk/ZEVA0001.MOV.tmp"));
  // The failed save left the moves and stepCount in the state, so the same call can simply be
  // repeated.
  ASSERT_TRUE(SaveMovie(state));
  EXPECT_EQ(StoredMovieSize(state), "3000");
}

TEST(StoredMovieSize, ZeroWithoutAMovie) {
  TempWorkDir dir;
  EXPECT_EQ(StoredMovieSize(packState("none", "1")), "0");
}

TEST(LoadMovie, FileOfNBytesGivesNEntries) {
  TempWorkDir dir;
  std::filesystem::create_directory("pk");
  writeBytes("pk/ZEVA0002.MOV", std::string("12\r9\0", 5) + "0");
  GameState state = packState("pk", "1");
  state.stepCount = 4;
  state.pushCount = 2;
  state.moviePos = 3;
  const auto loaded = loadMovieFile(state, "2");
  ASSERT_TRUE(loaded.isOk());
  EXPECT_EQ(loaded.value(), MovieLoad::Loaded);
  EXPECT_EQ(state.movieLength, 6);
  EXPECT_EQ(state.moveHistory.at(1), 1);
  EXPECT_EQ(state.moveHistory.at(2), 2);
  EXPECT_EQ(state.moveHistory.at(3), static_cast<std::uint16_t>(13 - 48));  // no move code
  EXPECT_EQ(state.moveHistory.at(4), 9);
  EXPECT_EQ(state.moveHistory.at(6), 0);
  EXPECT_EQ(state.stepCount, 0);
  EXPECT_EQ(state.pushCount, 0);
  EXPECT_EQ(state.moviePos, 0);
}

TEST(LoadMovie, EmptyFileByte26AndMissingFile) {
  TempWorkDir dir;
  std::filesystem::create_directory("pk");
  writeBytes("pk/ZEVA0001.MOV", "");
  writeBytes("pk/ZEVA0002.MOV", "34" + std::string(1, 26) + "11");
  GameState state = packState("pk", "1");
  ASSERT_EQ(loadMovieFile(state, "1").value(), MovieLoad::Loaded);
  EXPECT_EQ(state.movieLength, 0);
  ASSERT_EQ(loadMovieFile(state, "2").value(), MovieLoad::Loaded);
  EXPECT_EQ(state.movieLength, 2);
  state.stepCount = 7;
  ASSERT_EQ(loadMovieFile(state, "3").value(), MovieLoad::NotFound);
  EXPECT_EQ(state.movieLength, 2);  // kept, like the history
  EXPECT_EQ(state.stepCount, 7);
}

TEST(LoadMovie, LongerThanTheHistoryStopsAtItsCapacity) {
  TempWorkDir dir;
  std::filesystem::create_directory("pk");
  writeBytes("pk/ZEVA0001.MOV", std::string(MoveHistory::kCapacity + 500, '3'));
  GameState state = packState("pk", "1");
  ASSERT_EQ(loadMovieFile(state, "1").value(), MovieLoad::Loaded);
  EXPECT_EQ(state.movieLength, MoveHistory::kCapacity);
  EXPECT_EQ(StoredMovieSize(state), std::to_string(MoveHistory::kCapacity + 500));
  // On a larger board the history holds more, and the whole movie is loaded.
  state.board.reset(47, 41);
  ASSERT_EQ(loadMovieFile(state, "1").value(), MovieLoad::Loaded);
  EXPECT_EQ(state.movieLength, MoveHistory::kCapacity + 500);
  EXPECT_EQ(state.moveHistory.at(MoveHistory::kCapacity + 500), 3);
}

}  // namespace
}  // namespace kratovan
